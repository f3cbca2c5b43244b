/*
 * Looks up the parts of a skeleton by name. Bones, slots, skins and animations are found by a
 * linear scan in which the first match wins, while a skin keeps its attachments in a map keyed by
 * slot index and name. Returned pointers lead into these containers, so use them only while the
 * data is alive and unchanged.
 */
#include "platform/skeleton/SkeletonData.h"

namespace vindel::platform::skeleton {

void Skin::add(int slot, RegionAttachment attachment) {
    // Copies the name before the attachment is moved from. Adding the same slot and name again
    // replaces the earlier attachment.
    auto key = std::make_pair(slot, attachment.name);
    attachments_.insert_or_assign(std::move(key), std::move(attachment));
}

const RegionAttachment* Skin::find(int slot, std::string_view attachmentName) const {
    auto it = attachments_.find(std::make_pair(slot, std::string(attachmentName)));
    return it == attachments_.end() ? nullptr : &it->second;
}

int SkeletonData::findBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    for (const auto& s : skins)
        if (s.name() == name) return &s;
    return nullptr;
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

std::optional<double> SkeletonData::animationDuration(std::string_view name) const {
    if (const auto* a = findAnimation(name)) return a->duration;
    return std::nullopt;
}

}  // namespace vindel::platform::skeleton
