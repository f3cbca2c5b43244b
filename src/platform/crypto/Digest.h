#pragma once
// One-way digests of byte strings (UTF-8 text is digested as its bytes).

#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace vindel::platform::crypto {

Bytes md5(std::span<const std::uint8_t> bytes);     // 16 bytes
Bytes sha256(std::span<const std::uint8_t> bytes);  // 32 bytes

// 32 lowercase hex digits. MD5 is for protocol fingerprints only, never for protecting secrets.
inline std::string md5Hex(std::string_view text) { return toHex(md5(asBytes(text))); }
inline std::string sha256Hex(std::string_view text) { return toHex(sha256(asBytes(text))); }  // 64 digits

Bytes hmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message);  // 32 bytes

}  // namespace vindel::platform::crypto
