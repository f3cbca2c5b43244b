/*
 * Derives keys with OpenSSL's PBKDF2 and builds the password check on top. hashPassword() writes
 * all that a later check needs into one string, and verifyPassword() takes it apart, derives again
 * and compares.
 */
#include "platform/crypto/KeyDerivation.h"

#include <openssl/evp.h>

#include <cassert>
#include <charconv>
#include <stdexcept>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Random.h"

namespace vindel::platform::crypto {

namespace {
constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
}  // namespace

Bytes pbkdf2Sha256(std::string_view password, std::span<const std::uint8_t> salt, int iterations, std::size_t length) {
    assert(iterations >= 1 && length >= 1);
    Bytes out(length);
    static const std::uint8_t kEmpty = 0;
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.empty() ? &kEmpty : salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(length),
                          out.data()) != 1)
        throw std::runtime_error("key derivation failed");
    return out;
}

std::string hashPassword(std::string_view password, int iterations) {
    // A new salt each time makes two hashes of the same password differ.
    auto salt = randomBytes(kSaltBytes);
    auto hash = pbkdf2Sha256(password, salt, iterations, kHashBytes);
    // '$' is not in the base64 alphabet, so the four fields split again without escaping.
    return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + base64Encode(salt) + "$" +
           base64Encode(hash);
}

bool verifyPassword(std::string_view password, std::string_view stored) {
    // Cuts off the next field: "a$b$c" gives "a" and leaves "b$c". Without a '$' it gives the
    // whole rest and leaves nothing.
    auto take = [&stored]() {
        auto cut = stored.find('$');
        auto part = stored.substr(0, cut);
        stored = cut == std::string_view::npos ? std::string_view() : stored.substr(cut + 1);
        return part;
    };
    if (take() != kScheme) return false;
    auto countText = take();
    int iterations = 0;
    auto [end, ec] = std::from_chars(countText.data(), countText.data() + countText.size(), iterations);
    // from_chars stops at the first character that is no digit, so "100x" parses as 100 and only
    // the end test refuses it.
    if (ec != std::errc() || end != countText.data() + countText.size() || iterations < 1) return false;
    auto salt = base64Decode(take());
    auto hashText = stored;  // the rest, no further '$' allowed
    if (!salt || hashText.find('$') != std::string_view::npos) return false;
    auto hash = base64Decode(hashText);
    // An empty hash would ask for a key of length 0, which pbkdf2Sha256() asserts against.
    if (!hash || hash->empty()) return false;
    // Count and length come from the stored text, so older entries still verify after
    // kPasswordIterations changes.
    return constantTimeEquals(pbkdf2Sha256(password, *salt, iterations, hash->size()), *hash);
}

}  // namespace vindel::platform::crypto
