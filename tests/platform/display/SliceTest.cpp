/*
 * Checks the nine-part split as plain geometry, with no renderer: a table of target sizes is run
 * through one parameterised test against exact rectangles. A separate test swaps textures on live
 * images and reads back their width to see when an explicit size survives.
 */
#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"

using namespace vindel::platform::display;

namespace {

struct SliceCase {
    const char* name;
    // The centre region in texture pixels; the borders are what remains, so the right one is 24 -
    // 8 - 8 = 8.
    Rectangle grid;
    double width, height;
    // Row by row from the top left. At 100x40 the middle column is 100 - 8 - 8 = 84 wide; at width
    // 8 the two borders shrink to 4 each and the middle is 0 wide but still listed.
    std::array<Rectangle, 9> expected;
};

// A 24x24 texture with an 8 px border.
const SliceCase kSlices[] = {
    {"NaturalSize", {8, 8, 8, 8}, 24, 24,
     {{{0, 0, 8, 8}, {8, 0, 8, 8}, {16, 0, 8, 8}, {0, 8, 8, 8}, {8, 8, 8, 8}, {16, 8, 8, 8}, {0, 16, 8, 8},
       {8, 16, 8, 8}, {16, 16, 8, 8}}}},
    {"Stretched", {8, 8, 8, 8}, 100, 40,
     {{{0, 0, 8, 8}, {8, 0, 84, 8}, {92, 0, 8, 8}, {0, 8, 8, 24}, {8, 8, 84, 24}, {92, 8, 8, 24}, {0, 32, 8, 8},
       {8, 32, 84, 8}, {92, 32, 8, 8}}}},
    {"SmallerThanTheBordersShrinksThem", {8, 8, 8, 8}, 8, 24,
     {{{0, 0, 4, 8}, {4, 0, 0, 8}, {4, 0, 4, 8}, {0, 8, 4, 8}, {4, 8, 0, 8}, {4, 8, 4, 8}, {0, 16, 4, 8},
       {4, 16, 0, 8}, {4, 16, 4, 8}}}},
};

class Scale9Slices : public ::testing::TestWithParam<SliceCase> {};

TEST_P(Scale9Slices, SplitsIntoNineRegions) {
    const auto& c = GetParam();
    EXPECT_EQ(Scale9Image::slices(c.grid, 24, 24, c.width, c.height), c.expected);
}

// Each case's name becomes part of the test name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Edges, Scale9Slices, ::testing::ValuesIn(kSlices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST(StretchableImages, SwappingTexturesReMeasuresOnlyWhenTheSizeChanges) {
    auto small = Texture::fromBitmap(vindel::platform::render::Bitmap(24, 24));
    auto sameSize = Texture::fromBitmap(vindel::platform::render::Bitmap(24, 24));
    auto big = Texture::fromBitmap(vindel::platform::render::Bitmap(40, 30));
    Scale9Image nine({small, {8, 8, 8, 8}});
    nine.setSize(100, 50);
    nine.setTextures({sameSize, {8, 8, 8, 8}});
    EXPECT_DOUBLE_EQ(nine.width(), 100);
    // 40x30 differs from 24x24, so the explicit 100 is dropped for the new texture's own width.
    nine.setTextures({big, {8, 8, 24, 14}});
    EXPECT_DOUBLE_EQ(nine.width(), 40);

    Scale3Image three({small, 8, 8, Direction::Horizontal});
    three.setWidth(120);
    EXPECT_DOUBLE_EQ(three.width(), 120);
    EXPECT_DOUBLE_EQ(three.scaleX(), 1);  // stretched, not scaled

    Image img(small);
    img.setTexture(big);
    EXPECT_DOUBLE_EQ(img.width(), 24);  // keeps its size until asked
    img.readjustSize();
    EXPECT_DOUBLE_EQ(img.width(), 40);
}
