#pragma once
// The app's one native window and its stage.
//
// open() brings up SDL video (whatever SDL_VIDEODRIVER says; "offscreen" works without a display)
// and registers an SdlEventSource with the loop, which turns the window's SDL events into stage
// events every turn. Only one Window may be open at a time: it is the one reader of SDL's queue.
//
// Closing: the system's close request (window button, SIGINT/SIGTERM) and requestClose() both
// dispatch a cancelable "closing"; unless prevented, "close" follows and isClosed() turns true.
// The window stays on screen until destroyed: the app decides what closing means (usually
// loop.quit()). Destroying the Window inside one of its own handlers is allowed.
//
// nativeHandle() is the SDL_Window* for the renderer; this header shows no SDL type. A renderer made
// on it must go before the Window does, and the Window before its loop.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/NativeStage.h"
#include "platform/runtime/Result.h"

namespace vindel::platform::runtime {

class EventLoop;
class SdlEventSource;

struct WindowOptions {
    std::string title = "Vindel";
    int width = 1024;  // window pixels
    int height = 768;
    bool resizable = true;
    bool fullScreen = false;  // the desktop's full-screen mode
    bool hidden = false;
};

class Window {
public:
    static Result<std::unique_ptr<Window>> open(EventLoop& loop, const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    NativeStage& stage() { return stage_; }
    void* nativeHandle() const { return window_; }  // SDL_Window*
    std::uint32_t windowId() const { return windowId_; }

    int width() const { return stage_.width_; }
    int height() const { return stage_.height_; }
    void setTitle(std::string_view title);
    std::string title() const;
    // Answers whether the change took effect.
    bool setFullScreen(bool fullScreen);
    bool isFullScreen() const { return stage_.displayState_ == DisplayState::FullScreen; }

    // Dispatches "closing" and, unless prevented, "close". Answers whether the window closed.
    bool requestClose();
    bool isClosed() const { return closed_; }

    // The SDL video driver in use ("x11", "wayland", "offscreen", ...).
    static std::string videoDriver();
    // The driver draws nowhere a person sees ("offscreen" or "dummy").
    static bool isHeadless();
    // Before a software renderer is made for the window: its pixels go to the window as they are,
    // not through a GL texture (which would load the GL driver, tens of MB, for nothing).
    static void drawWithoutGl();

private:
    friend class SdlEventSource;
    Window() = default;
    void updateSize(int width, int height);  // dispatches "resize" when it changed
    void setActive(bool active);             // dispatches "activate"/"deactivate" on change
    void exposed();                          // dispatches "expose"

    NativeStage stage_;
    void* window_ = nullptr;
    std::uint32_t windowId_ = 0;
    bool closed_ = false;
    EventLoop* loop_ = nullptr;
    std::shared_ptr<SdlEventSource> source_;
};

}  // namespace vindel::platform::runtime
