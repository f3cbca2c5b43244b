#pragma once
// Field tables of wire records: the one declaration that the mapper, the writer, the query writer,
// the flattener and stringify all read.
//
// A record lists its members once, with VINDEL_RECORD (Record.h). Each member is a Field: the JSON
// key (exact case), its kind, the static type of its value and its flags. RecordInfo::fields() gives
// the inherited members first, then each class's own in declaration order.
//
// Reading a member goes through ValueVisitor, so consumers need no templates: the visitor is told the
// value's shape (null, truth value, integer, number, text, nested record, list, free JSON value, or an
// opaque object that has no declared members, e.g. a holder of callbacks). Writing a member goes
// through Field::assign, which converts one decoded JSON value and reports a MappingError.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/MappingError.h"
#include "platform/json/Node.h"

namespace vindel::platform::json {

class Record;
class ListView;

enum class FieldKind {
    Data,      // a declared data member: read and written by every consumer
    Property,  // getter and setter: mapped and written as JSON, not a data field
    Setter,    // write-only: only the mapper uses it
    Getter,    // read-only: only the JSON writer uses it
};

// Static type of a member as declared (an empty optional<string> is still Text).
enum class ValueType { Bool, Integer, Number, Text, Record, List, Any, Opaque };

enum class FieldFlag : unsigned {
    None = 0,
    Transient = 1u << 0,  // left out of the JSON writer's output
    Required = 1u << 1,   // the mapper fails when the key is missing
};
constexpr FieldFlag operator|(FieldFlag a, FieldFlag b) {
    return static_cast<FieldFlag>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasFlag(FieldFlag set, FieldFlag flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

class ValueVisitor {
public:
    virtual ~ValueVisitor() = default;
    virtual void null() = 0;
    virtual void boolean(bool value) = 0;
    virtual void integer(std::int64_t value) = 0;
    virtual void number(double value) = 0;
    virtual void text(std::string_view value) = 0;
    virtual void record(const Record& value) = 0;
    virtual void list(const ListView& value) = 0;
    virtual void any(const nlohmann::json& value) = 0;  // a free value: never null/scalar, those use the calls above
    virtual void opaque() = 0;                           // an object without declared members
};

class ListView {
public:
    virtual ~ListView() = default;
    virtual std::size_t size() const = 0;
    virtual void visit(std::size_t index, ValueVisitor& visitor) const = 0;
};

// The typed half of a Field; made by the declaration helpers of Record.h.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual void visit(const Record& owner, ValueVisitor& visitor) const = 0;
    virtual std::optional<MappingError> assign(Record& owner, const nlohmann::json& value) const = 0;
    virtual std::optional<MappingError> assign(Record& owner, nlohmann::json& value) const = 0;  // may move from it
    virtual std::optional<MappingError> assign(Record& owner, const Node& value) const = 0;
};

class Field {
public:
    Field(std::string name, FieldKind kind, ValueType type, FieldFlag flags, std::shared_ptr<const FieldAccess> access)
        : name_(std::move(name)), kind_(kind), type_(type), flags_(flags), access_(std::move(access)) {}

    const std::string& name() const { return name_; }
    FieldKind kind() const { return kind_; }
    ValueType type() const { return type_; }
    FieldFlag flags() const { return flags_; }

    bool isDataField() const { return kind_ == FieldKind::Data; }
    bool isReadable() const { return kind_ != FieldKind::Setter; }
    bool isWritable() const { return kind_ != FieldKind::Getter; }
    bool isTransient() const { return hasFlag(flags_, FieldFlag::Transient); }
    bool isRequired() const { return hasFlag(flags_, FieldFlag::Required); }

    // Only for readable fields.
    void visit(const Record& owner, ValueVisitor& visitor) const { access_->visit(owner, visitor); }
    // Only for writable fields. A null value leaves a non-optional member as it was.
    std::optional<MappingError> assign(Record& owner, const nlohmann::json& value) const {
        return access_->assign(owner, value);
    }
    // The same, moving texts and free values out of `value`.
    std::optional<MappingError> assign(Record& owner, nlohmann::json& value) const {
        return access_->assign(owner, value);
    }
    // The same from a parsed answer.
    std::optional<MappingError> assign(Record& owner, const Node& value) const { return access_->assign(owner, value); }

private:
    std::string name_;
    FieldKind kind_;
    ValueType type_;
    FieldFlag flags_;
    std::shared_ptr<const FieldAccess> access_;
};

class RecordInfo {
public:
    RecordInfo(std::string name, const RecordInfo* base, std::vector<Field> own);

    const std::string& name() const { return name_; }  // the class name as declared
    const RecordInfo* base() const { return base_; }
    const std::vector<Field>& ownFields() const { return own_; }
    const std::vector<Field>& fields() const { return all_; }  // inherited first
    const Field* find(std::string_view name) const;

    // Positions in fields() of the writable members, ordered by key bytes (the order of a decoded
    // object's keys), so the mapper can walk both in one pass.
    const std::vector<std::size_t>& writableByKey() const { return writableByKey_; }
    // The position in fields() of the writable member with exactly this key, or -1. `previous`, the
    // position the key before it matched, is a hint: objects mostly come with their keys in
    // declaration or in key order.
    int writableIndexOf(std::string_view key, int previous = -1) const;

private:
    std::string name_;
    const RecordInfo* base_;
    std::vector<Field> own_;
    std::vector<Field> all_;
    std::vector<std::size_t> writableByKey_;
    std::vector<int> keySlots_;  // open addressing over the writable keys: position + 1, 0 for free
    // Per position, the key's bytes (in keyText_) and the next writable position in declaration and in
    // key order: the lookups read this table and no Field.
    struct Key {
        std::uint32_t offset = 0, size = 0;
        int nextInDeclaration = -1, nextInKeys = -1;
    };
    std::vector<Key> keys_;
    std::string keyText_;
    bool isKey(int index, std::string_view key) const;
};

namespace detail {

// Keys are short names: their length and first and last eight bytes tell them apart well enough,
// and a collision only costs a probe.
inline std::size_t keyHash(std::string_view key) {
    std::uint64_t head = 0, tail = 0;
    std::memcpy(&head, key.data(), std::min<std::size_t>(key.size(), 8));
    if (key.size() > 8) std::memcpy(&tail, key.data() + key.size() - 8, 8);
    std::uint64_t h = head ^ (tail * 0x9E3779B97F4A7C15ull) ^ key.size();
    h = (h ^ (h >> 32)) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

inline bool sameBytes(const char* a, const char* b, std::size_t n) {
    // Short keys: two overlapping words of eight or four bytes, or three bytes below four.
    const auto same = [&](auto word, std::size_t at) {
        decltype(word) x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return x == y;
    };
    if (n > 16) return std::memcmp(a, b, n) == 0;
    if (n >= 8) return same(std::uint64_t{}, 0) && same(std::uint64_t{}, n - 8);
    if (n >= 4) return same(std::uint32_t{}, 0) && same(std::uint32_t{}, n - 4);
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

}  // namespace detail

inline bool RecordInfo::isKey(int index, std::string_view key) const {
    const Key& k = keys_[static_cast<std::size_t>(index)];
    return k.size == key.size() && detail::sameBytes(keyText_.data() + k.offset, key.data(), key.size());
}

// Inline: the mapper looks up every key of every object it reads.
inline int RecordInfo::writableIndexOf(std::string_view key, int previous) const {
    if (previous >= 0) {
        const Key& last = keys_[static_cast<std::size_t>(previous)];
        if (last.nextInDeclaration >= 0 && isKey(last.nextInDeclaration, key)) return last.nextInDeclaration;
        if (last.nextInKeys >= 0 && isKey(last.nextInKeys, key)) return last.nextInKeys;
    }
    const std::size_t mask = keySlots_.size() - 1;
    for (std::size_t at = detail::keyHash(key) & mask;; at = (at + 1) & mask) {
        const int slot = keySlots_[at];
        if (slot == 0) return -1;
        if (isKey(slot - 1, key)) return slot - 1;
    }
}

// Base of every declared record. Records are copyable values; a subclass extends its base's table.
class Record {
public:
    Record() = default;
    Record(const Record&) = default;
    Record(Record&&) = default;
    Record& operator=(const Record&) = default;
    Record& operator=(Record&&) = default;
    virtual ~Record() = default;

    static const RecordInfo& describe();  // the empty root table
    virtual const RecordInfo& recordInfo() const { return describe(); }
};

}  // namespace vindel::platform::json
