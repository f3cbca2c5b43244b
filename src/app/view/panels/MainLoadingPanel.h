#pragma once
// The start-up loading animation over the splash: "load_intro", then "load_loop" for as long as
// start-up lasts, then "load_out" on request, after which completeAnimationHandler runs once.
// A plain sprite (never styled by the theme), drawn without blending; it animates from the moment
// it is on a stage, on the stage's frame clock.

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::platform::display {
class AssetManager;
class DelayedCall;
}

namespace vindel::view::panels {

class MainLoadingPanel : public platform::display::DisplayObjectContainer {
public:
    // Builds the loading skeleton from the loading animation's own image, atlas and skeleton file.
    MainLoadingPanel(const platform::display::AssetManager& assets, const std::filesystem::path& assetsDir);
    // From ready skeleton data (tests, or a caller that read it already).
    explicit MainLoadingPanel(std::shared_ptr<const platform::skeleton::SkeletonData> data);
    ~MainLoadingPanel() override;

    std::function<void()> completeAnimationHandler;

    void playFinishLoadingAnimation();
    platform::skeleton::SkeletonAnimation* skeleton() const { return skeleton_; }
    bool isAnimating() const;

    void dispose() override;

private:
    void build(std::shared_ptr<const platform::skeleton::SkeletonData> data);
    void putOnClock();

    platform::skeleton::SkeletonAnimation* skeleton_ = nullptr;
    platform::events::Subscription addedSub_;
    std::shared_ptr<platform::display::DelayedCall> finish_;
};

}  // namespace vindel::view::panels
