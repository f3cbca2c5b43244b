/*
 * Makes the app's web view with the factory set last, or as a ProcessWebView when none is set.
 */
#include "platform/webview/WebView.h"

#include "platform/webview/ProcessWebView.h"

namespace vindel::platform::webview {

namespace {
WebView::Factory& factory() {
    // Built on the first call, so static initialisation order does not matter.
    static WebView::Factory f;
    return f;
}
}  // namespace

std::unique_ptr<WebView> WebView::create(runtime::EventLoop* loop) {
    if (auto& f = factory()) return f(loop);
    return std::make_unique<ProcessWebView>(loop);
}

void WebView::setFactory(Factory f) { factory() = std::move(f); }

}  // namespace vindel::platform::webview
