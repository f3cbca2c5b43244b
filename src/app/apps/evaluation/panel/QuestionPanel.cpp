/*
 * Setters such as setData(), activate() and showWebView() only record state and invalidate; draw()
 * then creates the parts, sizes them, loads the URL, places them and swaps picture and page, in
 * that order. Load failures from the web view and the watchdog timer meet in fail(), which spends
 * attempts until it blanks the panel and raises an error event. The native view lies above the
 * stage, so snapshotImage_ stands in for it when stage content must cover the page;
 * showingPicture_ and errorAlertOpen_ together decide which one swap() shows. Nothing loads until
 * an activation has been drawn.
 */
#include "app/apps/evaluation/panel/QuestionPanel.h"

#include <cmath>

#include "app/brevio/controls/QuestionWebView.h"
#include "app/brevio/events/QuestionWebViewEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/webview/WebViewEvents.h"

namespace vindel::apps::evaluation::panel {

using brevio::controls::QuestionWebView;
using brevio::events::QuestionWebViewEvent;
namespace pd = platform::display;
namespace pw = platform::webview;

namespace {
pd::TexturePtr plainTexture(int size) { return pd::Texture::fromBitmap(platform::render::Bitmap(size, size, 0xFFFFFFFF)); }
}  // namespace

QuestionPanel::QuestionPanel(platform::runtime::EventLoop* loop) : loop_(loop) {
    setTouchable(false);  // the pupil touches the native view above the stage
    attemptsLeft_ = LOAD_ATTEMPTS;
    delayMs_ = TIMEOUT;
}

QuestionPanel::~QuestionPanel() {
    // Without an earlier dispose() the timer may still be pending, and its callback holds `this`,
    // so it has to be cleared here.
    if (!disposed_) {
        stopWatchdog();
        if (webView_) webView_->dispose();
    }
}

// The display list owns the background and background_ only points to it. Index 0 keeps it behind
// the snapshot image; null just removes the old one.
void QuestionPanel::setBackground(std::unique_ptr<pd::DisplayObject> background) {
    if (background_) removeChild(*background_, pd::Dispose::Yes);
    background_ = background ? &addChildAt(std::move(background), 0) : nullptr;
}

void QuestionPanel::setData(const std::string& value) {
    if (value != data_) data_ = value;
    // Invalidates for an equal value too, so setting the same URL again reloads the page.
    invalidate(INVALIDATION_FLAG_DATA);
}

bool QuestionPanel::isWatchdogRunning() const { return loop_ && watchdog_ && loop_->isPending(watchdog_); }

// ---- Draw --------------------------------------------------------------------------------------

void QuestionPanel::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    // When INVALIDATION_FLAG_ALL is set, neither activation nor the swap runs in this draw.
    const bool activating = isInvalid(INVALIDATION_FLAG_APP_ACTIVATE) && !all;
    if (activating) createParts();
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE), data = isInvalid(INVALIDATION_FLAG_DATA);
    // Must come before load(), which reads the page size from the snapshot image sized here.
    if (size || data || activating) resize();
    if (data) load();
    if (size || isInvalid(INVALIDATION_FLAG_LAYOUT) || data || activating) layout();
    if (isInvalid(INVALIDATION_FLAG_SNAPSHOT) && !all) swap();
}

