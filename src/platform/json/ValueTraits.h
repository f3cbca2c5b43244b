#pragma once
// How each C++ member type is read from JSON and shown to a ValueVisitor.
//
// Supported: bool; integers and enums; float/double; std::string; nlohmann::json (a free value);
// records (by value); std::vector<T> of any supported T, lists of lists included; std::optional<T>
// (null clears it); std::shared_ptr<R> of a record R (null clears it, an object makes a new R);
// std::shared_ptr<X> of anything else and std::function, both opaque (shown as "an object without
// fields", never mapped). Specialise ValueTraits for another type to support it.
//
// Numeric leniency: any JSON number converts to a floating member; a JSON integer converts to an
// integer member when it fits; a JSON fraction is truncated towards zero (the conversion the records'
// "converted to the field's type" asks for) and fails when out of range. Nothing else converts:
// true into an integer, "12" into an integer, 5 into a text all fail. Null leaves a non-optional
// member as it was.

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/json/Node.h"
#include "platform/json/RecordInfo.h"

namespace vindel::platform::json {

// Fills a record's writable members from a JSON object (defined in Mapper.cpp). The second form
// may move values out of `object`; the third reads a parsed answer.
std::optional<MappingError> mapFields(Record& record, const nlohmann::json& object);
std::optional<MappingError> mapFields(Record& record, nlohmann::json& object);
std::optional<MappingError> mapFields(Record& record, const Node& object);

namespace detail {

MappingError typeError(const char* expected, const nlohmann::json& got);
MappingError typeError(const char* expected, const Node& got);
MappingError rangeError(const nlohmann::json& got);
MappingError rangeError(const Node& got);

// The few questions the conversions ask of a value, for both kinds of value they read.
inline bool isNull(const nlohmann::json& v) { return v.is_null(); }
inline bool isBoolean(const nlohmann::json& v) { return v.is_boolean(); }
inline bool isNumber(const nlohmann::json& v) { return v.is_number(); }
inline bool isText(const nlohmann::json& v) { return v.is_string(); }
inline bool isList(const nlohmann::json& v) { return v.is_array(); }
inline bool isObject(const nlohmann::json& v) { return v.is_object(); }
inline bool booleanOf(const nlohmann::json& v) { return v.get<bool>(); }
template <typename T>
T numberOf(const nlohmann::json& v) {
    return v.get<T>();
}
inline void readText(std::string& out, const nlohmann::json& v) { out = v.get_ref<const std::string&>(); }
inline void readText(std::string& out, nlohmann::json& v) { out = std::move(v.get_ref<std::string&>()); }
inline void readFree(nlohmann::json& out, const nlohmann::json& v) { out = v; }
inline void readFree(nlohmann::json& out, nlohmann::json& v) { out = std::move(v); }
inline std::size_t sizeOf(const nlohmann::json& v) { return v.size(); }
// Calls each(index, element) in order while it returns true; false if it stopped.
template <typename J, typename F>
    requires std::is_same_v<std::remove_const_t<J>, nlohmann::json>
bool forEachElement(J& v, F&& each) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!each(i, v[i])) return false;
    return true;
}

inline bool isNull(const Node& v) { return v.isNull(); }
inline bool isBoolean(const Node& v) { return v.isBoolean(); }
inline bool isNumber(const Node& v) { return v.isNumber(); }
inline bool isText(const Node& v) { return v.isText(); }
inline bool isList(const Node& v) { return v.isList(); }
inline bool isObject(const Node& v) { return v.isObject(); }
inline bool booleanOf(const Node& v) { return v.boolean(); }
template <typename T>
T numberOf(const Node& v) {
    return static_cast<T>(v.number());
}
inline void readText(std::string& out, const Node& v) { out.assign(v.text()); }
inline void readFree(nlohmann::json& out, const Node& v) { out = v.toJson(); }
inline std::size_t sizeOf(const Node& v) { return v.size(); }
template <typename F>
bool forEachElement(const Node& v, F&& each) {
    std::size_t i = 0;
    return v.forEachElement([&](const Node& item) { return each(i++, item); });
}

