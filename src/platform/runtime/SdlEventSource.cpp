/*
 * Turns SDL's events into the runtime's own. dispatch() polls until the queue is empty or the
 * window is gone, and handle() sorts each event: closing, activity and size go to the Window,
 * while keys, text, mouse and touch become native events dispatched on its stage. Handlers run
 * inside that dispatch and may detach this source, so window_ has to be tested again before each
 * further event.
 */
#include "platform/runtime/SdlEventSource.h"

#include <SDL.h>

#include "platform/runtime/NativeEvents.h"
#include "platform/runtime/Window.h"

namespace vindel::platform::runtime {

int SdlEventSource::keyCodeFor(int key) {
    // The range mappings need both sides to number their keys consecutively: SDLK_c is SDLK_a + 2
    // and becomes Keys::A + 2. SDL reports the lowercase code even while Shift is held.
    if (key >= SDLK_a && key <= SDLK_z) return Keys::A + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Keys::NUMBER_0 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Keys::F1 + (key - SDLK_F1);
    // SDL numbers the keypad 1 to 9 and then 0, so zero lies outside this range and has its own
    // case below. SDLK_KP_5 gives NUMPAD_0 + 1 + 4.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return Keys::NUMPAD_0 + 1 + (key - SDLK_KP_1);
    switch (key) {
    case SDLK_KP_0: return Keys::NUMPAD_0;
    case SDLK_BACKSPACE: return Keys::BACKSPACE;
    case SDLK_TAB: return Keys::TAB;
    // Left, right and keypad variants fold into one code, so listeners cannot tell them apart.
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return Keys::ENTER;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Keys::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Keys::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return Keys::ALTERNATE;
    case SDLK_ESCAPE: return Keys::BACK;  // the desktop's back key
    case SDLK_SPACE: return Keys::SPACE;
    case SDLK_PAGEUP: return Keys::PAGE_UP;
    case SDLK_PAGEDOWN: return Keys::PAGE_DOWN;
    case SDLK_END: return Keys::END;
    case SDLK_HOME: return Keys::HOME;
    case SDLK_LEFT: return Keys::LEFT;
    case SDLK_UP: return Keys::UP;
    case SDLK_RIGHT: return Keys::RIGHT;
    case SDLK_DOWN: return Keys::DOWN;
    case SDLK_INSERT: return Keys::INSERT;
    case SDLK_DELETE: return Keys::DELETE;
    case SDLK_SEMICOLON: return Keys::SEMICOLON;
    case SDLK_EQUALS: return Keys::EQUAL;
    case SDLK_COMMA: return Keys::COMMA;
    case SDLK_MINUS: return Keys::MINUS;
    case SDLK_PERIOD: return Keys::PERIOD;
    case SDLK_SLASH: return Keys::SLASH;
    case SDLK_BACKQUOTE: return Keys::BACKQUOTE;
    case SDLK_LEFTBRACKET: return Keys::LEFTBRACKET;
    case SDLK_BACKSLASH: return Keys::BACKSLASH;
    case SDLK_RIGHTBRACKET: return Keys::RIGHTBRACKET;
    case SDLK_QUOTE: return Keys::QUOTE;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Keys::MENU;
    case SDLK_AC_BACK: return Keys::BACK;
    default: return Keys::UNKNOWN;
    }
}

// Adds no descriptor and leaves the timeout alone: SDL's queue is simply read whenever the loop
// dispatches.
void SdlEventSource::prepare(std::vector<pollfd>&, int&) {}

void SdlEventSource::dispatch(std::span<const pollfd>) {
    // A handler may destroy the Window, and with it its hold on this source.
    auto keep = shared_from_this();
    // The loop tests window_ before polling; the other way round, one event would be taken off the
    // queue and lost after a detach.
    SDL_Event event;
    while (window_ != nullptr && SDL_PollEvent(&event) != 0) handle(&event);
}

void SdlEventSource::handle(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    Window& w = *window_;
    NativeStage& stage = w.stage();
    // An id of 0 marks an event SDL ties to no window; it is accepted as this window's.
    auto mine = [&](Uint32 windowId) { return windowId == 0 || windowId == w.windowId(); };

    switch (e.type) {
    case SDL_QUIT:
        w.requestClose();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        w.setActive(false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        w.setActive(true);
        break;
    case SDL_WINDOWEVENT:
        if (!mine(e.window.windowID)) break;
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: w.requestClose(); break;
        // A desktop window without the keyboard focus is still in view and draws: only leaving
        // the view (minimised or hidden) deactivates, and coming back activates.
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: w.setActive(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // data1 and data2 are the new width and height. The size is updated first so that
            // exposed() already finds the new figures.
            w.updateSize(e.window.data1, e.window.data2);
            w.exposed();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            w.setActive(true);
            w.exposed();
            break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (!mine(e.key.windowID)) break;
        NativeKeyboardEvent key(e.type == SDL_KEYDOWN ? NativeKeyboardEvent::KEY_DOWN : NativeKeyboardEvent::KEY_UP,
                                keyCodeFor(e.key.keysym.sym));
        // Each KMOD mask covers the left and the right key, so either one sets the flag.
        key.shiftKey = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        key.ctrlKey = (e.key.keysym.mod & KMOD_CTRL) != 0;
        key.altKey = (e.key.keysym.mod & KMOD_ALT) != 0;
        // SDL sends further key-down events while a key is held; this flag sets them apart from
        // the first press.
        key.isRepeat = e.key.repeat != 0;
        stage.dispatchEvent(key);
        break;
    }
    case SDL_TEXTINPUT:
        if (mine(e.text.windowID)) stage.dispatchEvent(NativeTextEvent(e.text.text));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches come as finger events; SDL's mouse copies of them would count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || !mine(e.button.windowID)) break;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        NativeInputEvent in(down ? NativeInputEvent::MOUSE_DOWN : NativeInputEvent::MOUSE_UP, float(e.button.x),
                            float(e.button.y));
        // button carries SDL's number (1 left, 2 middle, 3 right), but buttonDown follows the left
        // button alone: a right press is a MOUSE_DOWN with buttonDown false.
        in.button = e.button.button;
        in.buttonDown = down && e.button.button == SDL_BUTTON_LEFT;
        stage.dispatchEvent(in);
        break;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mine(e.motion.windowID)) break;
        NativeInputEvent in(NativeInputEvent::MOUSE_MOVE, float(e.motion.x), float(e.motion.y));
        // state is a mask of the buttons held during the move, so a drag with the left button has
        // buttonDown true.
        in.buttonDown = (e.motion.state & SDL_BUTTON_LMASK) != 0;
        stage.dispatchEvent(in);
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID || !mine(e.wheel.windowID)) break;
        // The position comes from SDL's current mouse state, not from the wheel event itself.
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        NativeInputEvent in(NativeInputEvent::MOUSE_WHEEL, float(mx), float(my));
        // preciseY keeps fractions of a wheel step. A flipped direction reverses the sign, so -1.5
        // becomes 1.5 and listeners see one convention.
        float delta = e.wheel.preciseY;
        in.wheelDelta = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -delta : delta;
        stage.dispatchEvent(in);
        break;
    }
    // Touches are reported in window pixels like the mouse: an x of 0.25 in a window 800 wide
    // becomes 200.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (!mine(e.tfinger.windowID)) break;
        const char* type = e.type == SDL_FINGERDOWN   ? NativeInputEvent::TOUCH_BEGIN
                           : e.type == SDL_FINGERUP ? NativeInputEvent::TOUCH_END
                                                    : NativeInputEvent::TOUCH_MOVE;
        // Finger positions are 0..1 of the window.
        NativeInputEvent in(type, e.tfinger.x * float(w.width()), e.tfinger.y * float(w.height()));
        // The finger's id tells simultaneous touches apart and links a begin with its moves and
        // end.
        in.touchId = static_cast<std::int64_t>(e.tfinger.fingerId);
        in.buttonDown = e.type != SDL_FINGERUP;
        stage.dispatchEvent(in);
        break;
    }
    default:
        break;
    }
}

}  // namespace vindel::platform::runtime
