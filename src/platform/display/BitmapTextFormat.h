#pragma once
// How a bitmap text looks: font (registry name), size, colour and alignment.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace vindel::platform::display {

enum class TextAlign { Left, Center, Right };

struct BitmapTextFormat {
    std::string font;                                         // name in the FontRegistry
    double size = std::numeric_limits<double>::quiet_NaN();  // NaN = the font's native size
    std::uint32_t color = 0xffffff;                           // 0xRRGGBB
    TextAlign align = TextAlign::Left;
    double letterSpacing = 0;
    double leading = 0;  // extra pixels between lines

    BitmapTextFormat() = default;
    BitmapTextFormat(std::string font, double size = std::numeric_limits<double>::quiet_NaN(),
                     std::uint32_t color = 0xffffff, TextAlign align = TextAlign::Left)
        : font(std::move(font)), size(size), color(color), align(align) {}
};

}  // namespace vindel::platform::display