template <typename T>
std::optional<MappingError> readInteger(T& out, const nlohmann::json& v) {
    using Limits = std::numeric_limits<T>;
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const auto n = v.template get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (n < static_cast<std::int64_t>(Limits::min()) || n > static_cast<std::int64_t>(Limits::max()))
                return rangeError(v);
        } else {
            if (n < 0 || static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(Limits::max())) return rangeError(v);
        }
        out = static_cast<T>(n);
        return std::nullopt;
    }
    if (v.is_number_unsigned()) {
        const auto n = v.template get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(Limits::max())) return rangeError(v);
        out = static_cast<T>(n);
        return std::nullopt;
    }
    if (v.is_number_float()) {
        const double d = std::trunc(v.template get<double>());
        // Bounds as doubles; the upper one is exclusive because max() may round up.
        if (!(d >= static_cast<double>(Limits::min()) && d < static_cast<double>(Limits::max()) + 1.0))
            return rangeError(v);
        out = static_cast<T>(d);
        return std::nullopt;
    }
    return typeError("number", v);
}

// The same rules for a parsed answer's number.
template <typename T>
std::optional<MappingError> readInteger(T& out, const Node& v) {
    using Limits = std::numeric_limits<T>;
    switch (v.kind()) {
        case Node::Kind::Integer: {
            const std::int64_t n = v.integer();
            if constexpr (std::is_signed_v<T>) {
                if (n < static_cast<std::int64_t>(Limits::min()) || n > static_cast<std::int64_t>(Limits::max()))
                    return rangeError(v);
            } else {
                if (n < 0 || static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(Limits::max()))
                    return rangeError(v);
            }
            out = static_cast<T>(n);
            return std::nullopt;
        }
        case Node::Kind::Unsigned: {
            const std::uint64_t n = v.unsignedInteger();
            if (n > static_cast<std::uint64_t>(Limits::max())) return rangeError(v);
            out = static_cast<T>(n);
            return std::nullopt;
        }
        case Node::Kind::Number: {
            const double d = std::trunc(v.number());
            if (!(d >= static_cast<double>(Limits::min()) && d < static_cast<double>(Limits::max()) + 1.0))
                return rangeError(v);
            out = static_cast<T>(d);
            return std::nullopt;
        }
        default: return typeError("number", v);
    }
}

// A shared record (std::shared_ptr<R> of a record R) as a list element.
template <typename T>
struct SharedRecordTraits {
    static constexpr bool value = false;
    using Type = Record;  // never made
};
template <typename R>
struct SharedRecordTraits<std::shared_ptr<R>> {
    static constexpr bool value = std::is_base_of_v<Record, R>;
    using Type = std::remove_const_t<R>;
};
template <typename T>
inline constexpr bool kIsSharedRecord = SharedRecordTraits<T>::value;
template <typename T>
using SharedRecordOf = typename SharedRecordTraits<T>::Type;
template <typename P, typename J, typename R>
std::optional<MappingError> readSharedRecord(P& out, J& v, const std::shared_ptr<R[]>& block, std::size_t index);

template <typename T>
class VectorView final : public ListView {
public:
    explicit VectorView(const std::vector<T>& items) : items_(items) {}
    std::size_t size() const override { return items_.size(); }
    void visit(std::size_t index, ValueVisitor& visitor) const override;

private:
    const std::vector<T>& items_;
};

}  // namespace detail

template <typename T, typename = void>
struct ValueTraits;  // no traits: the member type is not supported

template <>
struct ValueTraits<bool> {
    static constexpr ValueType type = ValueType::Bool;
    static void visit(const bool& v, ValueVisitor& out) { out.boolean(v); }
    template <typename J>
    static std::optional<MappingError> read(bool& out, J& v) {
        if (detail::isNull(v)) return std::nullopt;
        if (!detail::isBoolean(v)) return detail::typeError("boolean", v);
        out = detail::booleanOf(v);
        return std::nullopt;
    }
};

