/*
 * Encodes three bytes at a time into four characters of six bits, and decodes by the reverse
 * table, building the same 24-bit number in both directions. Decoding stops at the first fault and
 * then returns nothing of what it had decoded.
 */
#include "platform/crypto/Base64.h"

#include <array>

namespace vindel::platform::crypto {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Turns the alphabet around: 'A' gives 0, '/' gives 63, and a character outside it, '=' included,
// gives -1.
constexpr std::array<int, 256> makeReverse() {
    std::array<int, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr auto kReverse = makeReverse();
}  // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        // "Man" is 0x4d616e, which splits into 19, 22, 5 and 46, so "TWFu".
        out += {kAlphabet[n >> 18], kAlphabet[(n >> 12) & 63], kAlphabet[(n >> 6) & 63], kAlphabet[n & 63]};
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        std::uint32_t n = bytes[i] << 16;
        out += {kAlphabet[n >> 18], kAlphabet[(n >> 12) & 63], '=', '='};
    } else if (rest == 2) {
        std::uint32_t n = bytes[i] << 16 | bytes[i + 1] << 8;
        out += {kAlphabet[n >> 18], kAlphabet[(n >> 12) & 63], kAlphabet[(n >> 6) & 63], '='};
    }
    return out;
}

std::optional<Bytes> base64Decode(std::string_view in) {
    if (in.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The length is a multiple of 4 and not zero here, so the character before the last exists.
    if (!in.empty() && in.back() == '=') padding = (in[in.size() - 2] == '=') ? 2 : 1;
    Bytes out;
    out.reserve(in.size() / 4 * 3);
    for (std::size_t i = 0; i < in.size(); i += 4) {
        bool last = i + 4 == in.size();
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = in[i + k];
            bool isPad = last && k >= 4 - padding;
            if (isPad) {
                if (c != '=') return std::nullopt;
                // Padding shifts in zero bits, so the first byte still sits at bits 16 to 23.
                n <<= 6;
                continue;
            }
            int v = kReverse[static_cast<unsigned char>(c)];
            if (v < 0) return std::nullopt;  // also a '=' in the middle
            n = n << 6 | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (last && padding == 2) {
            // "TQ==" gives 0x4d0000 and passes; "TR==" gives 0x4d1000, the same first byte with
            // stray bits, and is refused.
            if (n & 0xffff) return std::nullopt;  // unused bits must be zero
            break;
        }
        out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (last && padding == 1) {
            if (n & 0xff) return std::nullopt;
            break;
        }
        out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

std::optional<std::string> base64DecodeText(std::string_view encoded) {
    auto bytes = base64Decode(encoded);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace vindel::platform::crypto
