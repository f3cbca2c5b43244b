#pragma once
// A skeleton on the display tree: a Skeleton posed by its AnimationState, drawn as textured quads.
//
// It moves only while on a frame clock (juggler.add(animation)); off the clock it keeps its pose.
// Its bounds (and so its touch area) are the box around the visible attachments of the current
// pose; a negative x scale mirrors it like any display object.
//
// Besides the state's own listeners, the notices go out as events of this object, with the
// animation's name as data: ANIMATION_START, ANIMATION_COMPLETE, ANIMATION_END. A handler may
// remove and destroy the object; the rest of that frame's work is then skipped.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextureAtlas.h"
#include "platform/events/Subscription.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"

namespace vindel::platform::skeleton {

// Regions by name from an atlas; each region's texture is the display::Texture of that name.
RegionResolver atlasRegions(std::shared_ptr<const display::TextureAtlas> atlas);

class SkeletonAnimation : public display::DisplayObject, public display::Animatable {
public:
    static constexpr const char* ANIMATION_START = "animationStart";
    static constexpr const char* ANIMATION_COMPLETE = "animationComplete";
    static constexpr const char* ANIMATION_END = "animationEnd";

    // Reads a skeleton file with its attachments taken from atlas.
    static SkeletonReadResult readData(std::string_view json, std::shared_ptr<const display::TextureAtlas> atlas,
                                       float scale = 1);

    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);
    ~SkeletonAnimation() override;

    Skeleton& skeleton() { return skeleton_; }
    AnimationState& state() { return state_; }
    const SkeletonData& data() const { return skeleton_.data(); }

    // Poses the skeleton from the state now (what each frame does after advancing).
    void refreshPose();

    void advanceTime(double seconds) override;
    void render(display::Painter& painter, double parentAlpha) override;
    display::Rectangle localBounds() const override;

protected:
    display::Rectangle boundsUnder(const display::Matrix& toTarget) const override;

private:
    Skeleton skeleton_;
    AnimationState state_;
    events::Subscription notices_;
    std::vector<SkeletonQuad> posed_;  // the quads before the last refreshPose()
};

}  // namespace vindel::platform::skeleton
