#pragma once
// A named animation: keyed timelines for bones (translate, rotate, scale) and slots (attachment,
// colour), sampled at a time in seconds.
//
// Sampling rules: before the first key a timeline holds its first key, after the last key its
// last key. Between keys the value is interpolated linearly, unless the earlier key is stepped,
// in which case it holds until the next key. Attachment keys are always stepped. Angles are
// interpolated as written (0 to 360 is one full turn), never along the shortest way.
//
// Bone values are relative to the set-up pose: translate and rotate add to it, scale multiplies.
// Colour keys replace the slot colour. Bones and slots no timeline touches keep their pose.

#include <array>
#include <string>
#include <vector>

namespace vindel::platform::skeleton {

class Skeleton;

struct Key {
    double time = 0;              // seconds
    std::array<float, 4> v{};     // x,y (translate, scale), angle (rotate) or r,g,b,a (colour)
    bool stepped = false;
};

// Samples a sorted key list at time t into out (the first `count` values).
void sampleKeys(const std::vector<Key>& keys, double t, int count, float* out);

struct BoneTimeline {
    int bone = 0;
    std::vector<Key> translate, rotate, scale;
};

struct AttachmentKey {
    double time = 0;
    std::string name;  // empty = no attachment
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<Key> color;
};

class Animation {
public:
    std::string name;
    double duration = 0;  // seconds; the last key's time unless the file gives a longer one
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;

    // Poses the skeleton at `time` (clamped to 0..duration). Does not update world transforms.
    void apply(Skeleton& skeleton, double time) const;
};

}  // namespace vindel::platform::skeleton
