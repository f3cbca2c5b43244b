/*
 * Shows one web page in a native view that lies above the stage, with a background and a still
 * picture on the stage beneath. draw() turns invalidation flags into work: activation makes the
 * view, a data pass loads url_, and size and layout passes place it. A load ends in COMPLETE_EVENT
 * or runs into fail(), which asks the user or gives up with ERROR_EVENT. Before a prompt or a
 * close, a visible page is swapped for its snapshot, and the steps that must follow wait in
 * afterPicture_. Activation has to come before a data pass, which does nothing without a view.
 */
#include "app/apps/contentviewer/panel/WebPanel.h"

#include <cmath>
#include <utility>

#include "app/brevio/controls/QuestionWebView.h"
#include "app/brevio/events/QuestionWebViewEvent.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/model/Constants.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/events/LifeGuard.h"
#include "platform/webview/WebViewEvents.h"

namespace vindel::apps::contentviewer::panel {

using brevio::controls::QuestionWebView;
using brevio::events::QuestionWebViewEvent;
using control::event::ConfirmEvent;
namespace pd = platform::display;
namespace pw = platform::webview;

namespace {
constexpr const char* kBlankPage = "<html><body></body></html>";
// One white pixel, stretched by resize(), fills the picture until the first snapshot is put in.
pd::TexturePtr blankTexture() { return pd::Texture::fromBitmap(platform::render::Bitmap(1, 1, 0xFFFFFFFF)); }
}  // namespace

WebPanel::WebPanel(platform::runtime::EventLoop* loop) : loop_(loop) {
    setTouchable(false);  // touches go to the native view above the stage
    delayMs_ = TIMEOUT;
    failures_ = LOAD_ATTEMPTS;
}

WebPanel::~WebPanel() {
    // Without an earlier dispose(), the timer's callback would keep a bare pointer to this panel.
    if (!disposed_) {
        stopWatchdog();
        if (webView_) webView_->dispose();
    }
}

void WebPanel::setBackground(std::unique_ptr<pd::DisplayObject> background) {
    if (background_) removeChild(*background_, pd::Dispose::Yes);
    background_ = background ? &addChildAt(std::move(background), 0) : nullptr;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void WebPanel::setUrl(const std::string& url) {
    // The same address does not reload the page. clear() empties url_, so after a final failure or
    // a give-up the same address can be set again.
    if (url == url_) return;
    url_ = url;
    invalidate(INVALIDATION_FLAG_DATA);
}

bool WebPanel::isWatchdogRunning() const { return loop_ && watchdog_ && loop_->isPending(watchdog_); }

// ---- Draw --------------------------------------------------------------------------------------

void WebPanel::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    // A full redraw does not count as activation, even if the activate flag reads as invalid with
    // it.
    const bool activating = isInvalid(INVALIDATION_FLAG_APP_ACTIVATE) && !all;
    // Activation comes first so that the resize, load and layout of this same pass find the view
    // already made.
    if (activating) activation();
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE), data = isInvalid(INVALIDATION_FLAG_DATA);
    if (size || data || activating) resize();
    if (data) refreshData();
    if (size || isInvalid(INVALIDATION_FLAG_LAYOUT) || data || activating) layout();
}

void WebPanel::activation() {
    cancelled_ = false;
    // A repeated activation keeps the existing view and its listeners. A new one starts hidden at
    // 1 by 1 and gets its real size from resize() in the same draw.
    if (!webView_) {
        webView_ = std::make_unique<QuestionWebView>(loop_, 0, 0, 1, 1);
        webView_->setVisible(false);
        webView_->setTrustedHost(model::Constants::AMAZON_HOST);  // the content's own pages link to each other
        subs_.push_back(webView_->nativeView()->on(pw::WebViewEvents::COMPLETE, [this](platform::events::Event&) { onComplete(); }));
        subs_.push_back(webView_->nativeView()->on(pw::WebViewEvents::ERROR, [this](platform::events::Event& e) { onNativeError(e); }));
        subs_.push_back(webView_->on(QuestionWebViewEvent::DEVICE_READY, [](platform::events::Event&) {}));
    }
    if (!snapshotImage_) {
        snapshotImage_ = &addChild(std::make_unique<pd::Image>(blankTexture()));
        snapshotImage_->setVisible(false);
    }
    // Until this is set, startWatchdog() does nothing.
    watchdogMade_ = true;
}

