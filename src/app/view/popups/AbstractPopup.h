#pragma once
// The base of the panels hosted in a PopupBox that close themselves. It hears the end of its
// box's opening and closing animations; every concrete popup removes its box at the end of the
// closing animation (closeBox()) and only then runs the callback its choice selected.

#include <functional>

#include "app/brevio/core/BrevioControl.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::events {
class Event;
}
namespace vindel::platform::controls {
class Button;
}

namespace vindel::view::popups {

class PopupBox;

class AbstractPopup : public brevio::core::BrevioControl {
public:
    using Callback = std::function<void()>;

    PopupBox* owner() const;
    void setOwner(PopupBox* box);  // set by the box when it initialises

    void dispose() override;

    // The button the back key presses while this popup is on top (its close button or its last
    // choice); nullptr: the key does nothing here, and still reaches nothing below.
    virtual platform::controls::Button* backButton() const { return nullptr; }

protected:
    // Checks the owner (VDLError id 10 without one) and subscribes to its transitions; subclasses
    // call it first.
    void initialize() override;
    virtual void onActivateTransitionEnd(platform::events::Event& event) {}
    virtual void onDeactivateTransitionEnd(platform::events::Event& event) {}

    // Removes the box from the popup manager, disposing box and popup: `this` is gone afterwards.
    // Then runs `then` (moved out first), if set.
    void closeBox(Callback then = {});

private:
    platform::events::WeakRef<PopupBox> owner_;
    platform::events::Subscription activateSub_, deactivateSub_;
};

}  // namespace vindel::view::popups
