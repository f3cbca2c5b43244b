/*
 * Turns a pose into drawable quads. The setup functions copy the shared data's starting values
 * into this instance's bones and slots, callers or an animation change them, and
 * updateWorldTransform() then works out the bone matrices and rebuilds the quads. bounds() reads
 * only those quads, so it reflects the last update and not later edits to the pose. Bones and
 * slots run parallel to the vectors in the data, so one index serves both.
 */
#include "platform/skeleton/Skeleton.h"

#include <cassert>

namespace vindel::platform::skeleton {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    assert(data_);
    bones_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    setToSetupPose();
    updateWorldTransform();
}

// Leaves the skin, the overall colour and the quads alone; the quads follow at the next
// updateWorldTransform().
void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const auto& d = data_->bones[i];
        auto& b = bones_[i];
        b.x = d.x;
        b.y = d.y;
        b.rotation = d.rotation;
        b.scaleX = d.scaleX;
        b.scaleY = d.scaleY;
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = data_->slots[i].color;
        slots_[i].attachment = data_->slots[i].attachment;
    }
}

bool Skeleton::setSkin(std::string_view name) {
    const Skin* s = data_->findSkin(name);
    if (!s) return false;
    // Points into data_, which this object keeps alive. Slots keep their attachment names, which
    // the new skin resolves at the next update.
    skin_ = s;
    return true;
}

Bone* Skeleton::findBone(std::string_view name) {
    const int i = data_->findBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::findSlot(std::string_view name) {
    const int i = data_->findSlot(name);
    return i < 0 ? nullptr : &slots_[i];
}

const RegionAttachment* Skeleton::attachment(int slot) const {
    const auto& name = slots_[slot].attachment;
    if (name.empty()) return nullptr;
    if (skin_)
        if (const auto* a = skin_->find(slot, name)) return a;
    if (const auto* def = data_->defaultSkin()) return def->find(slot, name);
    return nullptr;
}

void Skeleton::updateWorldTransform() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        auto& b = bones_[i];
        const Affine local = Affine::local(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        const int parent = data_->bones[i].parent;
        // Parents come before their children in the data, so the parent's matrix already belongs
        // to this pass.
        b.world = parent < 0 ? local : bones_[parent].world * local;
    }
    quads_.clear();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const auto* att = attachment(static_cast<int>(i));
        if (!att) continue;
        const auto& slot = slots_[i];
        const Color c = color * slot.color * att->color;
        // A fully transparent slot gets no quad, so it adds nothing to bounds() either.
        if (c.a <= 0) continue;
        const Affine m =
            bones_[data_->slots[i].bone].world * Affine::local(att->x, att->y, att->rotation, att->scaleX, att->scaleY);
        // The attachment is centred on its own origin: a width of 40 puts the corners at x -20 and
        // 20.
        const float hw = att->width / 2, hh = att->height / 2;
        const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        const auto& r = att->region;
        const float uvs[4][2] = {{r.u0, r.v0}, {r.u1, r.v0}, {r.u1, r.v1}, {r.u0, r.v1}};
        SkeletonQuad q;
        q.region = &att->region;
        for (int k = 0; k < 4; ++k) {
            auto& v = q.vertices[k];
            m.apply(corners[k][0], corners[k][1], v.x, v.y);
            v.u = uvs[k][0];
            v.v = uvs[k][1];
            v.color = c;
        }
        quads_.push_back(q);
    }
}

Bounds Skeleton::bounds(const Affine& transform) const {
    Bounds b;
    for (const auto& q : quads_)
        for (const auto& v : q.vertices) {
            float x, y;
            transform.apply(v.x, v.y, x, y);
            b.add(x, y);
        }
    return b;
}

}  // namespace vindel::platform::skeleton
