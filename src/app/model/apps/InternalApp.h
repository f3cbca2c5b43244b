#pragma once
// An app that runs inside the system: a control created at each opening of its frame or popup
// frame, and destroyed after the frame has closed. The view layer makes the control
// (view/apps/InternalApp.cpp, by kind).

#include <memory>
#include <string>

#include "app/model/apps/AbstractApp.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/WeakRef.h"

namespace vindel::brevio::core { class BrevioControl; }

namespace vindel::view::apps {

class InternalApp final : public AbstractApp {
public:
    InternalApp();  // out of line: the control type is complete only there
    ~InternalApp() override;

    // Builds the control once (until destroy()); a descriptor without kind raises AppsError 10.
    void create(platform::runtime::EventLoop* loop) override;
    // Removes the control from its parent with disposal and forgets it.
    void destroy() override;

    // The control, once created (alive while it is held here or by a parent).
    brevio::core::BrevioControl* target() const;
    // Hands the created control to the frame that shows it; target() keeps pointing at it.
    std::unique_ptr<brevio::core::BrevioControl> takeTarget();

    std::string kind;  // control class by name (AppKinds); empty = none
    bool fullscreen = false;
    bool popup = false;

private:
    std::unique_ptr<brevio::core::BrevioControl> owned_;
    platform::events::WeakRef<platform::display::DisplayObject> target_;
};

}  // namespace vindel::view::apps