template <typename T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr ValueType type = ValueType::Integer;
    static void visit(const T& v, ValueVisitor& out) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t))
            out.number(static_cast<double>(v));
        else
            out.integer(static_cast<std::int64_t>(v));
    }
    template <typename J>
    static std::optional<MappingError> read(T& out, J& v) {
        if (detail::isNull(v)) return std::nullopt;
        return detail::readInteger(out, v);
    }
};

template <typename T>
struct ValueTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Under = std::underlying_type_t<T>;
    static constexpr ValueType type = ValueType::Integer;
    static void visit(const T& v, ValueVisitor& out) { out.integer(static_cast<std::int64_t>(v)); }
    template <typename J>
    static std::optional<MappingError> read(T& out, J& v) {
        if (detail::isNull(v)) return std::nullopt;
        Under n{};
        if (auto e = detail::readInteger(n, v)) return e;
        out = static_cast<T>(n);
        return std::nullopt;
    }
};

template <typename T>
struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr ValueType type = ValueType::Number;
    static void visit(const T& v, ValueVisitor& out) { out.number(static_cast<double>(v)); }
    template <typename J>
    static std::optional<MappingError> read(T& out, J& v) {
        if (detail::isNull(v)) return std::nullopt;
        if (!detail::isNumber(v)) return detail::typeError("number", v);
        out = detail::numberOf<T>(v);
        return std::nullopt;
    }
};

template <>
struct ValueTraits<std::string> {
    static constexpr ValueType type = ValueType::Text;
    static void visit(const std::string& v, ValueVisitor& out) { out.text(v); }
    template <typename J>
    static std::optional<MappingError> read(std::string& out, J& v) {
        if (detail::isNull(v)) return std::nullopt;
        if (!detail::isText(v)) return detail::typeError("string", v);
        detail::readText(out, v);  // moves out of a tree the caller gave up
        return std::nullopt;
    }
};

template <>
struct ValueTraits<nlohmann::json> {
    static constexpr ValueType type = ValueType::Any;
    static void visit(const nlohmann::json& v, ValueVisitor& out);  // Mapper.cpp
    template <typename J>
    static std::optional<MappingError> read(nlohmann::json& out, J& v) {
        detail::readFree(out, v);
        return std::nullopt;
    }
};

template <typename R>
struct ValueTraits<R, std::enable_if_t<std::is_base_of_v<Record, R>>> {
    static constexpr ValueType type = ValueType::Record;
    static void visit(const R& v, ValueVisitor& out) { out.record(v); }
    template <typename J>
    static std::optional<MappingError> read(R& out, J& v) {
        if (detail::isNull(v)) return std::nullopt;
        if (!detail::isObject(v)) return detail::typeError("object", v);
        return mapFields(out, v);
    }
};

template <typename T>
struct ValueTraits<std::vector<T>> {
    static constexpr ValueType type = ValueType::List;
    static void visit(const std::vector<T>& v, ValueVisitor& out) { out.list(detail::VectorView<T>(v)); }
    template <typename J>
    static std::optional<MappingError> read(std::vector<T>& out, J& v) {
        if (detail::isNull(v)) return std::nullopt;
        if (!detail::isList(v)) return detail::typeError("array", v);
        const std::size_t size = detail::sizeOf(v);
        std::vector<T> items;
        items.reserve(size);
        // The shared records of one list are made in one allocation, each element sharing it: a long
        // list would otherwise cost an allocation and a release per record.
        [[maybe_unused]] std::shared_ptr<detail::SharedRecordOf<T>[]> block;
        if constexpr (detail::kIsSharedRecord<T>)
            if (size > 0) block = std::make_shared<detail::SharedRecordOf<T>[]>(size);
        std::optional<MappingError> e;
        detail::forEachElement(v, [&](std::size_t i, auto& element) {
            if constexpr (detail::kIsSharedRecord<T>) {
                e = detail::readSharedRecord(items.emplace_back(), element, block, i);
            } else if constexpr (std::is_same_v<T, bool>) {
                bool item = false;
                e = ValueTraits<bool>::read(item, element);
                items.push_back(item);
            } else {
                e = ValueTraits<T>::read(items.emplace_back(), element);  // in place: records are large
            }
            if (e) e->prependIndex(i);
            return !e;
        });
        if (e) return e;
        out = std::move(items);
        return std::nullopt;
    }
};

