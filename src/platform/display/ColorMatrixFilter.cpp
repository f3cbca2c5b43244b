/*
 * Builds one 4x5 colour matrix from chained adjustments and runs pixels through it. Each
 * adjustment clamps its value to -1..1, writes the matrix for that single effect and folds it into
 * m_ through concat, so a pixel costs the same however long the chain is. The bitmap overload of
 * apply packs each pixel as 0xRRGGBBAA and leaves the arithmetic to the single-pixel overload.
 */
#include "platform/display/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vindel::platform::display {

namespace {
constexpr std::array<double, 20> kIdentity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
constexpr double kLumR = 0.299, kLumG = 0.587, kLumB = 0.114;
}  // namespace

ColorMatrixFilter::ColorMatrixFilter() : m_(kIdentity) {}

ColorMatrixFilter& ColorMatrixFilter::reset() {
    m_ = kIdentity;
    return *this;
}

void ColorMatrixFilter::concat(const std::array<double, 20>& o) {
    // result = o * m (o applied after the existing matrix); both have an implicit row [0 0 0 0 1].
    std::array<double, 20> r{};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 5; ++j) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += o[i * 5 + k] * m_[k * 5 + j];
            // Only the offset column takes o's own offset. Brightness 0.5 (offset 127.5) followed
            // by contrast -0.5 (scale 0.5, offset 64) gives 0.5 * 127.5 + 64 = 127.75.
            if (j == 4) sum += o[i * 5 + 4];
            r[i * 5 + j] = sum;
        }
    }
    m_ = r;
}

ColorMatrixFilter& ColorMatrixFilter::adjustSaturation(double value) {
    double s = std::clamp(value, -1.0, 1.0) + 1;
    // The weights add up to 1, so each colour row does too and greys keep their value. At -1, s is
    // 0 and pure red becomes 0.299 * 255, rounded to 76, in all three channels.
    double ir = (1 - s) * kLumR, ig = (1 - s) * kLumG, ib = (1 - s) * kLumB;
    concat({ir + s, ig, ib, 0, 0, ir, ig + s, ib, 0, 0, ir, ig, ib + s, 0, 0, 0, 0, 0, 1, 0});
    return *this;
}

ColorMatrixFilter& ColorMatrixFilter::adjustBrightness(double value) {
    double o = std::clamp(value, -1.0, 1.0) * 255;
    concat({1, 0, 0, 0, o, 0, 1, 0, 0, o, 0, 0, 1, 0, o, 0, 0, 0, 1, 0});
    return *this;
}

ColorMatrixFilter& ColorMatrixFilter::adjustContrast(double value) {
    // The offset holds 128 still: 128 * s + 128 * (1 - s) = 128. At value 1, 200 maps to 272,
    // which apply cuts to 255.
    double s = std::clamp(value, -1.0, 1.0) + 1, o = 128 * (1 - s);
    concat({s, 0, 0, 0, o, 0, s, 0, 0, o, 0, 0, s, 0, o, 0, 0, 0, 1, 0});
    return *this;
}

ColorMatrixFilter& ColorMatrixFilter::adjustHue(double value) {
    double angle = std::clamp(value, -1.0, 1.0) * std::numbers::pi;
    double c = std::cos(angle), s = std::sin(angle);
    constexpr double lr = 0.213, lg = 0.715, lb = 0.072;
    // At angle 0 this reduces to the identity; at other angles the rows still add up to 1, so
    // greys stay put.
    concat({lr + c * (1 - lr) + s * (-lr), lg + c * (-lg) + s * (-lg), lb + c * (-lb) + s * (1 - lb), 0, 0,
            lr + c * (-lr) + s * 0.143, lg + c * (1 - lg) + s * 0.140, lb + c * (-lb) + s * -0.283, 0, 0,
            lr + c * (-lr) + s * -(1 - lr), lg + c * (-lg) + s * lg, lb + c * (1 - lb) + s * lb, 0, 0,
            0, 0, 0, 1, 0});
    return *this;
}

std::uint32_t ColorMatrixFilter::apply(std::uint32_t rgba) const {
    double in[4] = {double(rgba >> 24), double((rgba >> 16) & 0xff), double((rgba >> 8) & 0xff), double(rgba & 0xff)};
    std::uint32_t out = 0;
    for (int i = 0; i < 4; ++i) {
        double v = m_[i * 5 + 4];
        for (int k = 0; k < 4; ++k) v += m_[i * 5 + k] * in[k];
        // Values are limited to 0..255 only here, after the whole matrix has been applied.
        out = (out << 8) | static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
    }
    return out;
}

render::Bitmap ColorMatrixFilter::apply(const render::Bitmap& pixels) const {
    render::Bitmap out(pixels.width(), pixels.height());
    const std::size_t count = static_cast<std::size_t>(pixels.width()) * pixels.height();
    const std::uint8_t* in = pixels.data();
    std::uint8_t* to = out.data();
    // Pictures run in spans of one colour: each span's colour is worked out once.
    std::uint32_t last = 0, lastOut = apply(0u);
    for (std::size_t i = 0; i < count; ++i, in += 4, to += 4) {
        const std::uint32_t rgba = (std::uint32_t(in[0]) << 24) | (std::uint32_t(in[1]) << 16) |
                                   (std::uint32_t(in[2]) << 8) | in[3];
        if (rgba != last) {
            last = rgba;
            lastOut = apply(rgba);
        }
        to[0] = static_cast<std::uint8_t>(lastOut >> 24);
        to[1] = static_cast<std::uint8_t>(lastOut >> 16);
        to[2] = static_cast<std::uint8_t>(lastOut >> 8);
        to[3] = static_cast<std::uint8_t>(lastOut);
    }
    return out;
}

}  // namespace vindel::platform::display
