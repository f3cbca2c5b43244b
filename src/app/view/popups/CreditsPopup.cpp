/*
 * Shows a web page over a background with a close button, and traces when loading fails or takes
 * too long. The first full pass creates the web view, and each data pass restarts the watchdog and
 * the load; size and layout follow from the background. Closing hides the page first, then
 * deactivates the box, whose transition end removes it.
 */
#include "app/view/popups/CreditsPopup.h"

#include <algorithm>

#include "app/base/Trace.h"
#include "app/base/EventPayload.h"
#include "app/model/Constants.h"
#include "app/view/popups/PopupBox.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Stage.h"

namespace vindel::view::popups {

CreditsPopup::~CreditsPopup() { stopWatchdog(); }

void CreditsPopup::setBackground(std::unique_ptr<platform::display::DisplayObject> background) {
    // Only a background already handed to the child list has to be removed here; one still pending
    // is freed by the assignment below.
    if (background_ && !pendingBackground_ && background_->parent() == this)
        removeChild(*background_, platform::display::Dispose::Yes);
    pendingBackground_ = std::move(background);
    // background_ never owns: it points at the object before and after it moves into the child
    // list.
    background_ = pendingBackground_.get();
    invalidate(INVALIDATION_FLAG_SIZE);
}

void CreditsPopup::initialize() {
    AbstractPopup::initialize();
    if (pendingBackground_) {
        pendingBackground_->setTouchable(false);
        addChildAt(std::move(pendingBackground_), 0);
    }
    auto button = std::make_unique<platform::controls::Button>();
    button->addStyleName(BTN_CLOSE_POP);
    btnClose_ = &addChild(std::move(button));
    closeSub_ = btnClose_->on(platform::controls::ControlEvents::TRIGGERED, [this](platform::events::Event&) {
        setTouchable(false);
        if (webView_) webView_->hidePage();
        auto* s = stage();
        // The delayed call may come after the popup is gone, so it holds a weak reference and then
        // does nothing.
        platform::events::WeakRef<CreditsPopup> self(this);
        auto close = [self] {
            if (auto* p = self.get())
                if (PopupBox* box = p->owner()) box->deactivate();
        };
        if (s) s->juggler().delayCall(close, CLOSE_DELAY);
        else close();
    });
}

void CreditsPopup::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL), data = isInvalid(INVALIDATION_FLAG_DATA);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE), state = isInvalid(INVALIDATION_FLAG_STATE);
    if (all && !webView_) {
        webView_ = &addChild(std::make_unique<WebView>(loop_));
        completeSub_ = webView_->on(WebView::COMPLETE, [this](platform::events::Event&) { stopWatchdog(); });
        errorSub_ = webView_->on(WebView::ERROR, [](platform::events::Event& e) {
            const auto* reason = mediator::payloadAs<std::string>(e.data);
            control::util::trace("[CreditsPopup] load error:", reason ? *reason : std::string());
        });
    }
    if (data && webView_) {
        // The watchdog starts first so that a load that completes at once stops it.
        stopWatchdog();
        if (loop_) {
            platform::events::WeakRef<CreditsPopup> self(this);
            watchdog_ = loop_->setTimeout(LOAD_TIMEOUT, [self] {
                if (auto* p = self.get()) {
                    // The timer has fired, so its id is cleared to keep stopWatchdog from
                    // cancelling it later. A timeout is only traced; the popup stays open.
                    p->watchdog_ = 0;
                    control::util::trace("[CreditsPopup] load timed out");
                }
            });
        }
        webView_->loadURL(model::Constants::POPUP_CREDITS_URL);
        webView_->validate();
    }
    const double w = std::max(minWidth(), actualWidth()), h = std::max(minHeight(), actualHeight());
    if (size || state || data) {
        if (background_) {
            background_->setWidth(w);
            background_->setHeight(h);
        }
        btnClose_->validate();
        // Leaves a rim of background around the page: 1000 x 600 gives a page of 970 x 570.
        if (webView_ && background_) webView_->setSize(background_->width() * 0.97, background_->height() * 0.95);
        setSizeInternal(w, h, Invalidate::No);
    }
    if (size || state || data || isInvalid(INVALIDATION_FLAG_LAYOUT)) {
        const double bw = btnClose_->actualWidth(), bh = btnClose_->actualHeight();
        btnClose_->setPosition(w - paddingRight() - 1.25 * bw, -21);
        if (background_) {
            // The 1.25 * bw cancels the button's own offset, so the background's right edge lies
            // at w - paddingRight. With w 1000, no padding and a button of 40 the button is at 950
            // and a background of 1000 at 0. Its top is 0.71 of the button's height below the
            // button's top.
            background_->setPosition(btnClose_->x() - background_->width() + 1.25 * bw, btnClose_->y() + 0.71 * bh);
            if (webView_) {
                // Validated first, because centring needs the actual size.
                webView_->validate();
                webView_->setPosition(background_->x() + (background_->width() - webView_->actualWidth()) / 2,
                                      background_->y() + (background_->height() - webView_->actualHeight()) / 2);
            }
        }
    }
}

// Can be called repeatedly: the id is 0 when no timer runs. Loading, completion, dispose and the
// destructor all use it.
void CreditsPopup::stopWatchdog() {
    if (loop_ && watchdog_) loop_->clearTimeout(watchdog_);
    watchdog_ = 0;
}

void CreditsPopup::onDeactivateTransitionEnd(platform::events::Event&) { closeBox(); }

void CreditsPopup::dispose() {
    stopWatchdog();
    AbstractPopup::dispose();
}

}  // namespace vindel::view::popups
