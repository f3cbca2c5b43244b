#pragma once
// The busy overlay: a black veil over the whole stage that takes every touch, with a skeletal
// animation in its centre that plays "intro", then "loop" until deactivate(), then "out".
// One instance serves all mediators; `blocked` only tells the hosts to leave it alone.
//
// Each deactivate() schedules its own completion after the duration of "out" on the frame clock
// (stop the animation, call the handler). A later activate() does not cancel it; the completion
// then leaves the animation running, since the panel is active again.

#include <functional>
#include <memory>

#include "app/brevio/core/BrevioControl.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::platform::display {
class Quad;
}

namespace vindel::view::panels {

class BusyPanel : public brevio::core::BrevioControl {
public:
    static constexpr double VEIL_ALPHA = 0.6;

    ~BusyPanel() override;

    bool active() const { return active_; }
    bool blocked() const { return blocked_; }
    // The busy skeleton ("intro", "loop", "out"), set by the theme.
    std::shared_ptr<const platform::skeleton::SkeletonData> animationData;

    void activate();
    void deactivate(std::function<void()> handler = {});
    void block() { blocked_ = true; }
    void unblock() { blocked_ = false; }

    platform::skeleton::SkeletonAnimation* animation() const { return animation_; }
    platform::display::Quad* veil() const { return veil_; }
    bool isAnimating() const;  // on the frame clock

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void setOnClock(bool on);

    bool active_ = false;
    bool blocked_ = false;
    platform::display::Quad* veil_ = nullptr;
    platform::skeleton::SkeletonAnimation* animation_ = nullptr;
};

}  // namespace vindel::view::panels
