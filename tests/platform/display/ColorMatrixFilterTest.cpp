#include <gtest/gtest.h>

#include "platform/display/ColorMatrixFilter.h"
#include "platform/render/Bitmap.h"

using vindel::platform::display::ColorMatrixFilter;
using vindel::platform::render::Bitmap;

// A whole picture comes out as each of its pixels would: through spans of one colour, a colour
// change inside a row and across rows, and a first pixel that is transparent black.
TEST(ColorMatrixFilterPicture, EveryPixelAsFilteredAlone) {
    Bitmap picture(7, 3);
    const std::uint32_t colours[] = {0x00000000, 0x00000000, 0x80FF2040, 0x80FF2040, 0x10203040, 0xFFFFFFFF, 0x00000000};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, colours[(x + y) % 7]);
    for (const auto& filter : {ColorMatrixFilter().adjustSaturation(-1), ColorMatrixFilter().adjustBrightness(0.4),
                               ColorMatrixFilter().adjustHue(0.3).adjustContrast(0.5)}) {
        const Bitmap out = filter.apply(picture);
        ASSERT_EQ(out.width(), picture.width());
        ASSERT_EQ(out.height(), picture.height());
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                EXPECT_EQ(out.pixel(x, y), filter.apply(picture.pixel(x, y))) << x << "," << y;
    }
}
