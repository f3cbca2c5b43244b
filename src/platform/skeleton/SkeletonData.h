#pragma once
// The shared, immutable description of one skeleton: bones, slots, skins and animations, as read
// from a skeleton file (see SkeletonJson.h for the file format). One SkeletonData is shared by
// every Skeleton instance made from it (shared_ptr<const>).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Geometry.h"

namespace vindel::platform::skeleton {

// A rectangle of a texture page. `texture` is the page, type-erased so this library needs no
// display types; whoever resolves regions decides what it points to.
struct AtlasRegion {
    std::shared_ptr<const void> texture;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // texture coordinates of the top-left and bottom-right corners
    float width = 0, height = 0;           // pixel size of the region
};

// A textured rectangle centred on (x, y) in its bone's space.
struct RegionAttachment {
    std::string name;        // the name slots and attachment keys use
    std::string regionName;  // the atlas region it shows
    AtlasRegion region;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color color;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone, always lower than this bone's index; -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    std::string attachment;  // set-up attachment name; empty = none
};

// Attachments by (slot index, attachment name).
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void add(int slot, RegionAttachment attachment);
    const RegionAttachment* find(int slot, std::string_view attachmentName) const;
    std::size_t size() const { return attachments_.size(); }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, RegionAttachment> attachments_;
};

class SkeletonData {
public:
    std::vector<BoneData> bones;  // parents before children
    std::vector<SlotData> slots;  // in draw order, back to front
    std::vector<Skin> skins;      // "default" (if present) is searched after the instance's skin
    std::vector<Animation> animations;

    int findBone(std::string_view name) const;  // -1 when absent
    int findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Skin* defaultSkin() const { return findSkin("default"); }
    const Animation* findAnimation(std::string_view name) const;
    // Seconds; nullopt when there is no animation of that name.
    std::optional<double> animationDuration(std::string_view name) const;
};

}  // namespace vindel::platform::skeleton
