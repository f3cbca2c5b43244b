// Large textured triangles on the software renderer. Its rasteriser works in 32-bit integers, and a
// triangle whose area times its texel coordinates is large enough samples the wrong rows: garbage
// pixels, or a read outside the texture that ends the process. Each row below did one or the other
// before the renderer started clipping and splitting geometry for it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"

using namespace vindel::platform::render;

namespace {

struct Point {
    double x, y;
};

struct ShapeCase {
    const char* name;
    int targetWidth, targetHeight;
    std::array<Point, 4> corners;  // top-left, top-right, bottom-right, bottom-left of the region
    int regionX, regionY, regionW, regionH;  // texels of a 2048x1602 atlas
    std::uint8_t alpha;
    bool smoothing;
    BlendMode blend = BlendMode::Normal;
};

constexpr int kAtlasW = 2048, kAtlasH = 1602;
constexpr std::uint32_t kBackground = 0x000000ff;

std::array<Point, 4> rect(double x, double y, double w, double h) { return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}}; }

std::array<Point, 4> rotated(double cx, double cy, double halfW, double halfH, double degrees) {
    const double a = degrees * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
    auto at = [&](double dx, double dy) { return Point{cx + dx * c - dy * s, cy + dx * s + dy * c}; };
    return {at(-halfW, -halfH), at(halfW, -halfH), at(halfW, halfH), at(-halfW, halfH)};
}

// Signed distance of (px, py) inside every edge of the convex quad (positive = inside).
double insideDistance(const std::array<Point, 4>& q, double px, double py) {
    double area = 0;
    for (int i = 0; i < 4; ++i) area += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
    const double winding = area > 0 ? 1 : -1;
    double d = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 4; ++i) {
        const Point a = q[i], b = q[(i + 1) % 4];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        d = std::min(d, winding * ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) / len);
    }
    return d;
}

class LargeTexturedQuads : public ::testing::TestWithParam<ShapeCase> {};

