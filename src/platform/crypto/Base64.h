#pragma once
// Base64 with the standard alphabet and '=' padding. Decoding is strict: the length must be a
// multiple of 4, padding only at the end, no blanks or line breaks, and the unused bits of the last
// group must be zero, so every text has exactly one accepted spelling. Bad input answers nullopt.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace vindel::platform::crypto {

std::string base64Encode(std::span<const std::uint8_t> bytes);
inline std::string base64Encode(std::string_view text) { return base64Encode(asBytes(text)); }

std::optional<Bytes> base64Decode(std::string_view encoded);
std::optional<std::string> base64DecodeText(std::string_view encoded);  // the decoded bytes as a string

}  // namespace vindel::platform::crypto
