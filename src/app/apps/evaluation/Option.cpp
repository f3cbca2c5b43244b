/*
 * Shows either the confirm and cancel pair or the back button, and turns their taps into session
 * events raised on the strip. The background is the measure for everything: the buttons are
 * centred or right-aligned on its width and height. activate() creates the buttons hidden; a state
 * setter then shows, places and connects them. setSize() repeats the current state's setter, so
 * both ways share one layout.
 */
#include "app/apps/evaluation/Option.h"

#include "app/apps/evaluation/AppEvaluationEvent.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Quad.h"

namespace vindel::apps::evaluation {

using platform::controls::Button;

Option::Option() {
    addEventListener(platform::display::DisplayEvents::ADDED_TO_STAGE, [this](platform::events::Event& e) {
        if (e.target() == this) onAddedToStage();
    });
}

Option::~Option() = default;

void Option::setBackground(std::unique_ptr<platform::display::DisplayObject> background) {
    // Only a background already in the tree is removed and disposed here; one still waiting is
    // destroyed by the assignment below.
    if (background_ && background_->parent() == this) removeChild(*background_, platform::display::Dispose::Yes);
    pendingBackground_ = std::move(background);
    background_ = pendingBackground_.get();
}

void Option::onAddedToStage() {
    if (!background_) {
        auto quad = std::make_unique<platform::display::Quad>(8, 8, 0x000000);
        quad->setAlpha(0.5);
        pendingBackground_ = std::move(quad);
        background_ = pendingBackground_.get();
    }
    // Index 0 keeps the background behind the buttons, even if they were added first.
    if (pendingBackground_) addChildAt(std::move(pendingBackground_), 0);
}

Button& Option::makeButton(const std::string& styleName) {
    auto b = std::make_unique<Button>();
    b->addStyleName(styleName);
    b->setVisible(false);
    return addChild(std::move(b));
}

void Option::activate() {
    if (!confirm_) confirm_ = &makeButton(BUTTON_OK_NAME);
    if (!cancel_) cancel_ = &makeButton(BUTTON_CANCEL_NAME);
    if (!back_) back_ = &makeButton(BUTTON_BACK_NAME);
    // From now on setSize() also lays out the buttons; before, it sizes the background only.
    active_ = true;
}

void Option::listen(Button& button, platform::events::Subscription& sub, const std::string& type) {
    // Exactly one tap listener per button, whatever the number of state changes.
    sub = button.on(platform::controls::ControlEvents::TRIGGERED, [this, type](platform::events::Event&) {
        // The type was captured by value, because the handler outlives the call that set it.
        dispatchEvent(AppEvaluationEvent(type));
    });
}

double Option::stripWidth() const { return background_ ? background_->width() : 0; }

void Option::setConfirmState() {
    // Recorded even when the buttons do not exist yet, so that setSize() can finish the job after
    // activate().
    currentState = STATE_CONFIRM;
    if (background_) background_->setVisible(true);
    if (back_) back_->setVisible(false);
    if (!confirm_ || !cancel_) return;
    confirm_->setVisible(true);
    cancel_->setVisible(true);
    // The widths are read just below, so both buttons must be up to date first.
    confirm_->validate();
    cancel_->validate();
    const double total = confirm_->width() + cancel_->width() + gapConfirm;
    // With a strip of 400, buttons of 100 and 120 and a gap of 10, the total is 230: confirm
    // stands at 85 and cancel at 195.
    const double x = (stripWidth() - total) / 2;
    const double bgY = background_ ? background_->y() : 0, bgH = background_ ? background_->height() : 0;
    confirm_->setPosition(x, bgY + (bgH - confirm_->height()) / 2);
    cancel_->setPosition(x + confirm_->width() + gapConfirm, bgY + (bgH - cancel_->height()) / 2);
    listen(*confirm_, confirmSub_, AppEvaluationEvent::CONFIRM_EVENT);
    listen(*cancel_, cancelSub_, AppEvaluationEvent::CANCEL_EVENT);
}

void Option::setResumeState() {
    currentState = STATE_RESUME;
    // Hidden, but its position and size still place the back button.
    if (background_) background_->setVisible(false);
    if (confirm_) confirm_->setVisible(false);
    if (cancel_) cancel_->setVisible(false);
    if (!back_) return;
    back_->setVisible(true);
    back_->validate();
    const double bgY = background_ ? background_->y() : 0, bgH = background_ ? background_->height() : 0;
    back_->setPosition(stripWidth() - back_->width() - paddingLeft, bgY + (bgH - back_->height()) / 2);
    listen(*back_, backSub_, AppEvaluationEvent::BACK_TO_MENU_EVENT);
}

void Option::setSize(double w, double h) {
    if (!background_) return;
    background_->setWidth(w);
    background_->setHeight(h);
    // The strip's height is read after the background has its new one, and the background is
    // aligned to the bottom of it. The buttons follow, as they are placed from the background's y.
    background_->setY(height() - h);
    if (!active_) return;
    if (currentState == STATE_RESUME) setResumeState();
    else setConfirmState();
}

void Option::dispose() {
    // The subscriptions end before the container disposes of the buttons they listen to.
    confirmSub_ = {};
    cancelSub_ = {};
    backSub_ = {};
    confirm_ = cancel_ = back_ = nullptr;
    background_ = nullptr;
    pendingBackground_.reset();
    DisplayObjectContainer::dispose();
}

}  // namespace vindel::apps::evaluation
