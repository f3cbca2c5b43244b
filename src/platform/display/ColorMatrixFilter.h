#pragma once
// A 4x5 colour matrix (rows R, G, B, A; columns R, G, B, A, offset 0..255) with the usual
// adjustments. Adjustments concatenate in call order. Applied to pixels (pre-tinting).

#include <array>

#include "platform/render/Bitmap.h"

namespace vindel::platform::display {

class ColorMatrixFilter {
public:
    ColorMatrixFilter();

    ColorMatrixFilter& adjustHue(double value);         // -1..1 = -180..180 degrees
    ColorMatrixFilter& adjustSaturation(double value);  // -1 = grey .. 1 = double
    ColorMatrixFilter& adjustBrightness(double value);  // -1 = black .. 1 = white (offset)
    ColorMatrixFilter& adjustContrast(double value);
    ColorMatrixFilter& reset();

    const std::array<double, 20>& matrix() const { return m_; }
    std::uint32_t apply(std::uint32_t rgba) const;  // one 0xRRGGBBAA pixel
    render::Bitmap apply(const render::Bitmap& pixels) const;

private:
    void concat(const std::array<double, 20>& other);
    std::array<double, 20> m_;
};

}  // namespace vindel::platform::display
