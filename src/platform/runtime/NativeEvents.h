#pragma once
// Events the native stage dispatches: window life cycle, keys, text, and raw pointer input.
// The type strings live here only. Coordinates are window pixels from the top-left corner.

#include <cstdint>
#include <string>

#include "platform/events/Event.h"

namespace vindel::platform::runtime {

// Life cycle. "closing" is cancelable: preventDefault() keeps the window open; when nobody
// prevents it, "close" follows and the window counts as closed.
class NativeStageEvent : public events::Event {
public:
    // In and out of view: a window shown or restored, minimised or hidden (an app sent to the
    // background). Focus alone changes neither: a window without it still draws.
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* RESIZE = "resize";          // width/height: the new stage size
    static constexpr const char* EXPOSE = "expose";          // the window's pixels were lost: draw again
    static constexpr const char* CLOSING = "closing";
    static constexpr const char* CLOSE = "close";

    NativeStageEvent(std::string type, int width, int height)
        : Event(std::move(type)), width(width), height(height) {}

    int width;
    int height;

    std::optional<std::any> property(std::string_view name) const override {
        if (name == "width") return std::any(width);
        if (name == "height") return std::any(height);
        return Event::property(name);
    }
    std::string_view className() const override { return "NativeStageEvent"; }
    std::unique_ptr<events::Event> clone() const override { return std::make_unique<NativeStageEvent>(*this); }
};

// Key codes: the classic desktop key numbers (letters as upper-case ASCII, digits as ASCII).
namespace Keys {
inline constexpr int UNKNOWN = 0;
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int SHIFT = 16;
inline constexpr int CONTROL = 17;
inline constexpr int ALTERNATE = 18;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int PAGE_UP = 33;
inline constexpr int PAGE_DOWN = 34;
inline constexpr int END = 35;
inline constexpr int HOME = 36;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int INSERT = 45;
inline constexpr int DELETE = 46;
inline constexpr int NUMBER_0 = 48;  // ... NUMBER_9 = 57
inline constexpr int A = 65;         // ... Z = 90
inline constexpr int NUMPAD_0 = 96;  // ... NUMPAD_9 = 105
inline constexpr int F1 = 112;       // ... F12 = 123
inline constexpr int SEMICOLON = 186;
inline constexpr int EQUAL = 187;
inline constexpr int COMMA = 188;
inline constexpr int MINUS = 189;
inline constexpr int PERIOD = 190;
inline constexpr int SLASH = 191;
inline constexpr int BACKQUOTE = 192;
inline constexpr int LEFTBRACKET = 219;
inline constexpr int BACKSLASH = 220;
inline constexpr int RIGHTBRACKET = 221;
inline constexpr int QUOTE = 222;
inline constexpr int MENU = 0x01000012;
inline constexpr int BACK = 0x01000016;  // the device's back key
}  // namespace Keys

// Cancelable in the sense that handlers call preventDefault() to claim the key (e.g. BACK).
class NativeKeyboardEvent : public events::Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    NativeKeyboardEvent(std::string type, int keyCode) : Event(std::move(type)), keyCode(keyCode) {}

    int keyCode;  // a Keys value
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
    bool isRepeat = false;  // sent again while the key is held

    std::optional<std::any> property(std::string_view name) const override {
        if (name == "keyCode") return std::any(keyCode);
        if (name == "shiftKey") return std::any(shiftKey);
        if (name == "ctrlKey") return std::any(ctrlKey);
        if (name == "altKey") return std::any(altKey);
        return Event::property(name);
    }
    std::string_view className() const override { return "NativeKeyboardEvent"; }
    std::unique_ptr<events::Event> clone() const override { return std::make_unique<NativeKeyboardEvent>(*this); }
};

// Text typed (after keyboard layout and input method), UTF-8.
class NativeTextEvent : public events::Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";

    explicit NativeTextEvent(std::string text) : Event(TEXT_INPUT), text(std::move(text)) {}

    std::string text;

    std::optional<std::any> property(std::string_view name) const override {
        if (name == "text") return std::any(text);
        return Event::property(name);
    }
    std::string_view className() const override { return "NativeTextEvent"; }
    std::unique_ptr<events::Event> clone() const override { return std::make_unique<NativeTextEvent>(*this); }
};

// Raw mouse and touch input, for the display layer to turn into touches.
class NativeInputEvent : public events::Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";

    static constexpr std::int64_t MOUSE_TOUCH_ID = -1;  // touchId of mouse events

    NativeInputEvent(std::string type, float x, float y) : Event(std::move(type)), x(x), y(y) {}

    float x;
    float y;
    int button = 0;                        // 1 left, 2 middle, 3 right; 0 for moves, wheel and touch
    bool buttonDown = false;               // the primary button (or finger) is down
    std::int64_t touchId = MOUSE_TOUCH_ID;  // the finger, stable from begin to end
    float wheelDelta = 0;                  // MOUSE_WHEEL: positive = away from the user

    bool isTouch() const { return touchId != MOUSE_TOUCH_ID; }

    std::optional<std::any> property(std::string_view name) const override {
        if (name == "x") return std::any(x);
        if (name == "y") return std::any(y);
        if (name == "button") return std::any(button);
        if (name == "buttonDown") return std::any(buttonDown);
        if (name == "touchId") return std::any(touchId);
        if (name == "wheelDelta") return std::any(wheelDelta);
        return Event::property(name);
    }
    std::string_view className() const override { return "NativeInputEvent"; }
    std::unique_ptr<events::Event> clone() const override { return std::make_unique<NativeInputEvent>(*this); }
};

}  // namespace vindel::platform::runtime