void WebPanel::resize() {
    const double innerW = actualWidth() - paddingLeft() - paddingRight();
    const double innerH = actualHeight() - paddingTop() - paddingBottom();
    if (background_) {
        background_->setWidth(std::max(0.0, innerW));
        background_->setHeight(std::max(0.0, innerH));
    }
    // An inner width of 780 with a border of 4.2 gives 771.6, rounded up to 772. The floor of 0
    // matters for the cast below: a negative double has no defined unsigned value.
    const double w = std::max(0.0, std::ceil(innerW - 2.0 * border));
    const double h = std::max(0.0, std::ceil(innerH - 2.0 * border));
    if (webView_) webView_->setSize(static_cast<unsigned>(w), static_cast<unsigned>(h));
    if (snapshotImage_ && w > 0 && h > 0) {
        snapshotImage_->setWidth(w);
        snapshotImage_->setHeight(h);
    }
}

void WebPanel::layout() {
    if (background_) background_->setPosition(paddingLeft(), paddingTop());
    const pd::Point origin{paddingLeft() + border, paddingTop() + border};
    if (snapshotImage_) snapshotImage_->setPosition(origin.x, origin.y);
    if (webView_) {
        // The native view is not a child of the stage, so it needs global coordinates in whole
        // numbers. They are worked out in this pass alone and do not follow a later move by
        // themselves.
        const auto global = localToGlobal(origin);
        webView_->setX(static_cast<int>(std::lround(global.x)));
        webView_->setY(static_cast<int>(std::lround(global.y)));
    }
}

// ---- Loading and the watchdog ------------------------------------------------------------------

void WebPanel::refreshData() {
    cancelled_ = false;
    if (!webView_ || url_.empty()) return;
    webView_->loadURL(url_);
    // A new load starts with a clean count, so failures of the previous address do not bring its
    // final failure nearer.
    isCompleted_ = false;
    reset();
    startWatchdog();
}

void WebPanel::reset() {
    stopWatchdog();
    failures_ = LOAD_ATTEMPTS;
}

void WebPanel::startWatchdog() {
    if (!loop_ || !watchdogMade_) return;
    stopWatchdog();
    watchdog_ = loop_->setTimeout(delayMs_, [this] {
        watchdog_ = 0;
        // An expiry counts as a failure like a native error or an error title; all three share
        // failures_.
        fail({TIMEOUT_ERROR, {}, 0});
    });
}

void WebPanel::stopWatchdog() {
    if (loop_ && watchdog_) loop_->clearTimeout(watchdog_);
    watchdog_ = 0;
}

void WebPanel::onComplete() {
    if (isOver()) return;  // also the blank page that clearing loads
    // An error page can load without a native error, so the title is checked too. The match is
    // case-sensitive and works anywhere: "Erro 404" and "Error" are caught, "erro" is not.
    if (webView_ && webView_->title().find("Erro") != std::string::npos) {
        fail({ERROTITLE_ERROR, {}, 0});
        return;
    }
    // The timer is stopped and the count cleared before listeners hear of the completed page.
    reset();
    isCompleted_ = true;
    dispatchEventWith(COMPLETE_EVENT);
}

void WebPanel::onNativeError(platform::events::Event& e) {
    const auto& err = static_cast<const pw::WebViewErrorEvent&>(e);
    // This one error number is dropped before it can count as a failure or stop the watchdog.
    if (err.errorID == IGNORED_LOAD_ERROR) return;
    fail({std::string(err.className()), err.text, err.errorID});
}

void WebPanel::fail(const PanelFailure& failure) {
    // A load that failed for good or was given up stays so until the next load.
    if (isOver()) return;
    ++failures_;
    stopWatchdog();
    if (failures_ >= FINAL_FAILURE) {
        // The page is stopped, blanked and hidden before ERROR_EVENT goes out, so a listener finds
        // the panel already cleared.
        if (webView_) webView_->stop();
        clear();
        dispatchEventWith(ERROR_EVENT, false, failure);
        return;
    }
    delayMs_ += TIMEOUT_MULTIPLIER;
    // The prompt is a stage popup: a page showing above the stage would hide it.
    swapToPicture(whileAlive(*this, [this] { askUser(); }));
}

void WebPanel::askUser() {
    // Remembered so that going on brings the page back just when a picture has taken its place; a
    // page that was hidden before the prompt stays hidden.
    askingOverPicture_ = isShowingPicture();
    auto confirm = std::make_shared<ConfirmEvent>(
        ConfirmEvent::CONFIRM_EXIT_EVENT,
        whileAlive(*this, [this] { onContinue(); }),
        whileAlive(*this, [this] { onGiveUp(); }));
    dispatchEventWith(ERROR_TIMEOUT_EVENT, false, confirm);
}

