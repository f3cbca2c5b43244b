#include <gtest/gtest.h>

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
