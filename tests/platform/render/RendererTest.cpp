#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"

using namespace vindel::platform::render;

namespace {

std::vector<Vertex> quad(float x, float y, float w, float h, std::uint8_t alpha = 255) {
    auto v = [&](float px, float py, float u, float t) { return Vertex{px, py, 255, 255, 255, alpha, u, t}; };
    return {v(x, y, 0, 0), v(x + w, y, 1, 0), v(x, y + h, 0, 1), v(x + w, y, 1, 0), v(x + w, y + h, 1, 1), v(x, y + h, 0, 1)};
}

TEST(Bitmap, CopiesOwnTheirPixelsAndAMovedFromBitmapIsEmpty) {
    Bitmap a(3, 2, 0x11223344);
    Bitmap copy = a;
    copy.setPixel(0, 0, 0xFFFFFFFF);
    EXPECT_EQ(a.pixel(0, 0), 0x11223344u);
    Bitmap moved = std::move(a);
    EXPECT_EQ(moved.pixel(2, 1), 0x11223344u);
    EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): the state it is left in
    EXPECT_EQ(a.byteSize(), 0u);
    const Bitmap ofMoved = a;  // copying it must not read a buffer it no longer has
    EXPECT_TRUE(ofMoved.empty());
    EXPECT_EQ(Bitmap(2, 2).pixel(1, 1), 0u);  // cleared unless Unfilled
}

TEST(Bitmap, PngRoundTripAndBadInput) {
    vindel::testsupport::TempDir dir;
    Bitmap b(3, 2);
    b.setPixel(0, 0, 0xff000080);
    b.setPixel(2, 1, 0x12345678);
    ASSERT_TRUE(b.savePng(dir / "b.png"));
    auto back = Bitmap::loadPng(dir / "b.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->pixel(0, 0), 0xff000080u);
    EXPECT_EQ(back->pixel(2, 1), 0x12345678u);

    std::string error;
    const std::uint8_t junk[] = {1, 2, 3, 4};
    EXPECT_FALSE(Bitmap::decodePng(junk, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Bitmap::loadPng(dir / "missing.png", &error));
}

// An RGBA file as the asset generator writes it: no colour-space chunks, rows unfiltered.
std::vector<std::uint8_t> plainRgbaPng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* o = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, &rgba[static_cast<std::size_t>(y) * width * 4]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(Bitmap, PlainRgbaPngDecodesExactlyAndBrokenOnesFail) {
    const int w = 37, h = 5;
    std::vector<std::uint8_t> rgba(w * h * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
    const auto file = plainRgbaPng(w, h, rgba);
    auto image = Bitmap::decodePng(file);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), w);
    ASSERT_EQ(image->height(), h);
    EXPECT_EQ(std::memcmp(image->data(), rgba.data(), rgba.size()), 0);

    std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2));
    std::vector<std::uint8_t> flipped = file;
    flipped[file.size() / 2] ^= 0x40;  // inside the pixel data: its chunk's CRC no longer matches
    for (const auto* broken : {&cut, &flipped}) {
        std::string error;
        EXPECT_FALSE(Bitmap::decodePng(*broken, &error));
        EXPECT_FALSE(error.empty());
    }

    // A side wider than any texture is refused before its pixels are allocated.
    std::string error;
    EXPECT_FALSE(Bitmap::decodePng(plainRgbaPng(20000, 1, std::vector<std::uint8_t>(20000 * 4)), &error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

TEST(Renderer, BatchesByTextureAndBlendAndDrawsIntoTextures) {
    auto r = Renderer::createHeadless(64, 64);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->isAccelerated());
    auto red = TextureSource::create(Bitmap(4, 4, 0xff0000ff));
    auto blue = TextureSource::create(Bitmap(4, 4, 0x0000ffff));

    r->beginFrame(0x000000);
    r->draw(red.get(), true, BlendMode::Normal, quad(0, 0, 8, 8));
    r->draw(red.get(), true, BlendMode::Normal, quad(8, 0, 8, 8));
    r->draw(blue.get(), true, BlendMode::Normal, quad(16, 0, 8, 8));
    r->draw(blue.get(), true, BlendMode::None, quad(24, 0, 8, 8, 128));
    r->setClip(ClipRect{0, 32, 4, 4});
    r->draw(red.get(), true, BlendMode::Normal, quad(0, 32, 16, 16));
    Bitmap px = r->readPixels();
    EXPECT_EQ(r->drawCallCount(), 4);
    EXPECT_EQ(px.pixel(4, 4), 0xff0000ffu);
    EXPECT_EQ(px.pixel(20, 4), 0x0000ffffu);
    EXPECT_EQ(px.pixel(28, 4) & 0xff, 128u);  // "none" writes the source alpha
    EXPECT_EQ(px.pixel(2, 34), 0xff0000ffu);
    EXPECT_EQ(px.pixel(8, 40), 0x000000ffu);  // clipped away
    r->endFrame();

    // Drawing into a texture source rewrites its pixels and bumps its version.
    auto canvas = TextureSource::create(Bitmap(8, 8));
    auto version = canvas->version();
    r->renderInto(*canvas, [&] { r->draw(blue.get(), false, BlendMode::Normal, quad(0, 0, 4, 8)); });
    EXPECT_GT(canvas->version(), version);
    EXPECT_EQ(canvas->pixels().pixel(1, 1), 0x0000ffffu);
    EXPECT_EQ(canvas->pixels().pixel(6, 1) & 0xff, 0u);
}

TEST(Renderer, ContextRestoredListenersRunOnTheNextFrame) {
    auto r = Renderer::createHeadless(16, 16);
    int restored = 0;
    auto sub = r->onContextRestored([&] { ++restored; });
    r->beginFrame();
    r->endFrame();
    EXPECT_EQ(restored, 0);
    r->handleDeviceReset();
    r->beginFrame();
    r->endFrame();
    EXPECT_EQ(restored, 1);
    sub.reset();
    r->handleDeviceReset();
    r->beginFrame();
    EXPECT_EQ(restored, 1);
}

}  // namespace

