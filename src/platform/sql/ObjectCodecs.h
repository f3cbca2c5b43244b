#pragma once
// Class aliases for OBJECT columns.
//
// A stored object is the text  {"$alias":"<alias>","value":<json>}  where <json> is what the alias's
// encoder produced. The layer writes this envelope itself and reads it back by its fixed shape, so it
// needs no JSON parser: the value's text goes to the decoder unchanged. Aliases are restricted to
// letters, digits, '_', '.' and '$' so they never need escaping.
//
// Objects travel as std::any holding the registered C++ type; encode() finds the alias by that type,
// decode() gives back an any of the same type (std::any_cast<T> on the caller's side). Register every
// alias before opening a store that reads them. The registry is process-wide and single-threaded.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace vindel::platform::sql {

class ObjectCodecs {
public:
    using Encoder = std::function<std::string(const std::any&)>;  // the object -> its JSON text
    using Decoder = std::function<std::any(std::string_view)>;    // JSON text -> the object

    // Registers (or replaces) an alias for a type. Asserts on an alias outside the allowed characters.
    static void registerAlias(const std::string& alias, std::type_index type, Encoder encode, Decoder decode);

    template <typename T>
    static void registerAlias(const std::string& alias, std::function<std::string(const T&)> encode,
                              std::function<T(std::string_view)> decode) {
        registerAlias(
            alias, std::type_index(typeid(T)),
            [encode = std::move(encode)](const std::any& a) { return encode(std::any_cast<const T&>(a)); },
            [decode = std::move(decode)](std::string_view json) { return std::any(decode(json)); });
    }

    static void unregisterAlias(const std::string& alias);
    static bool isRegistered(std::string_view alias);
    static std::optional<std::string> aliasOf(std::type_index type);

    // The envelope text for an object; throws SqlError when its type has no alias.
    static std::string encode(const std::any& object);
    // The object back from an envelope; throws SqlError on an unknown alias or a malformed envelope.
    static std::any decode(std::string_view stored);
    // The alias an envelope names, without decoding it (nullopt when it is no envelope).
    static std::optional<std::string> aliasIn(std::string_view stored);
};

}  // namespace vindel::platform::sql