// The sampled region is opaque white and the rest of the atlas transparent, so any texel read from
// the wrong place shows as a dark pixel inside the shape.
TEST_P(LargeTexturedQuads, SampleOnlyTheirRegionAndStayInsideTheirEdges) {
    const ShapeCase& c = GetParam();
    auto r = Renderer::createHeadless(c.targetWidth, c.targetHeight);
    ASSERT_NE(r, nullptr);
    Bitmap atlas(kAtlasW, kAtlasH, 0);
    atlas.fillRect(c.regionX, c.regionY, c.regionW, c.regionH, 0xffffffff);
    auto source = TextureSource::create(std::move(atlas));

    const float u0 = float(c.regionX) / kAtlasW, u1 = float(c.regionX + c.regionW) / kAtlasW;
    const float v0 = float(c.regionY) / kAtlasH, v1 = float(c.regionY + c.regionH) / kAtlasH;
    const std::array<std::array<float, 2>, 4> uv = {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
    std::vector<Vertex> vertices;
    for (int i = 0; i < 4; ++i)
        vertices.push_back({float(c.corners[i].x), float(c.corners[i].y), 255, 255, 255, c.alpha, uv[i][0], uv[i][1]});
    const int indices[] = {0, 1, 3, 1, 2, 3};  // the display list's quad order

    r->beginFrame(kBackground >> 8);
    r->draw(source.get(), c.smoothing, c.blend, vertices, indices);
    Bitmap px = r->readPixels();
    r->endFrame();

    const int expected = c.blend == BlendMode::None ? 255 : c.alpha;  // white at this alpha over black
    long inside = 0, wrongInside = 0, wrongOutside = 0;
    for (int y = 0; y < px.height(); ++y) {
        for (int x = 0; x < px.width(); ++x) {
            const double d = insideDistance(c.corners, x + 0.5, y + 0.5);
            const std::uint32_t p = px.pixel(x, y);
            if (d > 2) {
                ++inside;
                for (int shift : {24, 16, 8})
                    if (std::abs(int((p >> shift) & 0xff) - expected) > 2) {
                        ++wrongInside;
                        break;
                    }
            } else if (d < -2 && p != kBackground) {
                ++wrongOutside;
            }
        }
    }
    ASSERT_GT(inside, 1000);
    EXPECT_EQ(wrongInside, 0) << "of " << inside << " pixels inside";
    EXPECT_EQ(wrongOutside, 0);
}

const ShapeCase kShapes[] = {
    // The login ground: a 512x160 strip low in the atlas drawn 2.5 times over the lower half.
    {"LoginGroundAt1280x800", 1280, 800, rect(0, 288, 1280, 400), 0, 959, 512, 160, 255, true},
    {"LoginGroundNearestFiltered", 1280, 800, rect(0, 288, 1280, 400), 0, 959, 512, 160, 255, false},
    {"LoginGroundCopied", 1280, 800, rect(0, 288, 1280, 400), 0, 959, 512, 160, 255, true, BlendMode::None},
    // The same strip stretched by different amounts on its two axes.
    {"GroundStretchedUnevenlyAt1024x768", 1024, 768, rect(0, 276, 1024, 492), 0, 959, 512, 160, 255, true},
    {"GroundStretchedUnevenlyCopied", 1024, 768, rect(0, 276, 1024, 492), 0, 959, 512, 160, 255, false, BlendMode::None},
    {"AtlasCornerOverAWholeLargeScreen", 2048, 1536, rect(0, 0, 2048, 1536), 1536, 1100, 512, 160, 255, false},
    {"AtlasCornerCopiedOverAWholeLargeScreen", 2048, 1536, rect(0, 0, 2048, 1536), 1536, 1100, 512, 160, 255, false, BlendMode::None},
    {"RotatedQuad", 1280, 800, rotated(640, 400, 500, 300, 20), 1000, 1000, 256, 256, 255, false},
    {"HugeQuadFarPastEveryEdge", 1280, 800, rect(-1e6, -1e6, 2e6, 2e6), 1024, 1024, 64, 64, 255, false},
    {"QuadReachingFarOffTheLeft", 1280, 800, rect(-40000, 100, 41000, 600), 1024, 900, 512, 160, 255, false},
    // Half transparent: a seam between split pieces would blend twice (brighter) or not at all.
    // A backdrop twice the screen's height, half of it above the top edge: the pieces on either side
    // of the quad's diagonal must meet without a crack.
    {"TallBackdropHalfAboveTheScreen", 1024, 768, rect(0, -768, 1024, 1536), 1024, 1024, 512, 384, 255, true},
    {"TallBackdropNearestFiltered", 1024, 768, rect(0, -768, 1024, 1536), 1500, 1200, 512, 384, 255, false},
    {"HalfTransparentGroundHasNoSeams", 1280, 800, rect(0, 288, 1280, 400), 0, 959, 512, 160, 128, false},
};
INSTANTIATE_TEST_SUITE_P(SoftwareRaster, LargeTexturedQuads, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoftwareRaster, TrianglesWithNonFiniteCoordinatesAreDroppedAndTheRestOfTheBatchDraws) {
    auto r = Renderer::createHeadless(64, 64);
    ASSERT_NE(r, nullptr);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    auto v = [](float x, float y) { return Vertex{x, y, 255, 0, 0, 255, 0, 0}; };
    const std::vector<Vertex> bad = {v(nan, 0), v(64, 0), v(0, 64), v(0, 0), v(inf, 0), v(0, 64)};
    const std::vector<Vertex> good = {v(0, 0), v(32, 0), v(0, 32)};

    r->beginFrame(0x000000);
    r->draw(nullptr, false, BlendMode::Normal, bad);
    r->draw(nullptr, false, BlendMode::Normal, good);
    Bitmap px = r->readPixels();
    r->endFrame();
    EXPECT_EQ(px.pixel(4, 4), 0xff0000ffu);
    EXPECT_EQ(px.pixel(40, 40), 0x000000ffu);
    EXPECT_EQ(px.pixel(60, 2), 0x000000ffu);
}

}  // namespace
