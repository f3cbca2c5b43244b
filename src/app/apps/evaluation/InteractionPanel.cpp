/*
 * Builds the two strips, feeds them points and progress, and moves them in and out of view.
 * Setters and activate() only mark the panel invalid; draw() later hands the data to the strips,
 * sizes them and places them. The show and hide methods act at once instead, with a tween when
 * there is a stage and a direct jump when there is none. The strips belong to the display
 * container, and the raw pointers to them are null before initialize() and after dispose().
 */
#include "app/apps/evaluation/InteractionPanel.h"

#include "app/apps/evaluation/AppEvaluationEvent.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Stage.h"

namespace vindel::apps::evaluation {

using platform::display::Transition;

InteractionPanel::InteractionPanel() = default;
InteractionPanel::~InteractionPanel() = default;

void InteractionPanel::setPoints(int points) {
    if (points == points_) return;
    points_ = points;
    invalidate(INVALIDATION_FLAG_DATA);
}

void InteractionPanel::setProgressData(std::shared_ptr<platform::controls::ListCollection> data) {
    // Pointers are compared, not contents: handing in the same list after changing it in place
    // does nothing here. forceDataInvalid() redraws the chart in that case.
    if (data == progressData_) return;
    progressData_ = std::move(data);
    invalidate(INVALIDATION_FLAG_DATA);
}

void InteractionPanel::initialize() {
    auto notification = std::make_unique<Notification>();
    if (notificationAreaFunction) notificationAreaFunction(*notification);
    notification_ = &addChild(std::move(notification));

    auto option = std::make_unique<Option>();
    if (optionAreaFunction) optionAreaFunction(*option);
    option->setVisible(false);
    option_ = &addChild(std::move(option));
    map_.addMap(*option_, AppEvaluationEvent::CONFIRM_EVENT, "confirm", [this](platform::events::Event& e) {
        forward(e);
    });
    map_.addMap(*option_, AppEvaluationEvent::CANCEL_EVENT, "cancel", [this](platform::events::Event& e) {
        // The slide starts before the event goes out, so listeners find the strip already
        // untouchable and on its way down.
        hideOptions();
        forward(e);
    });
    map_.addMap(*option_, AppEvaluationEvent::BACK_TO_MENU_EVENT, "back", [this](platform::events::Event& e) {
        // Locking first keeps a second tap from raising the event again.
        lock();
        forward(e);
    });
}

void InteractionPanel::forward(platform::events::Event& e) {
    // The strip is still dispatching e at this point, so a separate event is sent; it lives until
    // the dispatch below returns.
    auto copy = e.clone();  // the strip's event, raised again on the panel
    dispatchEvent(*copy);
}

void InteractionPanel::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    const bool data = isInvalid(INVALIDATION_FLAG_DATA), size = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool layoutFlag = isInvalid(INVALIDATION_FLAG_LAYOUT);
    // A full invalidation does not count as activation, so it never builds the strips' controls.
    const bool activate = !all && isInvalid(INVALIDATION_FLAG_APP_ACTIVATE);
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), Invalidate::No);
    if (activate) {
        notification_->activate();
        option_->activate();
    }
    // Data goes in after activation and before resize(), because the points strip measures its
    // labels when it is sized.
    if (data) {
        notification_->setPoints(std::to_string(points_));
        notification_->setProgressData(progressData_);
    }
    if (size || activate || data) resize();
    if (size || layoutFlag || activate) layout();
}

void InteractionPanel::resize() {
    const double innerW = actualWidth() - paddingLeft() - paddingRight();
    notification_->setSize(notification_->affectedByPadding ? innerW : actualWidth(), notificationExplicitHeight);
    option_->setSize(option_->affectedByPadding ? innerW : actualWidth(), optionExplicitHeight);
}

double InteractionPanel::notificationLaidOutY() const { return notification_->affectedByPadding ? paddingTop() : 0; }

