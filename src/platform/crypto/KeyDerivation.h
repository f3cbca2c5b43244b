#pragma once
// Keys and password checks derived with PBKDF2-HMAC-SHA256.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace vindel::platform::crypto {

// `length` bytes of key from a password and a salt. Asserts iterations >= 1 and length >= 1.
Bytes pbkdf2Sha256(std::string_view password, std::span<const std::uint8_t> salt, int iterations, std::size_t length);

// Salted one-way digest for storing a password that must be checked later:
// "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>", with a fresh random 16-byte salt.
constexpr int kPasswordIterations = 100'000;
std::string hashPassword(std::string_view password, int iterations = kPasswordIterations);
// True when `password` produced `stored`; false also when `stored` is malformed. Compares in constant time.
bool verifyPassword(std::string_view password, std::string_view stored);

}  // namespace vindel::platform::crypto
