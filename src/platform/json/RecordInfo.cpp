#include "platform/json/RecordInfo.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace vindel::platform::json {
namespace {

// Keys are short names: their length and first and last eight bytes tell them apart well enough,
// and a collision only costs a probe.
std::size_t keyHash(std::string_view key) {
    std::uint64_t head = 0, tail = 0;
    std::memcpy(&head, key.data(), std::min<std::size_t>(key.size(), 8));
    if (key.size() > 8) std::memcpy(&tail, key.data() + key.size() - 8, 8);
    std::uint64_t h = head ^ (tail * 0x9E3779B97F4A7C15ull) ^ key.size();
    h = (h ^ (h >> 32)) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

bool sameKey(const std::string& name, std::string_view key) {
    if (name.size() != key.size()) return false;
    if (key.size() > 16) return std::memcmp(name.data(), key.data(), key.size()) == 0;
    // Short keys: two overlapping eight-byte words, or the bytes one by one below eight.
    if (key.size() >= 8) {
        std::uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, name.data(), 8);
        std::memcpy(&b0, key.data(), 8);
        std::memcpy(&a1, name.data() + key.size() - 8, 8);
        std::memcpy(&b1, key.data() + key.size() - 8, 8);
        return a0 == b0 && a1 == b1;
    }
    for (std::size_t i = 0; i < key.size(); ++i)
        if (name[i] != key[i]) return false;
    return true;
}

}  // namespace

RecordInfo::RecordInfo(std::string name, const RecordInfo* base, std::vector<Field> own)
    : name_(std::move(name)), base_(base), own_(std::move(own)) {
    if (base_) all_ = base_->fields();
    for (const Field& field : own_) {
        assert(!find(field.name()) && "a key is declared twice in one record's ancestry");
        all_.push_back(field);
    }
    for (std::size_t i = 0; i < all_.size(); ++i)
        if (all_[i].isWritable()) writableByKey_.push_back(i);
    std::sort(writableByKey_.begin(), writableByKey_.end(),
              [this](std::size_t a, std::size_t b) { return all_[a].name() < all_[b].name(); });

    std::size_t slots = 4;
    while (slots < 2 * writableByKey_.size()) slots *= 2;
    keySlots_.assign(slots, 0);
    for (std::size_t index : writableByKey_) {
        std::size_t at = keyHash(all_[index].name()) & (slots - 1);
        while (keySlots_[at] != 0) at = (at + 1) & (slots - 1);
        keySlots_[at] = static_cast<int>(index) + 1;
    }

    nextKeys_.assign(all_.size(), {-1, -1});
    int previous = -1;
    for (std::size_t i = 0; i < all_.size(); ++i) {
        if (!all_[i].isWritable()) continue;
        if (previous >= 0) nextKeys_[previous].first = static_cast<int>(i);
        previous = static_cast<int>(i);
    }
    for (std::size_t k = 1; k < writableByKey_.size(); ++k)
        nextKeys_[writableByKey_[k - 1]].second = static_cast<int>(writableByKey_[k]);
}

int RecordInfo::writableIndexOf(std::string_view key, int previous) const {
    if (previous >= 0) {
        const auto [inDeclaration, inKeys] = nextKeys_[previous];
        if (inDeclaration >= 0 && sameKey(all_[inDeclaration].name(), key)) return inDeclaration;
        if (inKeys >= 0 && sameKey(all_[inKeys].name(), key)) return inKeys;
    }
    const std::size_t mask = keySlots_.size() - 1;
    for (std::size_t at = keyHash(key) & mask;; at = (at + 1) & mask) {
        const int slot = keySlots_[at];
        if (slot == 0) return -1;
        if (sameKey(all_[slot - 1].name(), key)) return slot - 1;
    }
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