void QuestionPanel::createParts() {
    // The null checks make a second activation harmless: no second view and no doubled listeners.
    if (!webView_) {
        webView_ = std::make_unique<QuestionWebView>(loop_, 0, 0, 1, 1);
        webView_->setVisible(false);
        subs_.push_back(webView_->on(QuestionWebViewEvent::DEVICE_READY, [this](platform::events::Event&) { onDeviceReady(); }));
        subs_.push_back(webView_->on(pw::WebViewEvents::HTTP_RESPONSE_STATUS, [this](platform::events::Event& e) { onResponseStatus(e); }));
        subs_.push_back(webView_->nativeView()->on(pw::WebViewEvents::ERROR, [this](platform::events::Event& e) { onLoadError(e); }));
        subs_.push_back(webView_->nativeView()->on(pw::WebViewEvents::COMPLETE, [this](platform::events::Event&) { onLoadComplete(); }));
        webView_->addJSEventListener("as_select", [this](const std::vector<QuestionWebView::Value>& args) {
            // A string argument is kept bare and other values as JSON text, so the number 3 gives
            // "3"; no argument gives "". It is stored before the event goes out, so listeners can
            // read alternative().
            alternative_ = args.empty() ? std::string() : args[0].is_string() ? args[0].get<std::string>() : args[0].dump();
            dispatchEventWith(ALTERNATIVE_SELECTED_EVENT);
            return QuestionWebView::Value();
        });
    }
    if (!snapshotImage_) {
        snapshotImage_ = &addChild(std::make_unique<pd::Image>(plainTexture(2)));
        snapshotImage_->setVisible(false);
    }
    watchdogCreated_ = true;
}

double QuestionPanel::contentWidth() const {
    return std::ceil(actualWidth() - paddingLeft() - paddingRight() - 2.0 * border);
}

double QuestionPanel::contentHeight() const {
    return std::ceil(actualHeight() - paddingTop() - paddingBottom() - 2.0 * border);
}

// The background fills the area inside the padding, and the page is inset by a further border on
// each side. At width 820 with paddings of 10 and border 5, the background is 800 wide and the
// picture 790; a dense screen gives the native view 1580.
void QuestionPanel::resize() {
    const double innerW = actualWidth() - paddingLeft() - paddingRight();
    const double innerH = actualHeight() - paddingTop() - paddingBottom();
    if (background_) {
        background_->setWidth(innerW);
        background_->setHeight(innerH);
    }
    double w = contentWidth(), h = contentHeight();
    if (snapshotImage_ && w > 0 && h > 0) {
        snapshotImage_->setWidth(w);
        snapshotImage_->setHeight(h);
    }
    if (isDense()) {
        w *= 2;
        h *= 2;
    }
    // Clamped first, because converting a negative double to unsigned is undefined.
    if (webView_) webView_->setSize(static_cast<unsigned>(std::max(0.0, w)), static_cast<unsigned>(std::max(0.0, h)));
}

void QuestionPanel::layout() {
    if (background_) background_->setPosition(paddingLeft(), paddingTop());
    const pd::Point origin{paddingLeft() + border, paddingTop() + border};
    if (webView_) {
        // The native view is not in the display list, so it needs global coordinates, doubled when
        // dense; the picture uses the same origin in panel coordinates.
        auto global = localToGlobal(origin);
        const double scale = isDense() ? 2 : 1;
        webView_->setX(static_cast<int>(std::lround(global.x * scale)));
        webView_->setY(static_cast<int>(std::lround(global.y * scale)));
    }
    if (snapshotImage_) snapshotImage_->setPosition(origin.x, origin.y);
}

void QuestionPanel::load() {
    // An empty data_, as clear() leaves it, makes a data redraw load nothing.
    if (!webView_ || data_.empty()) return;
    double w = snapshotImage_ ? snapshotImage_->width() : 0, h = snapshotImage_ ? snapshotImage_->height() : 0;
    // The page is told a size scaled by the density ratio, not the native view's size: a picture
    // 400 wide at ratio 1.5 sends width=300, while the view itself is 800 wide.
    if (isDense()) {
        w = std::ceil(w * ratioWidth_.value_or(1) / 2);
        h = std::ceil(h * ratioHeight_.value_or(1) / 2);
    }
    webView_->loadURL(data_ + "&width=" + std::to_string(static_cast<long>(w)) + "&height=" + std::to_string(static_cast<long>(h)));
    // The qualified call bypasses overrides of reset(), though loadAttempts() inside it is still
    // virtual.
    QuestionPanel::reset();
    startWatchdog();
}

// ---- Watchdog, readiness and failures ----------------------------------------------------------

