#include "app/view/popups/WebView.h"

#include "platform/runtime/EventLoop.h"

namespace vindel::view::popups {

std::function<void(WebView&, const std::string&)> WebView::loader = [](WebView& view, const std::string&) {
    platform::events::WeakRef<WebView> ref(&view);
    auto fail = [ref] {
        if (auto* v = ref.get()) v->reportError("no native web view");
    };
    if (auto* loop = platform::runtime::EventLoop::current()) loop->defer(fail);
    else fail();
};

void WebView::loadURL(std::string url) {
    location_ = std::move(url);
    ++loads_;
    if (loader) loader(*this, location_);
}

void WebView::reportComplete() { dispatchEventWith(COMPLETE); }
void WebView::reportError(const std::string& reason) { dispatchEventWith(ERROR, false, reason); }

void WebView::draw() {
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), false);
}

}  // namespace vindel::view::popups
