#pragma once
// Decoding JSON text and mapping decoded values onto declared records.
//
// Answers go from text straight onto records (parse, parseInto, parseBoolean): the parsed document
// lives only inside the call. decode() gives a value tree for the few answers read by key, and
// map()/mapInto() fill records from such a tree.
//
// Mapping fills every writable member (data fields, properties, setters) whose key is present with
// exactly the same letter case; unknown keys are ignored and missing keys keep the member's initial
// value; a missing Required key fails, also when the whole value is null: an answer that holds
// nothing is no record of a type that needs members. Conversion rules are those of ValueTraits.h. Failures come back
// as MappingError values, never as exceptions, and a failed mapping leaves the record partly filled
// (parse() and map() then give no record at all).

#include <string_view>

#include "platform/json/MappingError.h"
#include "platform/json/Record.h"

namespace vindel::platform::json {

// Arrays and objects nest at most this deep in decoded text: copying, comparing or writing a value
// recurses once per level, so a few hundred kilobytes of "[" would run the stack out.
inline constexpr int kMaxNesting = 512;
// Whether the JSON text opens more than `limit` arrays and objects inside each other.
bool nestsDeeperThan(std::string_view text, int limit = kMaxNesting);

// Text to a value tree. Empty or all-blank text holds no value and, like text nested deeper than
// kMaxNesting, is a syntax error.
Result<nlohmann::json> decode(std::string_view text);

// Text straight onto a record, with the rules of decode() and mapInto(): the same text gives the
// same record or the same failure, only faster.
std::optional<MappingError> parseInto(Record& record, std::string_view text);

// Fills `record` from an object; null leaves it as it is (a record with Required members fails),
// any other kind of value fails.
std::optional<MappingError> mapInto(Record& record, const nlohmann::json& value);
// The same for a value that is no longer needed: texts and free values are moved out of it.
std::optional<MappingError> mapInto(Record& record, nlohmann::json&& value);

template <typename T>
Result<T> map(const nlohmann::json& value) {
    static_assert(std::is_base_of_v<Record, T>, "map<T> makes a declared record");
    T record{};
    if (auto e = mapInto(record, value)) return std::move(*e);
    return record;
}

template <typename T>
Result<T> map(nlohmann::json&& value) {
    static_assert(std::is_base_of_v<Record, T>, "map<T> makes a declared record");
    T record{};
    if (auto e = mapInto(record, std::move(value))) return std::move(*e);
    return record;
}

template <typename T>
Result<T> parse(std::string_view text) {
    static_assert(std::is_base_of_v<Record, T>, "parse<T> makes a declared record");
    T record{};
    if (auto e = parseInto(record, text)) return std::move(*e);
    return record;
}

// Answers whose type is the truth value: the decoded value must be true or false.
Result<bool> mapBoolean(const nlohmann::json& value);
Result<bool> parseBoolean(std::string_view text);

}  // namespace vindel::platform::json
