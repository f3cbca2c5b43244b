/*
 * Creates the single SDL window, keeps its stage in step with it and takes both down again. The
 * event source registered with the loop has access to the private update methods, which store the
 * new state and then dispatch the matching stage event. Handlers may destroy the window, so
 * methods that dispatch avoid touching members afterwards unless they have checked that it still
 * lives.
 */
#include "platform/runtime/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cassert>
#include <cstdlib>

#include "platform/events/WeakRef.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeEvents.h"
#include "platform/runtime/SdlEventSource.h"

namespace vindel::platform::runtime {

namespace {
// Raised only at the end of a successful open() and lowered by the destructor, so a failed open()
// does not block the next one.
int gOpenWindows = 0;

SDL_Window* sdl(void* handle) { return static_cast<SDL_Window*>(handle); }
}  // namespace

Result<std::unique_ptr<Window>> Window::open(EventLoop& loop, const WindowOptions& options) {
    using R = Result<std::unique_ptr<Window>>;
    if (gOpenWindows > 0) return R::failure("a window is already open");

    // A close request reaches us as the window's own event; SDL_QUIT then only means a signal,
    // so one click never asks twice.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return R::failure(std::string("cannot start video: ") + SDL_GetError());
    // Without a display the window's pixels stay in memory.
    if (isHeadless()) drawWithoutGl();

    Uint32 flags = options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (window == nullptr) {
        // The message is copied before the shutdown below, which may change SDL's error text.
        std::string error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return R::failure(error);
    }

    std::unique_ptr<Window> self(new Window());
    self->window_ = window;
    self->windowId_ = SDL_GetWindowID(window);
    self->loop_ = &loop;
    // The size is read back because the system may grant another one than was asked for, above all
    // in full-screen mode.
    SDL_GetWindowSize(window, &self->stage_.width_, &self->stage_.height_);
    self->stage_.displayState_ = options.fullScreen ? DisplayState::FullScreen : DisplayState::Normal;
    // A window that starts hidden or minimized starts inactive, so showing it later counts as a
    // change in setActive().
    self->stage_.active_ = (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo wm;
    // SDL needs the version filled in before the query, to know which layout of the struct the
    // caller uses.
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(window, &wm) && wm.subsystem == SDL_SYSWM_X11)
        self->stage_.nativeWindowId_ = static_cast<unsigned long>(wm.info.x11.window);
#endif
    // SDL starts with text input on; it stays off until an editor takes the focus.
    SDL_StopTextInput();
    self->stage_.textInputSwitch_ = [](bool on) {
        if (on) SDL_StartTextInput();
        else SDL_StopTextInput();
    };
    self->source_ = std::make_shared<SdlEventSource>(*self);
    loop.addSource(self->source_.get());
    ++gOpenWindows;
    return R::success(std::move(self));
}

Window::~Window() {
    // The source is shared and may outlive the window, so it is cut off before anything it refers
    // to goes away.
    source_->detach();
    loop_->removeSource(source_.get());
    // The window must be destroyed while the video subsystem is still up; the quit call then
    // balances the init in open().
    SDL_DestroyWindow(sdl(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    --gOpenWindows;
}

// A string_view need not end in a zero byte, so the title is copied before it goes to SDL.
void Window::setTitle(std::string_view title) { SDL_SetWindowTitle(sdl(window_), std::string(title).c_str()); }

std::string Window::title() const { return SDL_GetWindowTitle(sdl(window_)); }

bool Window::setFullScreen(bool fullScreen) {
    if (SDL_SetWindowFullscreen(sdl(window_), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    // Stored before updateSize(), so a resize handler already sees the new mode. On failure above,
    // the old mode stays.
    stage_.displayState_ = fullScreen ? DisplayState::FullScreen : DisplayState::Normal;
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl(window_), &w, &h);
    // If SDL later reports this same size as an event, the comparison in updateSize() drops it and
    // no second resize is sent.
    updateSize(w, h);
    return true;
}

bool Window::requestClose() {
    // A repeated request sends no further events.
    if (closed_) return true;
    events::WeakRef<events::EventDispatcher> alive(&stage_);
    NativeStageEvent closing(NativeStageEvent::CLOSING, width(), height());
    stage_.dispatchEvent(closing);
    if (!alive) return true;  // a handler destroyed the window
    // closed_ is still false here, so a prevented close can be requested again and will ask again.
    if (closing.isDefaultPrevented()) return false;
    // Set before the event, so a close handler that calls requestClose() returns at once instead
    // of dispatching "close" again.
    closed_ = true;
    stage_.dispatchEvent(NativeStageEvent(NativeStageEvent::CLOSE, width(), height()));
    return true;
}

void Window::updateSize(int width, int height) {
    if (width == stage_.width_ && height == stage_.height_) return;
    // Stored first, so that handlers reading width() and height() get the new values.
    stage_.width_ = width;
    stage_.height_ = height;
    stage_.dispatchEvent(NativeStageEvent(NativeStageEvent::RESIZE, width, height));
}

void Window::exposed() { stage_.dispatchEvent(NativeStageEvent(NativeStageEvent::EXPOSE, width(), height())); }

void Window::setActive(bool active) {
    if (active == stage_.active_) return;
    stage_.active_ = active;
    stage_.dispatchEvent(NativeStageEvent(active ? NativeStageEvent::ACTIVATE : NativeStageEvent::DEACTIVATE,
                                          width(), height()));
}

std::string Window::videoDriver() {
    // SDL has no current driver until video is started, and then the environment's choice is used.
    // open() asks after the start, so it sees the driver really in use.
    if (const char* name = SDL_GetCurrentVideoDriver()) return name;
    const char* env = std::getenv("SDL_VIDEODRIVER");
    return env != nullptr ? env : "";
}

void Window::drawWithoutGl() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

bool Window::isHeadless() {
    std::string driver = videoDriver();
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace vindel::platform::runtime