namespace {
Bitmap pattern(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, 0x01000000u * x + 0x00010000u * y + 0x80u + (x ^ y));
    return b;
}
}  // namespace

// A software renderer keeps the only copy of what it uploaded; every read still sees the same pixels,
// and they come home before the renderer lets go of its texture.
TEST(Renderer, SoftwareTexturesKeepTheOnlyCopyAndHandItBack) {
    const Bitmap original = pattern(9, 7);
    auto source = TextureSource::create(original);
    auto r = Renderer::createHeadless(16, 16);
    r->beginFrame();
    r->draw(source.get(), false, BlendMode::None, quad(0, 0, 9, 7));
    const Bitmap drawn = r->readPixels();  // what the upload looks like on screen
    r->endFrame();
    ASSERT_TRUE(source->pixelsLent());

    const Bitmap part = source->copyRegion(-1, 2, 4, 3);  // reaches past the left edge
    EXPECT_EQ(part.pixel(0, 0), 0u);
    EXPECT_EQ(part.pixel(1, 0), original.pixel(0, 2));
    EXPECT_EQ(part.pixel(3, 2), original.pixel(2, 4));
    EXPECT_TRUE(source->pixelsLent()) << "a region read must not bring the whole image home";

    // A second renderer copies instead of taking custody away.
    auto other = Renderer::createHeadless(16, 16);
    other->beginFrame();
    other->draw(source.get(), false, BlendMode::None, quad(0, 0, 9, 7));
    EXPECT_EQ(other->readPixels().pixel(3, 5), drawn.pixel(3, 5));
    other->endFrame();
    other.reset();
    EXPECT_TRUE(source->pixelsLent());

    // A lost context drops the textures: the pixels come home and upload again.
    r->handleDeviceReset();
    r->beginFrame();
    EXPECT_FALSE(source->pixelsLent());
    EXPECT_EQ(source->pixels().pixel(8, 6), original.pixel(8, 6));
    r->draw(source.get(), false, BlendMode::None, quad(0, 0, 9, 7));
    EXPECT_EQ(r->readPixels().pixel(4, 4), drawn.pixel(4, 4));
    r->endFrame();

    // So do they when the renderer goes away.
    r.reset();
    EXPECT_FALSE(source->pixelsLent());
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x) ASSERT_EQ(source->pixels().pixel(x, y), original.pixel(x, y));
}

