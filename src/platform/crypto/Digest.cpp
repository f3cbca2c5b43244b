/*
 * Wraps OpenSSL's one-shot digest and HMAC calls; a failure inside the library is thrown as
 * std::runtime_error, so a returned value is always a complete digest.
 */
#include "platform/crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>
#include <stdexcept>

namespace vindel::platform::crypto {

namespace {
Bytes digest(const EVP_MD* md, std::span<const std::uint8_t> bytes) {
    // The buffer is sized by the algorithm before the call, as EVP_Digest writes without knowing
    // its capacity.
    Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
    unsigned int len = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, md, nullptr) != 1)
        throw std::runtime_error("digest failed");
    out.resize(len);
    return out;
}
}  // namespace

Bytes md5(std::span<const std::uint8_t> bytes) { return digest(EVP_md5(), bytes); }

Bytes sha256(std::span<const std::uint8_t> bytes) { return digest(EVP_sha256(), bytes); }

Bytes hmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message) {
    Bytes out(32);
    unsigned int len = 0;
    // An empty span may carry a null pointer, so an empty key is passed as a real address with
    // length 0.
    static const std::uint8_t kEmpty = 0;
    if (!HMAC(EVP_sha256(), key.empty() ? &kEmpty : key.data(), static_cast<int>(key.size()), message.data(),
              message.size(), out.data(), &len))
        throw std::runtime_error("HMAC failed");
    out.resize(len);
    return out;
}

}  // namespace vindel::platform::crypto
