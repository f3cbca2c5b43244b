/*
 * Hosts one panel over a veil and animates both in and out. The first draw sizes the panel to the
 * room, puts its pivot at its centre, places it and only then starts the opening. Both animations
 * send an init event, run two tweens on the stage's juggler and send the end event when the
 * panel's tween completes; with no stage, panel or veil the end event follows at once. Handlers
 * may destroy the box during an event, so weak references guard what comes after the init events
 * and in the tween callbacks.
 */
#include "app/view/popups/PopupBox.h"

#include <algorithm>

#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/view/popups/AbstractPopup.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace vindel::view::popups {

using control::event::AppEvent;
using platform::display::Transition;

PopupBox::PopupBox() = default;
PopupBox::~PopupBox() = default;

// The panel waits in pendingPanel_ until initialize() makes it a child; panel_ points at it in
// both phases. Replacing a panel that is already a child disposes the old one.
void PopupBox::setPanel(std::unique_ptr<brevio::core::BrevioControl> panel) {
    if (panel_ && !pendingPanel_ && panel_->parent() == this) removeChild(*panel_, platform::display::Dispose::Yes);
    pendingPanel_ = std::move(panel);
    panel_ = pendingPanel_.get();
}

void PopupBox::initialize() {
    auto veil = std::make_unique<platform::display::Quad>(64, 64, 0x000000);
    veil->setAlpha(0);
    veil_ = &addChildAt(std::move(veil), 0);
    if (!panel_)
        throw control::error::AppsError("Propriedade [panel] do PanelPopup deve estar setada!", 10);
    // The owner is set before the panel is added, so the popup can already reach its box when it
    // joins the display tree.
    if (auto* popup = dynamic_cast<AbstractPopup*>(panel_)) popup->setOwner(this);
    if (pendingPanel_) addChild(std::move(pendingPanel_));
}

void PopupBox::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE);
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), Invalidate::No);
    if (size) resizeContent();
    if (size || isInvalid(INVALIDATION_FLAG_LAYOUT)) layoutContent();
    // Last on purpose: the scaling needs the pivot and position set above, and a handler of the
    // init event may destroy the box, so no member may be touched after this call.
    if (all) activate();
}

void PopupBox::resizeContent() {
    const double w = actualWidth(), h = actualHeight();
    if (veil_) veil_->setSize(w, h);
    if (!panel_) return;
    const double roomW = std::max(0.0, w - paddingLeft() - paddingRight());
    const double roomH = std::max(0.0, h - paddingTop() - paddingBottom());
    // Validated first so that its actual size is current. A panel that fits keeps its size; a
    // larger one is cut to the room and validated again, as it may settle on another size: a
    // MessagePopup goes back to its content height and can stay taller than the room.
    panel_->validate();
    if (panel_->actualWidth() > roomW || panel_->actualHeight() > roomH) {
        panel_->setSize(std::min(panel_->actualWidth(), roomW), std::min(panel_->actualHeight(), roomH));
        panel_->validate();
    }
    panel_->setPivot(panel_->actualWidth() / 2, panel_->actualHeight() / 2);
}

void PopupBox::layoutContent() {
    if (veil_) veil_->setPosition((actualWidth() - veil_->width()) / 2, (actualHeight() - veil_->height()) / 2);
    // The position refers to the pivot, so the box centre centres the panel: a box 1000 wide and a
    // panel of 400 with pivot 200 put its left edge at 300. The pivot from resizeContent() must
    // therefore match the current size.
    if (panel_) panel_->setPosition(actualWidth() / 2, actualHeight() / 2);
}

// Run before each new animation, so that closing a box that is still opening does not leave two
// tweens pulling the same scale and alpha in opposite directions.
void PopupBox::stopTweens() {
    auto* s = stage();
    if (!s) return;
    if (veil_) s->juggler().removeTweens(veil_);
    if (panel_) s->juggler().removeTweens(panel_);
}

void PopupBox::activate() {
    platform::events::WeakRef<PopupBox> self(this);
    dispatchEventWith(AppEvent::ACTIVATE_TRANSITION_INIT);
    if (!self) return;
    auto* s = stage();
    if (!panel_ || !veil_ || !s) {
        onActivated();
        return;
    }
    stopTweens();
    veil_->setAlpha(0);
    panel_->setScale(0.01);
    auto& juggler = s->juggler();
    juggler.tween(*veil_, animationDuraction, Transition::EaseOut).fadeTo(VEIL_ALPHA);
    juggler.tween(*panel_, animationDuraction, Transition::EaseOut).scaleTo(1).onComplete([self] {
        if (auto* box = self.get()) box->onActivated();
    });
}

void PopupBox::onActivated() { dispatchEventWith(AppEvent::ACTIVATE_TRANSITION_END); }

// May finish before it returns: without a stage the end event goes out here, and the popup's
// handler can remove the box. A caller must hold a weak reference or copy what it needs
// beforehand.
void PopupBox::deactivate() {
    platform::events::WeakRef<PopupBox> self(this);
    dispatchEventWith(AppEvent::DEACTIVATE_TRANSITION_INIT);
    if (!self) return;
    auto* s = stage();
    if (!panel_ || !veil_ || !s) {
        onDeactivated();
        return;
    }
    stopTweens();
    auto& juggler = s->juggler();
    juggler.tween(*veil_, animationDuraction, Transition::EaseOut).fadeTo(0);
    juggler.tween(*panel_, animationDuraction, Transition::EaseOut).scaleTo(0).onComplete([self] {
        if (auto* box = self.get()) box->onDeactivated();
    });
}

void PopupBox::onDeactivated() { dispatchEventWith(AppEvent::DEACTIVATE_TRANSITION_END); }

void PopupBox::dispose() {
    // Comes before the base dispose, while the veil and the panel still exist to be looked up in
    // the juggler. The raw pointers are cleared afterwards, and a panel that never became a child
    // is freed through pendingPanel_.
    stopTweens();
    BrevioControl::dispose();
    panel_ = nullptr;
    pendingPanel_.reset();
    veil_ = nullptr;
}

PopupBox& openPopup(platform::display::Stage& stage, std::unique_ptr<brevio::core::BrevioControl> popup,
                    double animationDuraction) {
    auto box = std::make_unique<PopupBox>();
    box->setSize(stage.stageWidth(), stage.stageHeight());
    // The panel and the duration are set before the box is added, because initialize() throws
    // without a panel and the first draw starts the opening with that duration.
    box->setPanel(std::move(popup));
    box->animationDuraction = animationDuraction;
    return platform::controls::PopUpManager::forStage(stage).addPopUp(std::move(box));
}

bool popupTakesBackKey(platform::display::Stage& stage) {
    auto* top = platform::controls::PopUpManager::forStage(stage).topPopUp(
        [](const platform::display::DisplayObject& p) { return dynamic_cast<const platform::controls::Callout*>(&p) != nullptr; });
    if (auto* callout = dynamic_cast<platform::controls::Callout*>(top)) {
        callout->close();
        return true;
    }
    auto* box = dynamic_cast<PopupBox*>(top);
    if (!box) return false;
    auto* popup = dynamic_cast<AbstractPopup*>(box->panel());
    if (auto* button = popup ? popup->backButton() : nullptr; button && popup->touchable() && button->isEnabled())
        button->dispatchEventWith(platform::controls::ControlEvents::TRIGGERED, true);  // as a press would
    // The key counts as taken even when nothing was pressed, for instance while the popup is
    // untouchable because it is closing, so a repeated back key does not fall through to the
    // screen below.
    return true;
}

}  // namespace vindel::view::popups
