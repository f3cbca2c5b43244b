#pragma once
// One posable instance of a SkeletonData: the current bone and slot poses, the chosen skin, the
// world transforms and the textured quads to draw.
//
// Call updateWorldTransform() after changing the pose (AnimationState::apply does not), then read
// quads() or bounds(). Coordinates are the skeleton's own space (y down); whoever shows it adds
// its own transform, e.g. an x scale of -1 to mirror it.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/Geometry.h"
#include "platform/skeleton/SkeletonData.h"

namespace vindel::platform::skeleton {

struct Bone {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local pose
    Affine world;                                                // valid after updateWorldTransform()
};

struct Slot {
    Color color;
    std::string attachment;  // current attachment name; empty = none
};

struct SkeletonVertex {
    float x = 0, y = 0, u = 0, v = 0;
    Color color;
    friend bool operator==(const SkeletonVertex&, const SkeletonVertex&) = default;
};

// Corners in order top-left, top-right, bottom-right, bottom-left of the region.
struct SkeletonQuad {
    const AtlasRegion* region = nullptr;
    std::array<SkeletonVertex, 4> vertices;
    friend bool operator==(const SkeletonQuad&, const SkeletonQuad&) = default;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // Answers false, keeping the current skin, when there is no skin of that name.
    bool setSkin(std::string_view name);
    const Skin* skin() const { return skin_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);

    // The attachment a slot shows: looked up in the current skin, then in the "default" skin.
    const RegionAttachment* attachment(int slot) const;

    Color color;  // multiplies every slot colour

    void updateWorldTransform();
    // Quads of the visible attachments, back to front. Valid until the next updateWorldTransform().
    const std::vector<SkeletonQuad>& quads() const { return quads_; }
    // The box around every visible attachment (empty when none), optionally under a transform.
    Bounds bounds(const Affine& transform = {}) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
    std::vector<SkeletonQuad> quads_;
};

}  // namespace vindel::platform::skeleton
