#include "app/settings/StoreKeys.h"

#include "app/base/Trace.h"
#include "app/model/ConfigFile.h"
#include "platform/crypto/KeyDerivation.h"

namespace vindel::settings {

using control::util::trace;

namespace {
// Fixed so that the same password always gives the same key on every device.
constexpr std::string_view kGeneratorSalt = "vindel.local-store.key";
constexpr int kGeneratorIterations = 20'000;
}  // namespace

StoreKey StoreKeys::storeKey(const std::filesystem::path& config) {
    std::string text(DEFAULT_STORE_KEY);
    if (auto configured = model::ConfigFile::readElement(KEY_ELEMENT, config)) {
        if (configured->size() == KEY_BYTES) text = *configured;
        else trace("[StoreKeys] ignoring", KEY_ELEMENT, "of", configured->size(), "bytes; a store key has", KEY_BYTES);
    }
    return StoreKey(text.begin(), text.end());
}

StoreKey StoreKeys::storeKey() { return storeKey(model::ConfigFile::defaultPath()); }

std::string StoreKeys::keyPassword(const std::filesystem::path& config) {
    auto configured = model::ConfigFile::readElement(PASSWORD_ELEMENT, config);
    if (configured && !configured->empty()) return *configured;
    return std::string(DEFAULT_KEY_PASSWORD);
}

std::string StoreKeys::keyPassword() { return keyPassword(model::ConfigFile::defaultPath()); }

StoreKey StoreKeys::generateKey(std::string_view password) {
    auto salt = platform::crypto::asBytes(kGeneratorSalt);
    return platform::crypto::pbkdf2Sha256(password, salt, kGeneratorIterations, KEY_BYTES);
}

}  // namespace vindel::settings