void WebPanel::onContinue() {
    if (disposed_ || cancelled_) return;
    if (askingOverPicture_) {
        askingOverPicture_ = false;
        swapToPage();
    }
    // The page may have finished loading behind the prompt, and then there is nothing left to
    // time.
    if (!isCompleted_) startWatchdog();
}

void WebPanel::onGiveUp() {
    if (disposed_) return;
    // Set before stop() and clear(), so that notices they cause belong to a load already given up.
    cancelled_ = true;
    askingOverPicture_ = false;
    if (webView_) webView_->stop();
    clear();
    dispatchEventWith(CANCEL_CONFIRM_USER_EVENT);
}

// ---- Showing, clearing, closing ----------------------------------------------------------------

void WebPanel::show() {
    if (!webView_) return;
    swapToPage();
}

void WebPanel::swapToPage() {
    // A snapshot still on its way is dropped along with the steps waiting for it; arriving late,
    // it would hide the page again.
    snapshotSub_.reset();
    afterPicture_.clear();
    if (webView_) webView_->setVisible(true);
    if (snapshotImage_) snapshotImage_->setVisible(false);
}

void WebPanel::swapToPicture(Handler next) {
    // With no page in view there is nothing to picture, so the step runs at once, before this call
    // returns.
    if (!webView_ || !webView_->visible()) {
        next();
        return;
    }
    // A prompt and a close may both wait here; one snapshot serves them, and they run in the order
    // they came.
    afterPicture_.push_back(std::move(next));
    if (snapshotSub_.active()) return;  // a picture is on its way: wait for the same one
    snapshotSub_ = webView_->on(QuestionWebViewEvent::ON_GET_SNAPSHOT, [this](platform::events::Event&) {
        // Resetting the subscription drops this listener: keep what it needs first.
        WebPanel* self = this;
        // The list is emptied before the steps run, so a step that queues another one does not
        // change the list being walked.
        auto waiting = std::exchange(self->afterPicture_, {});
        self->snapshotSub_.reset();
        self->showPicture();
        for (auto& run : waiting) run();
    });
    webView_->getSnapShot();
}

void WebPanel::showPicture() {
    // The picture is filled before the page is hidden, so the content does not vanish in between.
    if (webView_ && snapshotImage_) webView_->showSnapshotIn(*snapshotImage_);
    if (webView_) webView_->setVisible(false);
}

void WebPanel::clear() {
    if (webView_) {
        // Replaces the old content in the view itself, which is kept for the next load.
        webView_->loadString(kBlankPage);
        webView_->setVisible(false);
    }
    if (snapshotImage_) snapshotImage_->setVisible(false);
    snapshotSub_.reset();
    afterPicture_.clear();
    url_.clear();
    stopWatchdog();
}

void WebPanel::close(Handler readyHandler) {
    if (!webView_) {
        if (readyHandler) readyHandler();
        return;
    }
    // The handler waits for the snapshot and then for the delay. If the panel is gone by then, the
    // guard keeps it from running.
    swapToPicture(whileAlive(*this, [this, readyHandler = std::move(readyHandler)] {
        if (webView_) webView_->setVisible(false);
        later(CLOSE_DELAY_SECONDS, readyHandler);
    }));
}

void WebPanel::later(double seconds, Handler fn) {
    auto guarded = whileAlive(*this, [fn = std::move(fn)] {
        if (fn) fn();
    });
    if (auto* st = stage()) {
        // The stage's call is kept so that dispose() can cancel it. The loop timer below is not
        // kept and relies on the guard; there 0.25 seconds becomes 250 ms.
        delayed_.push_back(st->juggler().delayCall(std::move(guarded), seconds, this));
    } else if (loop_) {
        loop_->setTimeout(static_cast<std::int64_t>(std::lround(seconds * 1000)), std::move(guarded));
    }
}

void WebPanel::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Delayed calls, listeners and waiting steps go before the view is disposed, so its last
    // notices start no new work here.
    for (auto& call : delayed_) call->cancel();
    delayed_.clear();
    subs_.clear();
    snapshotSub_.reset();
    afterPicture_.clear();
    if (webView_) webView_->dispose();
    webView_.reset();
    stopWatchdog();
    watchdogMade_ = false;
    url_.clear();
    // Cleared so that a later resize() or layout() skips these children.
    background_ = nullptr;
    snapshotImage_ = nullptr;
    BrevioControl::dispose();
}

}  // namespace vindel::apps::contentviewer::panel
