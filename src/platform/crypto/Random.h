#pragma once
// Cryptographically strong random bytes from the system's generator.

#include <cstddef>

#include "platform/crypto/Bytes.h"

namespace vindel::platform::crypto {

Bytes randomBytes(std::size_t count);  // throws std::runtime_error if the generator fails

}  // namespace vindel::platform::crypto