template <typename T>
struct ValueTraits<std::optional<T>> {
    static constexpr ValueType type = ValueTraits<T>::type;
    static void visit(const std::optional<T>& v, ValueVisitor& out) {
        if (v) ValueTraits<T>::visit(*v, out);
        else out.null();
    }
    template <typename J>
    static std::optional<MappingError> read(std::optional<T>& out, J& v) {
        if (detail::isNull(v)) {
            out.reset();
            return std::nullopt;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            // Texts are most members: read in place rather than into a temporary moved in after.
            if (!detail::isText(v)) return detail::typeError("string", v);
            if constexpr (std::is_same_v<std::remove_const_t<J>, Node>)
                if (!out) {
                    out.emplace(v.text());
                    return std::nullopt;
                }
            detail::readText(out ? *out : out.emplace(), v);
            return std::nullopt;
        }
        T value{};
        if (auto e = ValueTraits<T>::read(value, v)) return e;
        out = std::move(value);
        return std::nullopt;
    }
};

template <typename T>
struct ValueTraits<std::shared_ptr<T>> {
    static constexpr bool isRecord = std::is_base_of_v<Record, T>;
    static constexpr ValueType type = isRecord ? ValueType::Record : ValueType::Opaque;
    static void visit(const std::shared_ptr<T>& v, ValueVisitor& out) {
        if (!v) out.null();
        else if constexpr (isRecord) out.record(*v);
        else out.opaque();
    }
    template <typename J>
    static std::optional<MappingError> read(std::shared_ptr<T>& out, J& v) {
        if constexpr (isRecord) {
            if (detail::isNull(v)) {
                out.reset();
                return std::nullopt;
            }
            if (!detail::isObject(v)) return detail::typeError("object", v);
            // A fresh object: the old one may be shared with other records.
            auto made = std::make_shared<std::remove_const_t<T>>();
            if (auto e = mapFields(*made, v)) return e;
            out = std::move(made);
        }
        return std::nullopt;
    }
};

template <typename Signature>
struct ValueTraits<std::function<Signature>> {
    static constexpr ValueType type = ValueType::Opaque;
    static void visit(const std::function<Signature>& v, ValueVisitor& out) {
        if (v) out.opaque();
        else out.null();
    }
    template <typename J>
    static std::optional<MappingError> read(std::function<Signature>&, J&) { return std::nullopt; }
};

// The rules of ValueTraits<std::shared_ptr<R>>::read for element `index` of a list whose records
// were made together in `block`.
template <typename P, typename J, typename R>
std::optional<MappingError> detail::readSharedRecord(P& out, J& v, const std::shared_ptr<R[]>& block,
                                                     std::size_t index) {
    if (detail::isNull(v)) return std::nullopt;
    if (!detail::isObject(v)) return detail::typeError("object", v);
    if (auto e = mapFields(block[index], v)) return e;
    out = P(block, &block[index]);
    return std::nullopt;
}

template <typename T>
void detail::VectorView<T>::visit(std::size_t index, ValueVisitor& visitor) const {
    ValueTraits<T>::visit(items_[index], visitor);
}

template <typename T>
inline constexpr bool kIsNullable = false;
template <typename T>
inline constexpr bool kIsNullable<std::optional<T>> = true;
template <typename T>
inline constexpr bool kIsNullable<std::shared_ptr<T>> = true;
template <>
inline constexpr bool kIsNullable<nlohmann::json> = true;

}  // namespace vindel::platform::json
