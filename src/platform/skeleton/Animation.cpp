/*
 * Samples key lists at a given time and writes the results into a skeleton's bones and slots.
 * apply() computes each value from the set-up pose or the key alone, never from the current pose,
 * so repeated calls do not add up.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>

#include "platform/skeleton/Skeleton.h"

namespace vindel::platform::skeleton {

void sampleKeys(const std::vector<Key>& keys, double t, int count, float* out) {
    if (keys.empty()) return;
    // First key strictly after t.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](double time, const Key& k) { return time < k.time; });
    if (next == keys.begin()) {
        std::copy_n(keys.front().v.begin(), count, out);
        return;
    }
    // The last key at or before t. Where several keys share a time, the last of them wins, which
    // gives a jump.
    const Key& a = *(next - 1);
    if (next == keys.end() || a.stepped) {
        std::copy_n(a.v.begin(), count, out);
        return;
    }
    const Key& b = *next;
    const double span = b.time - a.time;
    // Keys of 10 at 1 s and 20 at 3 s, sampled at 1.5 s, give f = 0.25 and the value 12.5.
    const float f = span > 0 ? static_cast<float>((t - a.time) / span) : 1.0f;
    for (int i = 0; i < count; ++i) out[i] = a.v[i] + (b.v[i] - a.v[i]) * f;
}

namespace {

const std::string* sampleAttachment(const std::vector<AttachmentKey>& keys, double t) {
    if (keys.empty()) return nullptr;
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](double time, const AttachmentKey& k) { return time < k.time; });
    // Null means no keys at all; an empty name is a real key. The pointer refers into the key
    // list.
    return next == keys.begin() ? &keys.front().name : &(next - 1)->name;
}

}  // namespace

void Animation::apply(Skeleton& skeleton, double time) const {
    time = std::clamp(time, 0.0, duration);
    const auto& setup = skeleton.data().bones;
    auto& bones = skeleton.bones();
    for (const auto& tl : this->bones) {
        auto& bone = bones[tl.bone];
        const auto& base = setup[tl.bone];
        float v[4];
        if (!tl.translate.empty()) {
            sampleKeys(tl.translate, time, 2, v);
            bone.x = base.x + v[0];
            bone.y = base.y + v[1];
        }
        if (!tl.rotate.empty()) {
            sampleKeys(tl.rotate, time, 1, v);
            bone.rotation = base.rotation + v[0];
        }
        if (!tl.scale.empty()) {
            sampleKeys(tl.scale, time, 2, v);
            // A key of 1 keeps the set-up scale.
            bone.scaleX = base.scaleX * v[0];
            bone.scaleY = base.scaleY * v[1];
        }
    }
    auto& slots = skeleton.slots();
    for (const auto& tl : this->slots) {
        auto& slot = slots[tl.slot];
        // An empty name clears the attachment, while a null result leaves the slot as it is.
        if (const auto* name = sampleAttachment(tl.attachment, time)) slot.attachment = *name;
        if (!tl.color.empty()) {
            float v[4];
            sampleKeys(tl.color, time, 4, v);
            slot.color = {v[0], v[1], v[2], v[3]};
        }
    }
}

}  // namespace vindel::platform::skeleton
