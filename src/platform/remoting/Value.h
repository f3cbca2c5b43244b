#pragma once
// A value of the remoting protocol: null, truth value, number, text, list or object (an object may
// carry the class name the peer registered for it). Converts to and from JSON text so the app can
// map answers onto its records.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vindel::platform::remoting {

struct Value {
    enum class Kind { Null, Boolean, Number, Text, List, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Value> items;               // List
    std::map<std::string, Value> fields;    // Object
    std::string className;                  // Object: "" for an anonymous one

    static Value null() { return {}; }
    static Value of(bool b) { Value v; v.kind = Kind::Boolean; v.boolean = b; return v; }
    static Value of(double n) { Value v; v.kind = Kind::Number; v.number = n; return v; }
    static Value of(int n) { return of(static_cast<double>(n)); }
    static Value of(std::string s) { Value v; v.kind = Kind::Text; v.text = std::move(s); return v; }
    static Value of(const char* s) { return of(std::string(s)); }
    static Value list(std::vector<Value> items) { Value v; v.kind = Kind::List; v.items = std::move(items); return v; }
    static Value object(std::map<std::string, Value> fields, std::string className = {}) {
        Value v; v.kind = Kind::Object; v.fields = std::move(fields); v.className = std::move(className); return v;
    }

    const Value* field(std::string_view name) const;  // null when absent or not an object

    // Objects lose their class name in JSON; numbers that are whole are written without a fraction.
    std::string toJsonText() const;
    static std::optional<Value> fromJsonText(std::string_view json);

    bool operator==(const Value&) const = default;
};

}  // namespace vindel::platform::remoting