TEST(Renderer, TextureUploadedAheadIsTheOneTheFrameDraws) {
    auto drawOnce = [](Renderer& r, const TextureSource& source) {
        r.beginFrame();
        r.draw(&source, false, BlendMode::None, quad(0, 0, 9, 7));
        Bitmap drawn = r.readPixels();
        r.endFrame();
        return drawn;
    };
    auto ahead = TextureSource::create(pattern(9, 7));
    auto r = Renderer::createHeadless(16, 16);
    r->upload(*ahead);  // outside any frame
    EXPECT_EQ(r->uploadedTextureCount(), 1);
    EXPECT_TRUE(ahead->pixelsLent());
    const Bitmap drawn = drawOnce(*r, *ahead);
    EXPECT_EQ(r->uploadedTextureCount(), 1);

    auto plain = TextureSource::create(pattern(9, 7));
    auto other = Renderer::createHeadless(16, 16);
    const Bitmap expected = drawOnce(*other, *plain);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(drawn.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

TEST(Renderer, NewPixelsEndCustodyAndUploadAgain) {
    auto source = TextureSource::create(Bitmap(4, 4, 0xff0000ff));
    auto r = Renderer::createHeadless(8, 8);
    r->beginFrame();
    r->draw(source.get(), false, BlendMode::None, quad(0, 0, 4, 4));
    r->endFrame();
    ASSERT_TRUE(source->pixelsLent());
    source->replacePixels(Bitmap(4, 4, 0x00ff00ff));
    EXPECT_FALSE(source->pixelsLent());
    r->beginFrame();
    r->draw(source.get(), false, BlendMode::None, quad(0, 0, 4, 4));
    EXPECT_EQ(r->readPixels().pixel(1, 1), 0x00ff00ffu);
    r->endFrame();
    r.reset();
    EXPECT_EQ(source->pixels().pixel(2, 2), 0x00ff00ffu);  // the renderer handed nothing stale back
}

namespace {
// Every texel its own colour, some half transparent.
Bitmap distinctTexels(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, (std::uint32_t(x * 13 & 255) << 24) | (std::uint32_t(y * 11 & 255) << 16) |
                                 (std::uint32_t((x * 7 + y * 3) & 255) << 8) | ((x + y) % 5 == 0 ? 0x80u : 0xffu));
    return b;
}

std::array<Vertex, 4> corners(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                              std::uint32_t rgba) {
    auto v = [&](float x, float y, float u, float t) {
        return Vertex{x, y, std::uint8_t(rgba >> 24), std::uint8_t(rgba >> 16), std::uint8_t(rgba >> 8),
                      std::uint8_t(rgba), u, t};
    };
    return {v(x0, y0, u0, v0), v(x1, y0, u1, v0), v(x0, y1, u0, v1), v(x1, y1, u1, v1)};
}

std::array<Vertex, 4> shaded(std::array<Vertex, 4> q, std::uint32_t bottomRgba) {
    for (int i : {2, 3}) {
        q[i].r = std::uint8_t(bottomRgba >> 24);
        q[i].g = std::uint8_t(bottomRgba >> 16);
        q[i].b = std::uint8_t(bottomRgba >> 8);
        q[i].a = std::uint8_t(bottomRgba);
    }
    return q;
}

// Pixels of `a` with no pixel of `b` at or next to them, within 3 a channel.
long long unmatchedPixels(const Bitmap& a, const Bitmap& b) {
    auto near = [](std::uint32_t p, std::uint32_t q) {
        for (int shift : {24, 16, 8, 0})
            if (std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)) > 3) return false;
        return true;
    };
    long long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    found = nx >= 0 && ny >= 0 && nx < b.width() && ny < b.height() && near(a.pixel(x, y), b.pixel(nx, ny));
                }
            if (!found) ++n;
        }
    return n;
}
}  // namespace

