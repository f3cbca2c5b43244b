/*
 * Counts down over a picture and then closes its own box. The end of the opening animation shows
 * the first number and arms a one-shot timer; each step lowers count_ and either arms the next
 * timer or goes to close(). timer_ is 0 whenever no step is pending, and both dispose() and the
 * destructor cancel a pending one.
 */
#include "app/view/popups/KhanPopup.h"

#include <algorithm>

#include "app/view/popups/PopupBox.h"

namespace vindel::view::popups {

KhanPopup::KhanPopup(platform::runtime::EventLoop* loop, Callback callback)
    : callback_(std::move(callback)), loop_(loop) {}
KhanPopup::~KhanPopup() { stopTimer(); }

void KhanPopup::setIcon(std::unique_ptr<platform::display::Image> icon) {
    if (icon_ && !pendingIcon_ && icon_->parent() == this) removeChild(*icon_, platform::display::Dispose::Yes);
    pendingIcon_ = std::move(icon);
    icon_ = pendingIcon_.get();
    invalidate(INVALIDATION_FLAG_SIZE);
}

void KhanPopup::initialize() {
    AbstractPopup::initialize();
    if (pendingIcon_) {
        pendingIcon_->setTouchable(false);
        addChild(std::move(pendingIcon_));
    }
    auto label = std::make_unique<platform::controls::Label>();
    label->addStyleName(LABEL_TIMER);
    label_ = &addChild(std::move(label));
}

void KhanPopup::draw() {
    if (!isInvalid(INVALIDATION_FLAG_SIZE) && !isInvalid(INVALIDATION_FLAG_LAYOUT)) return;
    const double w = std::max(minWidth(), actualWidth()), h = std::max(minHeight(), actualHeight());
    setSizeInternal(w, h, Invalidate::No);
    label_->setWidth(LABEL_WIDTH);
    label_->validate();
    double iconY = 0;
    if (icon_) {
        iconY = h / 2 - icon_->height() / 2 - paddingTop();
        icon_->setPosition((w - icon_->width()) / 2, iconY);
    }
    // iconY has the top padding taken off, so adding it back levels the label with a picture
    // centred in the full height: h 400, picture 200 and padding 10 put the picture at 90 and the
    // label at 100. Without a picture the label sits at the top padding.
    label_->setPosition(w - LABEL_WIDTH - paddingRight(), iconY + paddingTop());
}

void KhanPopup::onActivateTransitionEnd(platform::events::Event&) {
    label_->setText(std::to_string(count_));
    startTimer();
}

void KhanPopup::startTimer() {
    if (!loop_) return;
    platform::events::WeakRef<KhanPopup> self(this);
    timer_ = loop_->setTimeout(TIMER_TIMEOUT, [self] {
        if (auto* p = self.get()) p->onTimer();
    });
}

void KhanPopup::stopTimer() {
    if (loop_ && timer_) loop_->clearTimeout(timer_);
    timer_ = 0;
}

// With count_ starting at 2, the first step shows "1" after 1000 ms and the second reaches 0 and
// closes after 2000 ms.
void KhanPopup::onTimer() {
    timer_ = 0;
    --count_;
    if (count_ > 0) {
        label_->setText(std::to_string(count_));
        startTimer();
    } else {
        close();
    }
}

void KhanPopup::close() {
    stopTimer();
    setTouchable(false);
    platform::events::WeakRef<KhanPopup> self(this);
    Callback callback = callback_;  // the close below may already remove the box
    if (PopupBox* box = owner()) box->deactivate();
    if (callback) callback();
}

void KhanPopup::onDeactivateTransitionEnd(platform::events::Event&) { closeBox(); }

void KhanPopup::dispose() {
    stopTimer();
    AbstractPopup::dispose();
}

}  // namespace vindel::view::popups
