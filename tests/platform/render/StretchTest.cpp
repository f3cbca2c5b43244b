/*
 * Checks stretchWindow against SDL_SoftStretch pixel for pixel. SDL stretches a source rectangle
 * to its full size, stretchWindow produces one window of that same result, and the test counts the
 * positions where the two disagree. A second test passes windows and sizes that must be refused.
 * Pitches are given in bytes while pixels are indexed as 32-bit words, so a factor of four appears
 * wherever the two meet.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/render/Stretch.h"

using vindel::platform::render::StretchRect;
using vindel::platform::render::stretchWindow;

namespace {
// Every texel different, alpha included.
SDL_Surface* distinct(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // Rows are stepped by the pitch, not by w, because SDL may pad a row.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] =
                std::uint32_t(x * 2654435761u) ^ std::uint32_t(y * 40503u) ^ std::uint32_t(x + y * w);
    return s;
}
}  // namespace

// A window of the stretched picture holds exactly what SDL's own nearest stretch of the whole picture
// holds there, whatever the sizes and wherever the window.
TEST(Stretch, AWindowIsWhatSdlStretchesThereWhole) {
    // from lies in the 97x61 source; window is in the coordinates of the w x h result. The far
    // corner case ends exactly at its edge: 1000 + 390 = 1390 and 300 + 135 = 435.
    struct Case {
        const char* what;
        StretchRect from;
        int w, h;
        StretchRect window;
    };
    const std::vector<Case> cases = {
        {"doubled, the window in the middle", {0, 0, 97, 61}, 194, 122, {40, 30, 100, 60}},
        {"enlarged by an odd factor, a far corner", {3, 5, 40, 30}, 1390, 435, {1000, 300, 390, 135}},
        {"a background twice the screen, its lower half", {1, 1, 95, 59}, 1024, 1536, {0, 768, 1024, 768}},
        {"shrunk", {0, 0, 97, 61}, 58, 37, {5, 3, 40, 30}},
        {"stretched one way, shrunk the other", {10, 20, 60, 41}, 150, 17, {0, 0, 150, 17}},
        {"one pixel", {7, 9, 13, 11}, 300, 200, {299, 199, 1, 1}},
        {"the whole picture", {2, 2, 50, 50}, 333, 77, {0, 0, 333, 77}},
    };
    SDL_Surface* src = distinct(97, 61);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect from{c.from.x, c.from.y, c.from.width, c.from.height}, to{0, 0, c.w, c.h};
        ASSERT_EQ(SDL_SoftStretch(src, &from, whole, &to), 0) << SDL_GetError();
        // Prefilled with a marker, so a pixel that stretchWindow leaves unwritten shows up as a
        // difference.
        std::vector<std::uint32_t> out(std::size_t(c.window.width) * c.window.height, 0xdeadbeef);
        ASSERT_TRUE(stretchWindow(static_cast<const std::uint8_t*>(src->pixels), src->pitch, c.from, c.w, c.h, c.window,
                                  reinterpret_cast<std::uint8_t*>(out.data()), c.window.width * 4));
        long long differ = 0;
        for (int y = 0; y < c.window.height; ++y)
            for (int x = 0; x < c.window.width; ++x)
                differ += out[std::size_t(y) * c.window.width + x] !=
                          static_cast<const std::uint32_t*>(whole->pixels)[(c.window.y + y) * (whole->pitch / 4) + c.window.x + x];
        EXPECT_EQ(differ, 0);
        SDL_FreeSurface(whole);
    }
    SDL_FreeSurface(src);
}

TEST(Stretch, RefusesWindowsOutsideTheResultAndEmptySizes) {
    // Source words are one and output words zero, so a copied pixel would be visible in the
    // output.
    std::vector<std::uint32_t> px(16 * 16, 1), out(16 * 16, 0);
    auto* s = reinterpret_cast<const std::uint8_t*>(px.data());
    auto* o = reinterpret_cast<std::uint8_t*>(out.data());
    // One column too far: 20 + 13 = 33 exceeds 32, while 20 + 4 = 24 fits the height.
    EXPECT_FALSE(stretchWindow(s, 64, {0, 0, 16, 16}, 32, 32, {20, 20, 13, 4}, o, 64));
    EXPECT_FALSE(stretchWindow(s, 64, {0, 0, 16, 16}, 32, 32, {-1, 0, 4, 4}, o, 64));
    EXPECT_FALSE(stretchWindow(s, 64, {0, 0, 0, 16}, 32, 32, {0, 0, 4, 4}, o, 64));
    EXPECT_FALSE(stretchWindow(s, 64, {0, 0, 16, 16}, 0, 32, {0, 0, 4, 4}, o, 64));
    EXPECT_FALSE(stretchWindow(s, 64, {0, 0, 16, 16}, 32, 32, {0, 0, 0, 4}, o, 64));
    EXPECT_EQ(out[0], 0u) << "nothing written";
}