// Scaled plain quads on the software renderer go out as scaled copies, shaded solid ones as copies of
// their rows and solid ones as fills. They look as their geometry does (an edge may sit a pixel away;
// a shrink may take the next texel along a few lines), and one cut by a clip shows exactly what the
// uncut one shows there, so partial frames match whole ones. Scaled quads past the target's edges are
// copied as far as the target shows them and look as the uncut quad does there; mirrored quads and
// 1:1 quads past the origin stay geometry. Opaque pictures and large translucent fills are drawn
// from pictures without an alpha channel (faster to fade), and large faded pictures with one are
// blended at full alpha over a copy of what lies under them: they look the same.
TEST(Renderer, ScaledQuadsCopyAsGeometryDrawsThemAlsoUnderAClip) {
    constexpr int kW = 160, kH = 120;
    auto atlas = TextureSource::create(distinctTexels(97, 61));
    Bitmap opaqueTexels = distinctTexels(97, 61);
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 97; ++x) opaqueTexels.setPixel(x, y, opaqueTexels.pixel(x, y) | 0xffu);
    auto opaqueAtlas = TextureSource::create(std::move(opaqueTexels));
    struct Case {
        const char* what;
        std::array<Vertex, 4> q;
        bool smoothing;
        BlendMode blend;
        bool copied;
        int slippedLines = 0;
        bool solid = false;
        bool opaque = false;  // drawn from the opaque atlas
    };
    const float tw = 97, th = 61;
    const std::vector<Case> cases = {
        {"enlarged at a fractional place", corners(10.6f, 7.3f, 10.6f + 40 * 2.5f, 7.3f + 30 * 2.5f, 3 / tw, 5 / th, 43 / tw, 35 / th, 0xffffffff), false, BlendMode::Normal, true},
        {"shrunk, the whole texture", corners(20, 30, 20 + 97 * 0.6f, 30 + 61 * 0.6f, 0, 0, 1, 1, 0xffffffff), false, BlendMode::Normal, true, 2},
        {"stretched one way only", corners(5, 9, 155, 70, 10 / tw, 20 / th, 60 / tw, 81 / th - 20 / th, 0xffffffff), false, BlendMode::None, true},
        {"tinted and faded", corners(12, 14, 140.5f, 100.25f, 0.1f, 0.2f, 0.9f, 0.7f, 0x80c0ffa0), false, BlendMode::Normal, true},
        {"enlarged and faded", corners(10.6f, 7.3f, 110.6f, 82.3f, 3 / tw, 5 / th, 43 / tw, 35 / th, 0xffffff80), false, BlendMode::Normal, true},
        {"faded past the far edges", corners(100, 80, 100 + 97 * 1.7f, 80 + 61 * 1.3f, 0, 0, 1, 1, 0xffffffa0), false, BlendMode::Normal, true, 1},
        {"added", corners(12, 14, 70, 50, 0.1f, 0.2f, 0.5f, 0.7f, 0xffffffff), false, BlendMode::Add, true},
        {"smoothed", corners(30.5f, 20.5f, 130, 90, 0.25f, 0.1f, 0.75f, 0.9f, 0xffffffff), true, BlendMode::Normal, true},
        {"a slice under a texel wide, stretched", corners(10, 10, 135, 65, 40.3f / tw, 5 / th, 40.9f / tw, 35 / th, 0xffffffff), false, BlendMode::Normal, true},
        {"a slice a texel and a half high, stretched", corners(10.5f, 20, 90, 100.5f, 3 / tw, 12.2f / th, 50 / tw, 13.7f / th, 0xffffffff), false, BlendMode::Normal, true},
        {"past the target's edges", corners(100, 80, 100 + 97 * 1.7f, 80 + 61 * 1.3f, 0, 0, 1, 1, 0xffffffff), false, BlendMode::Normal, true, 1},
        {"past the origin, enlarged", corners(-30.5f, -20.25f, -30.5f + 97 * 2.1f, -20.25f + 61 * 1.9f, 0, 0, 1, 1, 0xffffffff), false, BlendMode::Normal, true, 2},
        {"past every edge, tinted", corners(-40, -30, 200, 150, 0.1f, 0.1f, 0.9f, 0.9f, 0xc0ff80e0), false, BlendMode::Normal, true, 2},
        {"up to the target's corner", corners(60.5f, 50.25f, 160.5f, 120.75f, 0, 0, 1, 1, 0xffffffff), false, BlendMode::Normal, true},
        {"shaded, fading in", shaded(corners(8.5f, 10.25f, 150, 100.5f, 0, 0, 0, 0, 0xffffff00), 0x80c0e0ff), false, BlendMode::Normal, true, 0, true},
        {"opaque", corners(8.5f, 10.25f, 150, 100.5f, 0, 0, 0, 0, 0xc08040ff), false, BlendMode::Normal, true, 0, true},
        {"opaque, enlarged and faded", corners(10.6f, 7.3f, 110.6f, 82.3f, 3 / tw, 5 / th, 43 / tw, 35 / th, 0xffffff80), false, BlendMode::Normal, true, 0, false, true},
        {"opaque, shrunk", corners(20, 30, 20 + 97 * 0.6f, 30 + 61 * 0.6f, 0, 0, 1, 1, 0xffffffff), false, BlendMode::Normal, true, 2, false, true},
        {"opaque, faded past every edge", corners(-40, -30, 200, 150, 0.1f, 0.1f, 0.9f, 0.9f, 0xffffffa0), false, BlendMode::Normal, true, 2, false, true},
        {"opaque, tinted and faded", corners(12, 14, 140.5f, 100.25f, 0.1f, 0.2f, 0.9f, 0.7f, 0x80c0ffa0), false, BlendMode::Normal, true, 0, false, true},
        {"a veil", corners(8.5f, 10.25f, 150, 100.5f, 0, 0, 0, 0, 0x00000099), false, BlendMode::Normal, true, 0, true},
        {"a veil past the edges", corners(-20, -10, 170, 130, 0, 0, 0, 0, 0x7ec8f0e2), false, BlendMode::Normal, true, 0, true},
        {"faded to nothing", corners(12, 14, 140.5f, 100.25f, 0.1f, 0.2f, 0.9f, 0.7f, 0xffffff00), false, BlendMode::Normal, false},
        {"mirrored", corners(20, 20, 120, 80, 0.8f, 0.1f, 0.2f, 0.9f, 0xffffffff), false, BlendMode::Normal, false},
        {"upside down", corners(20, 20, 120, 80, 0.2f, 0.9f, 0.8f, 0.1f, 0xffffffff), false, BlendMode::Normal, false},
    };
    auto r = Renderer::createHeadless(kW, kH);
    ASSERT_NE(r, nullptr);
    auto frame = [&](const Case& c, bool fast, std::optional<ClipRect> clip, std::optional<ClipRect> damage) {
        r->setFastPaths(fast);
        r->beginFrame(0x336699);
        r->setDamageClip(damage);
        r->setClip(clip);
        r->drawQuad(c.solid ? nullptr : c.opaque ? opaqueAtlas.get() : atlas.get(), c.smoothing, c.blend, c.q);
        Bitmap px = r->readPixels();
        const int copies = r->fastPathCount();
        r->endFrame();
        return std::pair{std::move(px), copies};
    };
    const std::vector<ClipRect> clips = {{0, 0, 57, 120}, {33, 21, 17, 9}, {101, 0, 59, 77}, {11, 13, 140, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto [geometry, none] = frame(c, false, std::nullopt, std::nullopt);
        // Geometry cuts a quad past the target's edges and then samples it otherwise; its look is
        // the quad drawn whole inside a larger target, taken back to this one's place.
        const bool past = std::any_of(c.q.begin(), c.q.end(), [&](const Vertex& v) {
            return v.x < 0 || v.y < 0 || v.x > float(kW) || v.y > float(kH);
        });
        if (past) {
            constexpr int kPad = 150;
            auto big = Renderer::createHeadless(kW + 2 * kPad, kH + 2 * kPad);
            ASSERT_NE(big, nullptr);
            auto q = c.q;
            for (Vertex& v : q) v.x += kPad, v.y += kPad;
            big->setFastPaths(false);
            big->beginFrame(0x336699);
            big->drawQuad(c.solid ? nullptr : c.opaque ? opaqueAtlas.get() : atlas.get(), c.smoothing, c.blend, q);
            const Bitmap whole = big->readPixels();
            big->endFrame();
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) geometry.setPixel(x, y, whole.pixel(x + kPad, y + kPad));
        }
        const auto [copied, copies] = frame(c, true, std::nullopt, std::nullopt);
        EXPECT_EQ(copies, c.copied ? 1 : 0);
        const long long slack =
            c.slippedLines * static_cast<long long>(std::ceil(std::max(c.q[3].x - c.q[0].x, c.q[3].y - c.q[0].y)));
        EXPECT_LE(unmatchedPixels(copied, geometry), slack);
        EXPECT_LE(unmatchedPixels(geometry, copied), slack);
        for (const ClipRect& clip : clips)
            for (bool asDamage : {false, true}) {
                SCOPED_TRACE(testing::Message() << "clip " << clip.x << "," << clip.y << " " << clip.width << "x"
                                                << clip.height << (asDamage ? " as damage" : ""));
                const auto [cut, cutCopies] = frame(c, true, asDamage ? std::nullopt : std::optional(clip),
                                                    asDamage ? std::optional(clip) : std::nullopt);
                EXPECT_EQ(cutCopies, c.copied ? 1 : 0);
                long long differ = 0;
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x) {
                        const bool in = x >= clip.x && y >= clip.y && x < clip.x + clip.width && y < clip.y + clip.height;
                        differ += cut.pixel(x, y) != (in ? copied.pixel(x, y) : 0x336699ffu);
                    }
                EXPECT_EQ(differ, 0);
            }
    }
}