void InteractionPanel::layout() {
    notification_->setPosition(notification_->affectedByPadding ? paddingLeft() : 0, notificationLaidOutY());
    // In a panel 600 high, a strip of 100 with a bottom padding of 10 lands at y 490, or at 500
    // when padding does not apply.
    if (option_->affectedByPadding)
        option_->setPosition(paddingLeft(), actualHeight() - option_->height() - paddingBottom());
    else
        option_->setPosition(0, actualHeight() - option_->height());
}

void InteractionPanel::lock() {
    if (notification_) notification_->setTouchable(false);
    if (option_) option_->setTouchable(false);
}

void InteractionPanel::unlock() {
    if (notification_) notification_->setTouchable(true);
    if (option_) option_->setTouchable(true);
}

void InteractionPanel::showOptions() {
    if (!option_ || option_->visible()) return;
    option_->setTouchable(false);
    option_->setY(actualHeight());
    option_->setVisible(true);
    // The state decides here, not affectedByPadding: with a panel of 600, a strip of 80 and a
    // padding of 10, the back button rests at 510 and the confirm pair at 520.
    const double target = option_->currentState == Option::STATE_RESUME
                              ? actualHeight() - (option_->height() + paddingBottom())
                              : actualHeight() - option_->height();
    auto* s = stage();
    if (!s) {
        option_->setY(target);
        option_->setTouchable(true);
        return;
    }
    s->juggler().tween(*option_, SLIDE_SECONDS, Transition::EaseOutBounce).animate("y", target).onComplete(
        [strip = option_->weakRef()] {
            if (auto* o = strip.get()) o->setTouchable(true);
        });
}

void InteractionPanel::hideOptions(bool animate) {
    if (!option_) return;
    auto* s = stage();
    if (!animate || !s) {
        // The direct way raises no HIDE_OPTION_COMPLETED_EVENT, so a caller must not wait for it.
        option_->setVisible(false);
        option_->setY(actualHeight());
        return;
    }
    // The strip stays visible until the tween ends, and showOptions() does nothing in that time.
    // Touch stays off afterwards until showOptions() or unlock() restores it.
    option_->setTouchable(false);
    s->juggler().tween(*option_, SLIDE_SECONDS, Transition::EaseOut).animate("y", actualHeight()).onComplete(
        [self = weakRef()] {
            auto* me = dynamic_cast<InteractionPanel*>(self.get());
            if (!me || !me->option_) return;
            me->option_->setVisible(false);
            me->dispatchEventWith(HIDE_OPTION_COMPLETED_EVENT);
        });
}

void InteractionPanel::setToResumeState() {
    if (option_) option_->setResumeState();
    if (notification_) notification_->setVisible(false);
}

void InteractionPanel::setToQuestionState(bool animate) {
    if (option_) option_->setConfirmState();
    if (!notification_) return;
    if (animate) {
        showNotifications();
    } else {
        notification_->setVisible(true);
        notification_->setY(notificationLaidOutY());
    }
}

void InteractionPanel::showNotifications() {
    // Only a hidden strip slides in; setToResumeState() is what hides it.
    if (!notification_ || notification_->visible()) return;
    notification_->setVisible(true);
    notification_->setY(-notification_->height());
    if (auto* s = stage())
        s->juggler().tween(*notification_, SLIDE_SECONDS, Transition::EaseOut).animate("y", notificationLaidOutY());
    else
        notification_->setY(notificationLaidOutY());
}

void InteractionPanel::forceDataInvalid() {
    if (notification_) notification_->forceDataInvalid();
}

platform::display::DisplayObject* InteractionPanel::hitTest(platform::display::Point local) {
    if (!visible() || !touchable()) return nullptr;
    return DisplayObjectContainer::hitTest(local);
}

void InteractionPanel::dispose() {
    // The mappings go while the strip still exists. Clearing the pointers then turns later calls
    // such as lock() into no-ops.
    map_.removeAllMappedEvents();
    notificationAreaFunction = nullptr;
    optionAreaFunction = nullptr;
    progressData_.reset();
    notification_ = nullptr;
    option_ = nullptr;
    BrevioControl::dispose();
}

}  // namespace vindel::apps::evaluation
