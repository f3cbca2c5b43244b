#include "ToneWav.h"

#include <cmath>
#include <cstdint>

namespace vindel::testsupport {

std::string toneWav(int milliseconds, int rate) {
    const std::uint32_t samples = static_cast<std::uint32_t>(rate) * milliseconds / 1000;
    std::string out;
    auto text = [&](const char* s) { out.append(s, 4); };
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.push_back(static_cast<char>(v & 0xff)); out.push_back(static_cast<char>(v >> 8)); };
    text("RIFF"); u32(36 + samples); text("WAVE");
    text("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate); u16(1); u16(8);
    text("data"); u32(samples);
    for (std::uint32_t i = 0; i < samples; ++i) out.push_back(static_cast<char>(static_cast<std::uint8_t>(128 + 40 * std::sin(2 * M_PI * 220 * i / rate))));
    return out;
}

}  // namespace vindel::testsupport
