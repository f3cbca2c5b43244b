/*
 * Builds the merged field table of a record class and the indexes over it that key lookups use.
 * The inherited fields are copied first, so a base's positions stay valid in its subclasses. The
 * indexes hold positions in that table, so they are built only once it is complete.
 */
#include "platform/json/RecordInfo.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace vindel::platform::json {

RecordInfo::RecordInfo(std::string name, const RecordInfo* base, std::vector<Field> own)
    : name_(std::move(name)), base_(base), own_(std::move(own)) {
    if (base_) all_ = base_->fields();
    for (const Field& field : own_) {
        // The table already holds inherited and earlier own fields, so a repeat of either trips
        // the assertion.
        assert(!find(field.name()) && "a key is declared twice in one record's ancestry");
        all_.push_back(field);
    }
    for (std::size_t i = 0; i < all_.size(); ++i)
        if (all_[i].isWritable()) writableByKey_.push_back(i);
    std::sort(writableByKey_.begin(), writableByKey_.end(),
              [this](std::size_t a, std::size_t b) { return all_[a].name() < all_[b].name(); });

    // A power of two lets a mask replace the modulo. At least half the slots stay free, so probing
    // always ends: 5 keys give 16 slots.
    std::size_t slots = 4;
    while (slots < 2 * writableByKey_.size()) slots *= 2;
    keySlots_.assign(slots, 0);
    for (std::size_t index : writableByKey_) {
        std::size_t at = detail::keyHash(all_[index].name()) & (slots - 1);
        while (keySlots_[at] != 0) at = (at + 1) & (slots - 1);
        keySlots_[at] = static_cast<int>(index) + 1;
    }

    keys_.resize(all_.size());
    for (std::size_t i = 0; i < all_.size(); ++i) {
        keys_[i].offset = static_cast<std::uint32_t>(keyText_.size());
        keys_[i].size = static_cast<std::uint32_t>(all_[i].name().size());
        keyText_ += all_[i].name();
    }
    // Links each writable field to the next one, skipping getters; the last keeps -1.
    int previous = -1;
    for (std::size_t i = 0; i < all_.size(); ++i) {
        if (!all_[i].isWritable()) continue;
        if (previous >= 0) keys_[previous].nextInDeclaration = static_cast<int>(i);
        previous = static_cast<int>(i);
    }
    for (std::size_t k = 1; k < writableByKey_.size(); ++k)
        keys_[writableByKey_[k - 1]].nextInKeys = static_cast<int>(writableByKey_[k]);
}

const Field* RecordInfo::find(std::string_view name) const {
    for (const Field& field : all_)
        if (field.name() == name) return &field;
    return nullptr;
}

const RecordInfo& Record::describe() {
    static const RecordInfo root("Record", nullptr, {});
    return root;
}

}  // namespace vindel::platform::json
