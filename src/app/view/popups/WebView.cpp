/*
 * Drives a native web view that lies outside the display list, so its position and visibility have
 * to be kept in step by hand. loadURL() creates it on first use; its page is shown only when it
 * has loaded, the control is on the stage and hidePage() was not called. Every change that can
 * complete those conditions goes through showIfReady(), and place() copies the control's rectangle
 * on each frame.
 */
#include "app/view/popups/WebView.h"

#include <algorithm>
#include <cmath>

#include "app/brevio/controls/QuestionWebView.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/runtime/EventLoop.h"
#include "platform/webview/WebViewEvents.h"

namespace vindel::view::popups {

namespace pw = platform::webview;
namespace pd = platform::display;
using brevio::controls::QuestionWebView;

std::function<void(WebView&, const std::string&)> WebView::loader;

WebView::WebView(platform::runtime::EventLoop* loop) : loop_(loop) {
    addedSub_ = on(pd::DisplayEvents::ADDED_TO_STAGE, [this](platform::events::Event&) {
        onStage_ = true;
        // The frame listener lives only while on the stage; place() runs before showIfReady() so
        // the page does not appear at an old position.
        if (auto* s = stage()) frameSub_ = s->on(pd::DisplayEvents::ENTER_FRAME, [this](platform::events::Event&) { place(); });
        place();
        showIfReady();
    });
    removedSub_ = on(pd::DisplayEvents::REMOVED_FROM_STAGE, [this](platform::events::Event&) {
        onStage_ = false;
        frameSub_.reset();
        // The native view is hidden, not released: a loaded page comes back when the control is
        // added again.
        if (native_) native_->setVisible(false);
    });
}

WebView::~WebView() { releaseNative(); }

void WebView::loadURL(std::string url) {
    location_ = std::move(url);
    ++loads_;
    loaded_ = false;
    if (loader) {
        loader(*this, location_);
        return;
    }
    if (!QuestionWebView::STAGE) {
        platform::events::WeakRef<WebView> ref(this);
        // Deferring lets the caller add its error listener after loadURL() returns; the weak
        // reference covers a view destroyed in the meantime. Without a loop the error is sent at
        // once.
        auto fail = [ref] {
            if (auto* v = ref.get()) v->reportError("no native web view");
        };
        if (loop_) loop_->defer(fail);
        else fail();
        return;
    }
    openNative();
    place();
    native_->loadURL(location_);
}

void WebView::openNative() {
    if (native_) return;
    // The 1 x 1 rectangle is only a start; place() sets the real one.
    native_ = std::make_unique<QuestionWebView>(loop_, 0, 0, 1, 1);
    native_->setVisible(false);  // hidden until the page is there
    nativeSubs_.push_back(native_->nativeView()->on(pw::WebViewEvents::COMPLETE, [this](platform::events::Event&) {
        loaded_ = true;
        // Shown before the report, so listeners of the event already see the page's final
        // visibility.
        showIfReady();
        reportComplete();
    }));
    nativeSubs_.push_back(native_->nativeView()->on(pw::WebViewEvents::ERROR, [this](platform::events::Event& e) {
        reportError(static_cast<pw::WebViewErrorEvent&>(e).text);
    }));
}

void WebView::reportComplete() { dispatchEventWith(COMPLETE); }
void WebView::reportError(const std::string& reason) { dispatchEventWith(ERROR, false, reason); }

bool WebView::isShowingPage() const { return native_ && native_->visible(); }

void WebView::showIfReady() {
    if (native_ && loaded_ && onStage_ && !hidden_) native_->setVisible(true);
}

void WebView::hidePage() {
    // Nothing in this class clears hidden_, so later loads stay hidden too.
    hidden_ = true;
    if (native_) native_->setVisible(false);
}

void WebView::place() {
    if (!native_ || !onStage_) return;
    // The native page lies over the window: stage points go through the window's scaling.
    auto* s = stage();
    auto toWindow = [s](platform::display::Point p) { return s ? s->stageToOutput().apply(p) : p; };
    const auto topLeft = toWindow(localToGlobal({0, 0}));
    const auto bottomRight = toWindow(localToGlobal({actualWidth(), actualHeight()}));
    // Position and size are rounded separately: edges at 10.4 and 110.8 give x 10 and width 100.
    // Negative sizes become 0.
    pw::Viewport next{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                      static_cast<int>(std::lround(std::max(0.0, bottomRight.x - topLeft.x))),
                      static_cast<int>(std::lround(std::max(0.0, bottomRight.y - topLeft.y)))};
    // This runs every frame, so the native view is touched only when the rectangle changed.
    if (native_->viewport() != next) native_->setViewport(next);
}

void WebView::draw() {
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), Invalidate::No);
    place();
}

void WebView::releaseNative() {
    frameSub_.reset();
    // The listeners capture this and go before the native view is disposed, so no event from it
    // reaches a control being torn down. A repeated call, from dispose() and then the destructor,
    // finds nothing left.
    nativeSubs_.clear();
    if (native_) native_->dispose();
    native_.reset();
}

void WebView::dispose() {
    releaseNative();
    Control::dispose();
}

}  // namespace vindel::view::popups
