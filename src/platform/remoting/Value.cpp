/*
 * Converts between Value trees and JSON text through nlohmann's json type, recursing once per
 * nesting level in each direction. Writing goes from Value to a json tree to text, and reading
 * takes the reverse path. Reading reports malformed text as an empty optional instead of throwing.
 */
#include "platform/remoting/Value.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace vindel::platform::remoting {

namespace {
nlohmann::json toJson(const Value& v) {
    switch (v.kind) {
        case Value::Kind::Null: return nullptr;
        case Value::Kind::Boolean: return v.boolean;
        case Value::Kind::Number:
            // Whole numbers such as 3.0 come out as 3, while 2.5 keeps its fraction. The bound
            // lies below 2^53, so the cast is exact and fits; infinities and NaN have no JSON form
            // and become null.
            if (std::isfinite(v.number) && std::trunc(v.number) == v.number && std::fabs(v.number) < 9.0e15)
                return static_cast<std::int64_t>(v.number);
            return std::isfinite(v.number) ? nlohmann::json(v.number) : nlohmann::json(nullptr);
        case Value::Kind::Text: return v.text;
        case Value::Kind::List: {
            auto out = nlohmann::json::array();
            for (const auto& item : v.items) out.push_back(toJson(item));
            return out;
        }
        case Value::Kind::Object: {
            auto out = nlohmann::json::object();
            for (const auto& [name, field] : v.fields) out[name] = toJson(field);
            return out;
        }
    }
    return nullptr;
}

Value fromJson(const nlohmann::json& j) {
    if (j.is_boolean()) return Value::of(j.get<bool>());
    // Integers are read as doubles too, so those beyond 2^53 may be rounded.
    if (j.is_number()) return Value::of(j.get<double>());
    if (j.is_string()) return Value::of(j.get<std::string>());
    if (j.is_array()) {
        std::vector<Value> items;
        for (const auto& item : j) items.push_back(fromJson(item));
        return Value::list(std::move(items));
    }
    if (j.is_object()) {
        std::map<std::string, Value> fields;
        for (auto it = j.begin(); it != j.end(); ++it) fields[it.key()] = fromJson(it.value());
        return Value::object(std::move(fields));
    }
    return Value::null();
}
}  // namespace

const Value* Value::field(std::string_view name) const {
    if (kind != Kind::Object) return nullptr;
    // The map's default comparator takes only std::string keys, hence the temporary. The returned
    // pointer refers into this Value and dies with that entry.
    auto it = fields.find(std::string(name));
    return it == fields.end() ? nullptr : &it->second;
}

// Writes one line; invalid UTF-8 in a text becomes the replacement character, where the default
// handler would throw.
std::string Value::toJsonText() const { return toJson(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

std::optional<Value> Value::fromJsonText(std::string_view json) {
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    // Lets callers tell broken text (nullopt) from the valid text null, which gives a Null value.
    if (parsed.is_discarded()) return std::nullopt;
    return fromJson(parsed);
}

}  // namespace vindel::platform::remoting
