#pragma once
// Event types sent by controls. The literal strings live here only.

namespace vindel::platform::controls::ControlEvents {

inline constexpr const char* INITIALIZE = "initialize";              // once, after initialize()
inline constexpr const char* CREATION_COMPLETE = "creationComplete";  // once, after the first draw()
inline constexpr const char* RESIZE = "resize";                      // the actual size changed
inline constexpr const char* TRIGGERED = "triggered";                // a press released inside
inline constexpr const char* CHANGE = "change";
inline constexpr const char* RESET = "reset";                        // a collection got new data
inline constexpr const char* ENTER = "enter";                        // Enter in a text input
inline constexpr const char* FOCUS_IN = "focusIn";
inline constexpr const char* FOCUS_OUT = "focusOut";
inline constexpr const char* SCROLL = "scroll";
inline constexpr const char* SCROLL_COMPLETE = "scrollComplete";      // a scroll, drag or snap came to rest
inline constexpr const char* TRANSITION_START = "transitionStart";    // the new screen is already active
inline constexpr const char* TRANSITION_COMPLETE = "transitionComplete";
inline constexpr const char* CLOSE = "close";
inline constexpr const char* ADD_ITEM = "addItem";                   // data: std::size_t index
inline constexpr const char* REMOVE_ITEM = "removeItem";
inline constexpr const char* REPLACE_ITEM = "replaceItem";

}  // namespace vindel::platform::controls::ControlEvents
