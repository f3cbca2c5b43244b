#pragma once
// One value of a parsed answer as the mapper reads it: a view into the parser's document, valid only
// while that text is being mapped (Mapper.h parse/parseInto). It keeps the parser out of the record
// headers: records are read from it through ValueTraits, callers never hold one.
//
// Numbers keep the kind the text gave them: an integer that fits std::int64_t is Integer, a larger one
// up to std::uint64_t Unsigned, any number with a fraction or an exponent Number.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

namespace vindel::platform::json {

class RecordInfo;

class Node {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Number, Text, List, Object };

    Node() = default;  // a null value

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned || kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isObject() const { return kind_ == Kind::Object; }

    bool boolean() const { return value_.boolean; }                   // Boolean only
    std::int64_t integer() const { return value_.integer; }           // Integer only
    std::uint64_t unsignedInteger() const { return value_.unsignedInteger; }  // Unsigned only
    double number() const {  // any number kind, converted
        if (kind_ == Kind::Integer) return static_cast<double>(value_.integer);
        if (kind_ == Kind::Unsigned) return static_cast<double>(value_.unsignedInteger);
        return value_.number;
    }
    std::string_view text() const { return {value_.text.data, value_.text.size}; }  // Text only; lives as long as the document
    std::size_t size() const;  // List or Object: how many elements or members

    // Each element of a List in order, while `each(const Node&)` returns true; false if it stopped.
    template <typename F>
    bool forEachElement(F&& each) const {
        return forEachElement(&each, [](void* f, const Node& n) { return (*static_cast<std::remove_reference_t<F>*>(f))(n); });
    }
    // Each member of an Object in text order (a repeated key comes as often as it is written).
    template <typename F>
    void forEachMember(F&& each) const {
        forEachMember(&each, [](void* f, std::string_view key, const Node& n) {
            (*static_cast<std::remove_reference_t<F>*>(f))(key, n);
        });
    }

    // For the mapper, an Object's members by the position of their key among `info`'s writable
    // members: the value goes to the Node at `slots + position * sizeof(Node)` (raw storage) and
    // present[position] is set; a repeated key leaves its last value, unknown keys are skipped unread.
    void collectMembers(const RecordInfo& info, unsigned char* slots, bool* present) const;

    const char* typeName() const;  // "null", "boolean", "number", "string", "array", "object"
    std::string numberText() const;  // a number as the error messages show it ("3000000000", "1e+300")
    nlohmann::json toJson() const;   // a copy as a free value

private:
    friend struct NodeAccess;  // Node.cpp makes nodes from the parser's elements

    using Element = bool (*)(void*, const Node&);
    using Member = void (*)(void*, std::string_view, const Node&);
    bool forEachElement(void* context, Element each) const;
    void forEachMember(void* context, Member each) const;

    // Scalars and texts are read when the node is made, so reading them costs no call.
    union Value {
        bool boolean;
        std::int64_t integer;
        std::uint64_t unsignedInteger;
        double number;
        struct {
            const char* data;
            std::size_t size;
        } text;
        alignas(std::uint64_t) std::array<std::byte, 16> element;  // List and Object: the parser's element
    } value_{.element = {}};
    Kind kind_ = Kind::Null;
};

}  // namespace vindel::platform::json