// A shaded quad drawn right over an opaque fill that holds it (a sky's colour and its gradient) is
// drawn as one opaque picture of the two: it looks exactly as the two drawn one after the other,
// under a clip and as a damage area too; one that leaves the fill, or comes after another draw, is
// drawn on its own. (The colours are compared: SDL's blend leaves the output's alpha a little under
// opaque, which no window shows.)
TEST(Renderer, AShadingOverAnOpaqueFillLooksAsTheTwoDrawnInTurn) {
    constexpr int kW = 160, kH = 120;
    struct Case {
        const char* what;
        std::array<Vertex, 4> fill, shading;
    };
    const auto sky = corners(0, 0, 160, 120, 0, 0, 0, 0, 0x4a90d9ff);
    const std::vector<Case> cases = {
        {"white fading out over the sky", sky, shaded(corners(0, 0, 160, 48, 0, 0, 0, 0, 0xffffffc0), 0xffffff00)},
        {"at a fractional place inside it", sky, shaded(corners(10.5f, 20.25f, 150, 90.75f, 0, 0, 0, 0, 0x20ff4080), 0x00208030)},
        {"leaving the fill", corners(0, 0, 100, 60, 0, 0, 0, 0, 0x4a90d9ff), shaded(corners(20, 10, 140, 100, 0, 0, 0, 0, 0xffffffc0), 0xffffff00)},
    };
    auto r = Renderer::createHeadless(kW, kH);
    ASSERT_NE(r, nullptr);
    const auto nothing = corners(0, 0, 10, 10, 0, 0, 0, 0, 0xffffff00);
    auto frame = [&](const Case& c, bool between, std::optional<ClipRect> clip, std::optional<ClipRect> damage) {
        r->beginFrame(0x102030);
        r->setDamageClip(damage);
        r->setClip(clip);
        r->drawQuad(nullptr, false, BlendMode::Normal, c.fill);
        if (between) r->drawQuad(nullptr, false, BlendMode::Normal, nothing);  // draws nothing, but comes between
        r->drawQuad(nullptr, false, BlendMode::Normal, c.shading);
        Bitmap px = r->readPixels();
        r->endFrame();
        return px;
    };
    const std::vector<std::optional<ClipRect>> clips = {std::nullopt, ClipRect{33, 21, 17, 9}, ClipRect{0, 40, 160, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& clip : clips)
            for (bool asDamage : {false, true}) {
                SCOPED_TRACE(testing::Message() << (clip ? "clipped" : "whole") << (asDamage ? " as damage" : ""));
                const auto cut = asDamage ? std::nullopt : clip, area = asDamage ? clip : std::nullopt;
                const Bitmap merged = frame(c, false, cut, area), inTurn = frame(c, true, cut, area);
                long long differ = 0;
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x) differ += ((merged.pixel(x, y) ^ inTurn.pixel(x, y)) & 0xffffff00u) != 0;
                EXPECT_EQ(differ, 0);
            }
    }
}
