#pragma once
// The keys of the two encrypted stores. Both values are deployment settings: the elements
// "store_key" (16 characters, used as its 16 UTF-8 bytes) and "store_key_password" (the password the
// fallback key is derived from) of "config.xml". Without them the defaults below apply, so files
// written by earlier builds still open. A configured key of the wrong length is ignored (with a trace
// line that never shows the value).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vindel::settings {

using StoreKey = std::vector<std::uint8_t>;

class StoreKeys {
public:
    StoreKeys() = delete;

    static constexpr std::string_view KEY_ELEMENT = "store_key";
    static constexpr std::string_view PASSWORD_ELEMENT = "store_key_password";
    static constexpr std::string_view DEFAULT_STORE_KEY = "Vindel#Store@K16";                  // 16 characters
    static constexpr std::string_view DEFAULT_KEY_PASSWORD = "vindel-local-store-fallback-key!";  // 32 characters
    static constexpr std::size_t KEY_BYTES = 16;

    // The first key of the chain.
    static StoreKey storeKey(const std::filesystem::path& config);
    static StoreKey storeKey();  // from the application's config.xml
    // The password of the key generator.
    static std::string keyPassword(const std::filesystem::path& config);
    static std::string keyPassword();
    // The key generator: a 16-byte key derived from a password (the same password gives the same key).
    static StoreKey generateKey(std::string_view password);
};

}  // namespace vindel::settings
