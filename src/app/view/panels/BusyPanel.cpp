/*
 * Covers the stage with a veil and runs the busy animation by putting it on the stage's juggler
 * and taking it off again. The active flag changes at once, while the clock is left only when the
 * closing animation's time is up. Without animation data the panel is just the veil, and handlers
 * are still called.
 */
#include "app/view/panels/BusyPanel.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace vindel::view::panels {

BusyPanel::~BusyPanel() = default;

void BusyPanel::initialize() {
    auto veil = std::make_unique<platform::display::Quad>(8, 8, 0x000000);
    veil->setAlpha(VEIL_ALPHA);
    veil_ = &addChild(std::move(veil));
    if (animationData) {
        auto anim = std::make_unique<platform::skeleton::SkeletonAnimation>(animationData);
        anim->setTouchable(false);
        animation_ = &addChild(std::move(anim));
    }
}

void BusyPanel::draw() {
    if (!isInvalid(INVALIDATION_FLAG_SIZE) && !isInvalid(INVALIDATION_FLAG_LAYOUT)) return;
    auto* s = stage();
    // Sized from the stage, not from the parent; the panel's own size serves only while it is off
    // stage.
    const double w = s ? s->stageWidth() : actualWidth(), h = s ? s->stageHeight() : actualHeight();
    veil_->setSize(w, h);
    if (animation_) animation_->setPosition(w / 2, h / 2);
    setSizeInternal(w, h, Invalidate::No);
}

bool BusyPanel::isAnimating() const {
    auto* s = stage();
    return animation_ && s && s->juggler().contains(animation_);
}

void BusyPanel::setOnClock(bool on) {
    auto* s = stage();
    if (!animation_ || !s) return;
    auto& juggler = s->juggler();
    // The check keeps a repeated activation from adding the animation a second time.
    if (on && !juggler.contains(animation_)) juggler.add(*animation_);
    if (!on) juggler.remove(animation_);
}

void BusyPanel::activate() {
    active_ = true;
    if (!animation_) return;
    animation_->state().setAnimation(0, "intro", platform::skeleton::Loop::Once);
    animation_->state().addAnimation(0, "loop", platform::skeleton::Loop::Forever, 0);
    setOnClock(true);
}

void BusyPanel::deactivate(std::function<void()> handler) {
    active_ = false;
    auto* s = stage();
    double duration = 0;
    if (animation_) {
        animation_->state().setAnimation(0, "out", platform::skeleton::Loop::Forever);
        // Stays 0 when the skeleton has no "out", so the completion is then scheduled without a
        // wait.
        if (auto* out = animation_->data().findAnimation("out")) duration = out->duration;
    }
    platform::events::WeakRef<BusyPanel> self(this);
    auto complete = [self, handler = std::move(handler)] {
        auto* p = self.get();
        // A show that came in meanwhile keeps its animation running.
        if (p && !p->active_) p->setOnClock(false);
        // Called even if the panel has been destroyed or activated again meanwhile; only the
        // stopping of the animation depends on the panel's state.
        if (handler) handler();
    };
    if (s) s->juggler().delayCall(complete, duration);
    else complete();
}

void BusyPanel::dispose() {
    // Comes first because it needs the stage and the animation, which the panel owns as a child;
    // the juggler must not keep a pointer to it.
    setOnClock(false);
    BrevioControl::dispose();
}

}  // namespace vindel::view::panels
