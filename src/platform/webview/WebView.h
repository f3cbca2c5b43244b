#pragma once
// A native web view: a browser engine that draws its page above the whole GPU-drawn stage, inside a
// rectangle given in native stage pixels (the viewport).
//
// Guarantees:
//  - setStage(nullptr) detaches the view from the window and keeps its page loaded and running;
//    setStage(stage) shows it again over the viewport. Either may be called at any time;
//  - loadURL() of a "javascript:" URL runs the script inside the current page; scripts run in the
//    order they are loaded and never navigate;
//  - LOCATION_CHANGE follows every document that commits (the app's own loads too, also at the
//    address shown before) and every change of address within a page;
//  - every navigation the page starts is announced by LOCATION_CHANGING, which the app may cancel;
//    a frame inside the page never navigates to other than http, https, data or blob addresses and
//    never navigates the page itself, so a changing to any other address comes from the page's own
//    document (or is a new-window request, marked so);
//  - takeSnapshot() asks for a picture of what the viewport shows and returns at once; the picture
//    comes later, to the handler given.
// All notices (WebViewEvents.h) are raised on the view itself, on the app's one thread.
// create() makes the view the app runs with; a test sets its own factory to run without an engine.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events/EventDispatcher.h"
#include "platform/render/Bitmap.h"
#include "platform/webview/WebViewEvents.h"

namespace vindel::platform::runtime { class EventLoop; class NativeStage; }

namespace vindel::platform::webview {

struct Viewport {
    int x = 0, y = 0;           // native stage pixels
    int width = 0, height = 0;
    bool operator==(const Viewport&) const = default;
};

class WebView : public events::EventDispatcher {
public:
    using Factory = std::function<std::unique_ptr<WebView>(runtime::EventLoop* loop)>;
    // The viewport's pixels, or nullopt when the engine could not paint or did not answer in time.
    using SnapshotHandler = std::function<void(std::optional<render::Bitmap> picture)>;

    // The view this process runs with (the helper-process client unless a factory was set), on
    // that loop.
    static std::unique_ptr<WebView> create(runtime::EventLoop* loop);
    static void setFactory(Factory factory);  // empty: back to the default
    static void resetFactory() { setFactory({}); }

    // nullptr detaches; the page stays loaded.
    virtual void setStage(runtime::NativeStage* stage) { stage_ = stage; }
    runtime::NativeStage* stage() const { return stage_; }
    virtual void setViewport(const Viewport& viewport) { viewport_ = viewport; }
    const Viewport& viewport() const { return viewport_; }

    virtual void loadURL(const std::string& url) = 0;
    virtual void loadString(const std::string& text, const std::string& mimeType = "text/html") = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;
    virtual void historyBack() = 0;
    virtual void historyForward() = 0;
    virtual bool isHistoryBackEnabled() const = 0;
    virtual bool isHistoryForwardEnabled() const = 0;
    virtual void assignFocus(std::string_view direction = "none") = 0;  // "none", "up", "down"
    virtual std::string title() const = 0;     // empty when the page has none
    virtual std::string location() const = 0;

    // Asks for a picture of the viewport's content without waiting for it: `done` runs once, on a
    // later turn of the loop (never inside this call), unless the view is disposed or destroyed
    // first; then it never runs.
    virtual void takeSnapshot(SnapshotHandler done) = 0;

    // Ends the engine's page; later loads do nothing.
    virtual void dispose() = 0;

    static constexpr std::string_view kScriptScheme = "javascript:";
    static bool isScriptUrl(std::string_view url) { return url.substr(0, kScriptScheme.size()) == kScriptScheme; }

private:
    runtime::NativeStage* stage_ = nullptr;
    Viewport viewport_;
};

}  // namespace vindel::platform::webview
