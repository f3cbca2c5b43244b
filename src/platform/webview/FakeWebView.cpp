#include "platform/webview/FakeWebView.h"

#include <algorithm>

namespace vindel::platform::webview {

std::vector<FakeWebView*>& FakeWebView::instances() {
    static std::vector<FakeWebView*> all;
    return all;
}

void FakeWebView::installFactory() {
    instances().clear();
    WebView::setFactory([] { return std::make_unique<FakeWebView>(); });
}

FakeWebView::FakeWebView() { instances().push_back(this); }

FakeWebView::~FakeWebView() {
    auto& all = instances();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool FakeWebView::navigate(const std::string& location) {
    LocationChangeEvent changing(WebViewEvents::LOCATION_CHANGING, location);
    dispatchEvent(changing);
    if (changing.isDefaultPrevented()) return false;
    location_ = location;
    dispatchEvent(LocationChangeEvent(WebViewEvents::LOCATION_CHANGE, location));
    return true;
}

void FakeWebView::completeLoad(const std::string& title) {
    title_ = title;
    dispatchEventWith(WebViewEvents::COMPLETE);
}

void FakeWebView::failLoad(int errorID, const std::string& text) { dispatchEvent(WebViewErrorEvent(errorID, text)); }

void FakeWebView::loadURL(const std::string& url) {
    if (disposed_) return;
    if (isScriptUrl(url)) {
        scripts_.push_back(url);
        if (onScript) {
            auto hook = onScript;  // the hook may replace itself
            hook(url);
        }
        return;
    }
    loads_.push_back({Load::Kind::Url, url, {}});
    location_ = url;
}

void FakeWebView::loadString(const std::string& text, const std::string& mimeType) {
    if (disposed_) return;
    loads_.push_back({Load::Kind::Text, text, mimeType});
    location_ = "about:blank";
}

bool FakeWebView::drawViewPortToBitmap(render::Bitmap& bitmap) {
    if (paintFails_ || disposed_) return false;
    ++snapshotCount_;
    bitmap.fillRect(0, 0, bitmap.width(), bitmap.height(), pageColor_);
    return true;
}

}  // namespace vindel::platform::webview
