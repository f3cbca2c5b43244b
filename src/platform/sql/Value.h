#pragma once
// One SQL value: null, 64-bit integer, double, text or blob. Statements bind them and rows hold them.
// The as*() readers convert the way SQLite itself converts between storage classes, so a TEXT column
// holding "12" reads as 12 and an INTEGER column reads as its decimal text.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace vindel::platform::sql {

using Blob = std::vector<std::uint8_t>;

enum class ValueType { Null, Integer, Real, Text, Blob };

class Value {
public:
    Value() = default;  // null
    Value(std::nullptr_t) {}
    template <typename I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    Value(I v) : data_(static_cast<std::int64_t>(v)) {}
    Value(bool v) : data_(static_cast<std::int64_t>(v ? 1 : 0)) {}
    Value(double v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(std::string_view v) : data_(std::string(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(Blob v) : data_(std::move(v)) {}

    ValueType type() const { return static_cast<ValueType>(data_.index()); }
    bool isNull() const { return type() == ValueType::Null; }

    std::int64_t asInt64() const;  // null -> 0; real truncated; text parsed as far as it is a number
    double asDouble() const;       // null -> 0
    std::string asText() const;    // null -> ""; numbers in decimal; blob bytes as they are
    Blob asBlob() const;           // null -> empty; text as its bytes

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string, Blob> data_;
};

}  // namespace vindel::platform::sql
