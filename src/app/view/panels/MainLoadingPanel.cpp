/*
 * Plays a skeleton animation in three stages on the stage's juggler. Both constructors end in
 * build(), which queues the intro and the loop and waits for the panel to reach a stage.
 * playFinishLoadingAnimation() switches to the closing animation and schedules the completion
 * handler after its duration.
 */
#include "app/view/panels/MainLoadingPanel.h"

#include "app/base/Trace.h"
#include "app/theme/resources/Animations.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"

namespace vindel::view::panels {

using theme::resources::Animations;

MainLoadingPanel::MainLoadingPanel(const platform::display::AssetManager& assets, const std::filesystem::path& assetsDir) {
    auto read = Animations::read(assets, assetsDir, Animations::LoadXml, Animations::LoadJson, "");
    if (!read) control::util::trace("[MainLoadingPanel]", read.error);
    build(read.data);
}

MainLoadingPanel::MainLoadingPanel(std::shared_ptr<const platform::skeleton::SkeletonData> data) { build(std::move(data)); }

MainLoadingPanel::~MainLoadingPanel() {
    if (finish_) finish_->cancel();
}

void MainLoadingPanel::build(std::shared_ptr<const platform::skeleton::SkeletonData> data) {
    setTouchable(false);
    // Blended: the skeleton's pieces are turned and overlap, and their transparent corners would
    // otherwise be drawn as boxes over the sky and over each other.
    if (!data) return;
    auto skeleton = std::make_unique<platform::skeleton::SkeletonAnimation>(std::move(data));
    skeleton->state().setAnimation(0, "load_intro", platform::skeleton::Loop::Once);
    // Queued on the same track, so the loop takes over when the intro has played through.
    skeleton->state().addAnimation(0, "load_loop", platform::skeleton::Loop::Forever, 0);
    skeleton_ = &addChild(std::move(skeleton));
    // The engine's clock is the stage's: the animation starts as soon as the panel is on one.
    addedSub_ = on(platform::display::DisplayEvents::ADDED_TO_STAGE, [this](platform::events::Event& e) {
        if (e.target() == this) putOnClock();
    });
}

void MainLoadingPanel::putOnClock() {
    auto* s = stage();
    // The check keeps the skeleton from being added twice when the panel is put on a stage again.
    if (skeleton_ && s && !s->juggler().contains(skeleton_)) s->juggler().add(*skeleton_);
}

bool MainLoadingPanel::isAnimating() const {
    auto* s = stage();
    return skeleton_ && s && s->juggler().contains(skeleton_);
}

void MainLoadingPanel::playFinishLoadingAnimation() {
    if (!skeleton_) return;
    skeleton_->state().setAnimation(0, "load_out", platform::skeleton::Loop::Forever);
    const auto* out = skeleton_->data().findAnimation("load_out");
    const double duration = out ? out->duration : 0;
    // The delayed call uses this copy, so replacing completeAnimationHandler afterwards does not
    // affect a finish already requested.
    auto handler = completeAnimationHandler;  // taken now
    auto* s = stage();
    // Without a stage there is no juggler to wait on, so the handler runs at once.
    if (!s) {
        if (handler) handler();
        return;
    }
    // A repeated request replaces the pending call, so the handler does not run once for each
    // request.
    if (finish_) finish_->cancel();
    finish_ = s->juggler().delayCall([handler] { if (handler) handler(); }, duration, this);
}

void MainLoadingPanel::dispose() {
    // The juggler is reached through the stage and holds the skeleton, so this comes before the
    // base dispose, which takes the children down.
    if (auto* s = stage(); s && skeleton_) s->juggler().remove(skeleton_);
    if (finish_) {
        finish_->cancel();
        finish_.reset();
    }
    addedSub_ = {};
    DisplayObjectContainer::dispose();
    skeleton_ = nullptr;
}

}  // namespace vindel::view::panels