void QuestionPanel::startWatchdog() {
    if (!loop_ || !watchdogCreated_) return;
    stopWatchdog();
    watchdog_ = loop_->setTimeout(delayMs_, [this] {
        // Zeroed first, so stopWatchdog() within fail() does not clear a timer that has already
        // fired.
        watchdog_ = 0;
        fail({TIMEOUT_ERROR, 0, {}});
    });
}

void QuestionPanel::stopWatchdog() {
    if (loop_ && watchdog_) loop_->clearTimeout(watchdog_);
    watchdog_ = 0;
}

void QuestionPanel::reset() {
    stopWatchdog();
    attemptsLeft_ = loadAttempts();
}

// A substring match: "Erro 500" and "Error" both count, "error" does not.
bool QuestionPanel::titleHasError() const { return webView_ && webView_->title().find("Erro") != std::string::npos; }

void QuestionPanel::onDeviceReady() {
    if (titleHasError()) {
        fail({ERROTITLE_ERROR, 0, {}});
        return;
    }
    reset();
    dispatchEventWith(ALL_LOADED_EVENT);
}

// A good title changes nothing here: only onDeviceReady() ends the wait, so the watchdog keeps
// running.
void QuestionPanel::onLoadComplete() {
    if (attemptsLeft_ > 0 && titleHasError()) fail({ERROTITLE_ERROR, 0, {}});
}

void QuestionPanel::onLoadError(platform::events::Event& e) {
    auto& err = static_cast<pw::WebViewErrorEvent&>(e);
    if (ignoresLoadError(err.errorID)) return;
    fail({std::string(err.className()), err.errorID, err.text});
}

// With three attempts, the first failure leaves 2 and a 30 s wait, the second leaves 1 and 45 s,
// and the third ends the load. At 0, further failures are ignored until reset() refills the count,
// so the error is raised once.
void QuestionPanel::fail(const QuestionFailure& failure) {
    if (attemptsLeft_ <= 0) return;
    --attemptsLeft_;
    stopWatchdog();
    if (attemptsLeft_ == 0) {
        if (webView_) webView_->stop();
        // Clears before dispatching, so listeners find data() already empty and must rely on the
        // event's data.
        clear();
        dispatchEventWith(failure.kind == ERROTITLE_ERROR ? TITLE_ERROR_EVENT : ERROR_EVENT, false, failure);
        return;
    }
    delayMs_ += timeoutDelta();
    retry();
    startWatchdog();
}

// Handles 301 and 307 with a target; other statuses pass through. A redirect takes no attempt: the
// page is stopped and blanked, and the owner gets the target address as event data.
void QuestionPanel::onResponseStatus(platform::events::Event& e) {
    auto& status = static_cast<pw::ResponseStatusEvent&>(e);
    if (status.status != HTTP_REDIRECT_301 && status.status != HTTP_REDIRECT_307) return;
    std::string location;
    for (const auto& [name, value] : status.headers)
        if (name == "Location") location = value;
    if (location.empty()) return;
    if (webView_) webView_->stop();
    clear();
    dispatchEventWith(REDIRECT_ERROR, false, location);
}

// ---- Verdict -----------------------------------------------------------------------------------

void QuestionPanel::confirm(bool isCorrect, Handler callback) {
    // With no page to answer, the callback runs before confirm() returns; otherwise it runs when
    // js_validate answers.
    if (!webView_) {
        if (callback) callback();
        return;
    }
    QuestionWebView::JSFunction answer;
    if (callback) answer = [callback](const std::vector<QuestionWebView::Value>&) { callback(); return QuestionWebView::Value(); };
    webView_->call("js_validate", std::move(answer), {isCorrect});
}

void QuestionPanel::cancel(Handler callback) {
    // Forgotten at once, without waiting for the page's answer.
    alternative_.clear();
    if (!webView_) {
        if (callback) callback();
        return;
    }
    QuestionWebView::JSFunction answer;
    if (callback) answer = [callback](const std::vector<QuestionWebView::Value>&) { callback(); return QuestionWebView::Value(); };
    webView_->call("js_cancel", std::move(answer));
}

