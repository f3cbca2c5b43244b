#pragma once
// A full-screen view that answers the device's Back, Menu and Search keys.
//
// Between its own addition to the stage and its own removal it listens to key-down on the key
// source (the runtime's native stage) with priority minus its depth, so screens nearer the stage
// hear a key first; the first with a handler for the key prevents its default and later screens
// then ignore it. Notifications that bubble up from children do nothing. The listener does not
// keep the screen alive.

#include <functional>

#include "app/brevio/core/BrevioControl.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::runtime {
class NativeKeyboardEvent;
}

namespace vindel::brevio::core {

class Canvas : public BrevioControl {
public:
    static constexpr int BACK_KEY = 16777238;    // 0x1000016
    static constexpr int MENU_KEY = 16777234;    // 0x1000012
    static constexpr int SEARCH_KEY = 16777247;  // 0x100001F

    // Where native key-down events come from (the root view sets the native stage once).
    static void setKeySource(platform::events::EventDispatcher* source);
    static platform::events::EventDispatcher* keySource();

    Canvas();
    ~Canvas() override;

protected:
    virtual void addedToStageHandler(platform::events::Event& event);
    virtual void removedFromStageHandler(platform::events::Event& event);
    virtual void keyDownHandler(platform::runtime::NativeKeyboardEvent& event);

    std::function<void()> backButtonHandler;
    std::function<void()> menuButtonHandler;
    std::function<void()> searchButtonHandler;

private:
    platform::events::Subscription removedSub_, keySub_;
};

}  // namespace vindel::brevio::core
