/*
 * Keeps the page state a test sets and the requests the app makes, and raises the page's events
 * from inside those calls. Only snapshot answers pass through the event loop, holding a weak
 * reference so that a fake freed in the meantime is not touched. Loads and snapshot requests are
 * ignored once the view is disposed; the page-side methods make no such check.
 */
#include "doubles/webview/FakeWebView.h"

#include <algorithm>
#include <utility>

namespace vindel::platform::webview {

std::vector<FakeWebView*>& FakeWebView::instances() {
    static std::vector<FakeWebView*> all;
    return all;
}

void FakeWebView::installFactory() {
    // Forgets the pointers without freeing the fakes; the destructor of one still alive then
    // simply finds nothing to erase.
    instances().clear();
    WebView::setFactory([](runtime::EventLoop* loop) { return std::make_unique<FakeWebView>(loop); });
}

FakeWebView::FakeWebView(runtime::EventLoop* loop) : loop_(loop) { instances().push_back(this); }

FakeWebView::~FakeWebView() {
    auto& all = instances();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool FakeWebView::navigate(const std::string& location, bool newWindow) {
    LocationChangeEvent changing(WebViewEvents::LOCATION_CHANGING, location, newWindow);
    dispatchEvent(changing);
    if (changing.isDefaultPrevented()) return false;
    // Set before the event goes out, so a handler that reads location() gets the new address.
    // During LOCATION_CHANGING it still gets the old one.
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
    if (*disposed_) return;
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
    dispatchEvent(LocationChangeEvent(WebViewEvents::LOCATION_CHANGE, location_));
}

void FakeWebView::loadString(const std::string& text, const std::string& mimeType) {
    if (*disposed_) return;
    loads_.push_back({Load::Kind::Text, text, mimeType});
    location_ = "about:blank";
    dispatchEvent(LocationChangeEvent(WebViewEvents::LOCATION_CHANGE, location_));
}

void FakeWebView::takeSnapshot(SnapshotHandler done) {
    if (*disposed_ || !done) return;
    ++snapshotCount_;
    if (holding_) held_.push_back(std::move(done));
    else answerLater(std::move(done));
}

void FakeWebView::releaseSnapshots() {
    holding_ = false;
    // The list is emptied before the answers are queued, so each handler is passed on once.
    for (auto& done : std::exchange(held_, {})) answerLater(std::move(done));
}

// With no loop the handler is dropped and never called.
void FakeWebView::answerLater(SnapshotHandler done) {
    if (!loop_) return;
    events::WeakRef<FakeWebView> life(this);
    loop_->defer([life, done = std::move(done)] {
        auto* self = life.get();
        if (!self || *self->disposed_) return;
        // Failure, colour and viewport are read when the answer runs, so changes made after the
        // request still count.
        if (self->paintFails_) {
            done(std::nullopt);
            return;
        }
        const auto& v = self->viewport();
        // A negative side becomes 0: a viewport of -5 by 600 gives a 0 by 600 bitmap.
        done(render::Bitmap(std::max(v.width, 0), std::max(v.height, 0), self->pageColor_));
    });
}

}  // namespace vindel::platform::webview
