#pragma once
// The window's dispatcher for everything the platform tells the app: life cycle, keys, text and
// raw pointer input (see NativeEvents.h). Owned by its Window; its figures follow the window.

#include <functional>

#include "platform/events/EventDispatcher.h"

namespace vindel::platform::runtime {

enum class DisplayState { Normal, FullScreen };

class NativeStage : public events::EventDispatcher {
public:
    int stageWidth() const { return width_; }    // window pixels
    int stageHeight() const { return height_; }
    bool isActive() const { return active_; }    // in view: shown, not minimised (focused or not)
    DisplayState displayState() const { return displayState_; }
    // The window's X11 id, for native views laid over it; 0 on other video drivers and offscreen.
    unsigned long nativeWindowId() const { return nativeWindowId_; }

    // Typed text ("textInput") comes only while text input is on: a text editor with the focus
    // turns it on (an input method or on-screen keyboard may show), and off again when it ends.
    void setTextInputEnabled(bool on) {
        textInput_ = on;
        if (textInputSwitch_) textInputSwitch_(on);
    }
    bool isTextInputEnabled() const { return textInput_; }

private:
    friend class Window;
    friend class SdlEventSource;
    int width_ = 0;
    int height_ = 0;
    bool active_ = false;
    DisplayState displayState_ = DisplayState::Normal;
    unsigned long nativeWindowId_ = 0;
    bool textInput_ = false;
    std::function<void(bool)> textInputSwitch_;
};

}  // namespace vindel::platform::runtime
