/*
 * Fills a new buffer from OpenSSL's random generator and throws if that fails; a count of 0 gives
 * an empty buffer.
 */
#include "platform/crypto/Random.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace vindel::platform::crypto {

Bytes randomBytes(std::size_t count) {
    Bytes out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("the system random generator failed");
    return out;
}

}  // namespace vindel::platform::crypto
