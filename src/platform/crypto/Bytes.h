#pragma once
// Byte strings and their lowercase hex form.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vindel::platform::crypto {

using Bytes = std::vector<std::uint8_t>;

inline std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string toHex(std::span<const std::uint8_t> bytes);               // lowercase, two digits a byte
std::optional<Bytes> fromHex(std::string_view hex);                   // either case; nullopt on odd length or non-hex
bool constantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

}  // namespace vindel::platform::crypto