// ---- Picture swap ------------------------------------------------------------------------------

void QuestionPanel::showSnapshot(Handler readyHandler) {
    if (webView_ && webView_->visible() && snapshotSub_.active()) {
        // A picture is on its way: this handler waits for the same one, after the earlier handler.
        if (readyHandler) {
            // Chains the handlers: after calls with A and then B, one picture runs A, then B.
            pending_ = [first = std::move(pending_), then = std::move(readyHandler)] {
                if (first) first();
                then();
            };
        }
    } else if (webView_ && webView_->visible()) {
        // Listener and handler are in place before the request, so even an immediate answer is
        // caught.
        snapshotSub_ = webView_->on(QuestionWebViewEvent::ON_GET_SNAPSHOT, [this](platform::events::Event&) { onSnapshotReady(); });
        pending_ = std::move(readyHandler);
        webView_->getSnapShot();
    } else if (readyHandler) {
        // The live page is not visible, so there is nothing to cover and the handler runs at once.
        readyHandler();
    }
}

void QuestionPanel::onSnapshotReady() {
    if (!webView_) return;
    showingPicture_ = true;
    // Ends the one-shot subscription, whose active state marks a picture on its way. The swap
    // itself waits for the next draw.
    snapshotSub_.reset();
    if (snapshotImage_) webView_->showSnapshotIn(*snapshotImage_);
    invalidate(INVALIDATION_FLAG_SNAPSHOT);
}

void QuestionPanel::showWebView() {
    showingPicture_ = false;
    invalidate(INVALIDATION_FLAG_SNAPSHOT);
}

void QuestionPanel::runPending() {
    // Emptied before the call, so a handler that calls showSnapshot() can queue a new one without
    // losing it.
    auto handler = std::exchange(pending_, nullptr);
    if (handler) handler();
}

void QuestionPanel::swap() {
    if (disposed_) return;
    // The live page returns only when no picture is wanted and no error alert is open.
    if (!showingPicture_ && !errorAlertOpen_) {
        if (webView_) webView_->setVisible(true);
        if (snapshotImage_) snapshotImage_->setVisible(false);
        runPending();
        return;
    }
    if (webView_) webView_->setVisible(false);
    // Runs with the native view already hidden but before the picture is made visible, all within
    // one draw.
    runPending();
    if (snapshotImage_) snapshotImage_->setVisible(true);
    if (errorAlertOpen_) {
        if (auto* st = stage()) {
            st->juggler().delayCall([this] {
                // The view is hidden by now, so showSnapshot() runs this handler directly and the
                // alert flag drops.
                if (errorAlertOpen_) showSnapshot([this] { errorAlertOpen_ = false; });
            }, 0.25, this);
        }
    }
}

void QuestionPanel::clear() {
    if (snapshotImage_) {
        // Replaces the old page's picture, so it cannot reappear.
        snapshotImage_->setTexture(plainTexture(1));
        snapshotImage_->setVisible(false);
    }
    showingPicture_ = true;
    if (webView_) {
        webView_->loadString("<hmtl></html>");
        webView_->setVisible(false);
    }
    clearContent();
    alternative_.clear();
    // Waiting snapshot handlers are dropped without being run.
    pending_ = nullptr;
    stopWatchdog();
}

void QuestionPanel::dispose() {
    disposed_ = true;
    data_.clear();
    alternative_.clear();
    // Listeners go before the web view, so its teardown cannot call back into the panel.
    subs_.clear();
    snapshotSub_.reset();
    if (webView_) webView_->dispose();
    webView_.reset();
    if (snapshotImage_) removeChild(*snapshotImage_, pd::Dispose::Yes);
    snapshotImage_ = nullptr;
    stopWatchdog();
    // Keeps startWatchdog() from arming a timer after disposal.
    watchdogCreated_ = false;
    pending_ = nullptr;
    BrevioControl::dispose();
}

}  // namespace vindel::apps::evaluation::panel
