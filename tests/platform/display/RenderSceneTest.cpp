#include <gtest/gtest.h>

#include <numbers>

#include "TestAssets.h"
#include "platform/display/AssetManager.h"
#include "platform/display/BitmapTextRenderer.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TiledImage.h"
#include "platform/render/Renderer.h"

using namespace vindel::platform::display;
namespace render = vindel::platform::render;

namespace {

constexpr std::uint32_t kBackground = 0x202020;

// Channels within a small tolerance (edges of filtered quads differ by a step or two).
::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expectedRgb, int tolerance = 6) {
    for (int shift : {24, 16, 8}) {
        int a = (actual >> shift) & 0xff, e = (expectedRgb >> (shift - 8)) & 0xff;
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "pixel 0x" << actual << " expected rgb 0x" << expectedRgb;
    }
    return ::testing::AssertionSuccess();
}

class HeadlessScene : public ::testing::Test {
protected:
    HeadlessScene() : stage(256, 192, kBackground), assets(&fonts) {
        renderer = render::Renderer::createHeadless(256, 192, render::Backend::Software);
        assets.enqueue(files.dir.path());
        assets.loadQueue();
    }
    Image& image(const char* name, double x, double y) {
        auto& img = stage.addChild(std::make_unique<Image>(assets.texture(name)));
        img.setPosition(x, y);
        return img;
    }
    render::Bitmap draw(const char* snapshotName) {
        auto file = vindel::testsupport::testOutputDir("display") / snapshotName;
        EXPECT_TRUE(stage.snapshot(*renderer, file));
        auto png = render::Bitmap::loadPng(file);
        EXPECT_TRUE(png.has_value());
        return png.value_or(render::Bitmap{});
    }

    vindel::testsupport::TestAssets files;
    Stage stage;
    FontRegistry fonts;
    AssetManager assets;
    std::unique_ptr<render::Renderer> renderer;
};

TEST_F(HeadlessScene, RendersTheSceneToAPngWithTheExpectedPixels) {
    ASSERT_NE(renderer, nullptr);
    image("red", 10, 10).setScale(2);
    image("green", 50, 10);

    auto& sky = stage.addChild(std::make_unique<Quad>(40, 40, 0xffffff));
    sky.setPosition(100, 10);
    sky.setVertexAlpha(Quad::TopLeft, 0);
    sky.setVertexAlpha(Quad::TopRight, 0);

    auto& panel = stage.addChild(std::make_unique<Scale9Image>(Scale9Textures{assets.texture("panel"), {8, 8, 8, 8}}));
    panel.setPosition(150, 10);
    panel.setWidth(80);  // stretches, does not scale
    panel.setHeight(40);

    auto& text = stage.addChild(std::make_unique<BitmapTextRenderer>(&fonts));
    text.setTextFormat({"sans", std::numeric_limits<double>::quiet_NaN(), 0xffff00});
    text.setWordWrap(true);
    text.setMaxWidth(60);
    text.setText("Hello big world");
    text.setPosition(10, 60);
    auto& cut = stage.addChild(std::make_unique<BitmapTextRenderer>(&fonts));
    cut.setTextFormat({"sans"});
    cut.setMaxWidth(50);
    cut.setText("Truncated text");
    cut.setPosition(10, 110);

    auto& arm = stage.addChild(std::make_unique<DisplayObjectContainer>());
    arm.setPosition(100, 100);
    arm.setRotation(std::numbers::pi / 2);
    auto& stick = arm.addChild(std::make_unique<Quad>(20, 10, 0xff0000));
    stick.setScale(2);  // 40x20 along the rotated axis: stage x 80..100, y 100..140

    auto& window = stage.addChild(std::make_unique<DisplayObjectContainer>());
    window.setPosition(150, 100);
    window.setClipRect(Rectangle{0, 0, 20, 20});
    window.addChild(std::make_unique<Quad>(60, 60, 0x00ff00));

    render::Bitmap px = draw("scene.png");
    ASSERT_EQ(px.width(), 256);
    EXPECT_TRUE(near(px.pixel(12, 12), 0xff0000));
    EXPECT_TRUE(near(px.pixel(40, 40), 0xff0000));  // scaled 2x
    EXPECT_TRUE(near(px.pixel(45, 45), kBackground));
    EXPECT_TRUE(near(px.pixel(58, 18), 0x00ff00));

    // Per-vertex alpha: transparent at the top, opaque at the bottom.
    EXPECT_TRUE(near(px.pixel(120, 10), kBackground, 10));
    EXPECT_TRUE(near(px.pixel(120, 49), 0xffffff, 12));
    int mid = (px.pixel(120, 30) >> 24) & 0xff;
    EXPECT_GT(mid, 0x60);
    EXPECT_LT(mid, 0xc0);

    // Scale-9: corners and edges keep 8 px of blue, the centre stretches white.
    EXPECT_DOUBLE_EQ(panel.width(), 80);
    EXPECT_TRUE(near(px.pixel(152, 12), 0x0000ff));
    EXPECT_TRUE(near(px.pixel(190, 30), 0xffffff));
    EXPECT_TRUE(near(px.pixel(226, 30), 0x0000ff));
    EXPECT_TRUE(near(px.pixel(190, 47), 0x0000ff));

    // Text: three wrapped lines, the first glyph's box is yellow; the truncated line ends by 50 px.
    EXPECT_EQ(text.numLines(), 3);
    EXPECT_TRUE(near(px.pixel(12, 65), 0xffff00));
    EXPECT_TRUE(near(px.pixel(12, 60 + 24 + 5), 0xffff00));
    EXPECT_TRUE(cut.isTruncated());
    EXPECT_LE(cut.bounds().right(), 60);
    EXPECT_TRUE(near(px.pixel(62, 115), kBackground));

    // Rotated and scaled child.
    Rectangle b = stick.bounds(&stage);
    EXPECT_NEAR(b.x, 80, 1e-9);
    EXPECT_NEAR(b.y, 100, 1e-9);
    EXPECT_NEAR(b.width, 20, 1e-9);
    EXPECT_NEAR(b.height, 40, 1e-9);
    EXPECT_TRUE(near(px.pixel(90, 135), 0xff0000));
    EXPECT_TRUE(near(px.pixel(105, 120), kBackground));

    // Clipped container: only its 20x20 window shows.
    EXPECT_TRUE(near(px.pixel(160, 110), 0x00ff00));
    EXPECT_TRUE(near(px.pixel(175, 125), kBackground));
    EXPECT_EQ(window.bounds(), (Rectangle{150, 100, 20, 20}));
}

TEST_F(HeadlessScene, ConsecutiveQuadsOfOneTextureGoOutInOneCall) {
    renderer->setFastPaths(false);  // plain quads would go out as copies, one call each
    for (int i = 0; i < 20; ++i) image(i % 2 ? "red" : "green", i * 10, 0);
    stage.renderFrame(*renderer);
    EXPECT_EQ(renderer->drawCallCount(), 1);
    EXPECT_EQ(renderer->triangleCount(), 40);

    stage.addChildAt(std::make_unique<Quad>(5, 5), 10);  // an untextured quad splits the run
    stage.invalidate();  // a whole frame: a partial one sends only the draws near the quad
    stage.renderFrame(*renderer);
    EXPECT_EQ(renderer->drawCallCount(), 3);
}

TEST_F(HeadlessScene, TexturesComeBackAfterALostContextWithANotification) {
    image("red", 0, 0);
    int restored = 0;
    stage.addEventListener(DisplayEvents::TEXTURES_RESTORED, [&](auto&) { ++restored; });
    stage.renderFrame(*renderer);
    EXPECT_GE(renderer->uploadedTextureCount(), 1);
    renderer->handleDeviceReset();
    render::Bitmap px = draw("restored.png");
    EXPECT_EQ(restored, 1);
    EXPECT_TRUE(near(px.pixel(5, 5), 0xff0000));
    stage.renderFrame(*renderer);
    EXPECT_EQ(restored, 1);
}

TEST_F(HeadlessScene, RenderTextureFilterTilingTrimFlattenAndBlendNone) {
    // A render texture of a red image, shown through an image.
    RenderTexture target(32, 32);
    Image source(assets.texture("red"));
    target.draw(*renderer, source);
    image("red", 0, 0).setVisible(false);
    stage.addChild(std::make_unique<Image>(target.texture())).setPosition(0, 0);

    // Saturation -1 turns red grey.
    auto& grey = image("red", 40, 0);
    grey.setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter().adjustSaturation(-1)));

    // The panel tiled twice across.
    auto& tiles = stage.addChild(std::make_unique<TiledImage>(assets.texture("panel"), 48, 24));
    tiles.setPosition(80, 0);

    // A trimmed region sits at its offset inside its frame.
    image("trimmed", 140, 0);

    // Blend mode "none" copies the colour and its alpha.
    auto& solid = stage.addChild(std::make_unique<Quad>(10, 10, 0x0000ff));
    solid.setPosition(170, 0);
    solid.setAlpha(0.5);
    solid.setBlendMode(BlendMode::None);

    auto& group = stage.addChild(std::make_unique<DisplayObjectContainer>());
    group.setPosition(0, 100);
    group.addChild(std::make_unique<Image>(assets.texture("green")));
    render::Bitmap live = draw("effects.png");
    group.flatten();
    render::Bitmap flat = draw("effects-flattened.png");

    EXPECT_TRUE(near(live.pixel(5, 5), 0xff0000));
    EXPECT_TRUE(near(live.pixel(45, 5), 0x4c4c4c, 8));
    EXPECT_TRUE(near(live.pixel(80 + 24 + 2, 2), 0x0000ff));
    EXPECT_TRUE(near(live.pixel(80 + 24 + 12, 12), 0xffffff));
    EXPECT_TRUE(near(live.pixel(141, 1), kBackground));
    EXPECT_TRUE(near(live.pixel(146, 6), 0xffff00));
    EXPECT_EQ(live.pixel(172, 2) & 0xff, 0x80u);  // destination alpha replaced
    EXPECT_TRUE(group.isFlattened());
    EXPECT_EQ(std::vector<std::uint8_t>(live.data(), live.data() + live.byteSize()),
              std::vector<std::uint8_t>(flat.data(), flat.data() + flat.byteSize()));
}

// A stage narrower than its window keeps its children inside its own area: the bars stay the
// clear colour, in whole and in partial frames.
TEST(StageViewport, ALetterboxedStageDrawsNothingIntoItsBars) {
    Stage stage(64, 48, 0x000000);
    auto renderer = render::Renderer::createHeadless(128, 48, render::Backend::Software);
    stage.setViewport(128, 48);  // scale 1, centred: a bar 32 wide on each side
    auto& wide = stage.addChild(std::make_unique<Quad>(120, 20, 0xFF0000));
    wide.setPosition(-28, 10);
    auto frame = [&] {
        stage.renderFrame(*renderer, Stage::Present::No);
        auto px = renderer->readPixels();
        renderer->endFrame();
        return px;
    };
    for (int step = 0; step < 2; ++step) {
        const auto px = frame();
        EXPECT_EQ(px.pixel(10, 20) >> 8, 0x000000u) << "left bar, frame " << step;
        EXPECT_EQ(px.pixel(40, 20) >> 8, 0xFF0000u) << "stage, frame " << step;
        EXPECT_EQ(px.pixel(120, 20) >> 8, 0x000000u) << "right bar, frame " << step;
        wide.setX(-20);  // the next frame is a partial one
    }
}

TEST(StageViewport, DesignSizeIsScaledIntoTheWindowAndTouchesMapBack) {
    Stage stage(1024, 768);
    stage.setViewport(2048, 1000);  // height limits: scale 1000/768, centred horizontally
    double s = 1000.0 / 768;
    Point out = stage.stageToOutput().apply({0, 0});
    EXPECT_NEAR(out.x, (2048 - 1024 * s) / 2, 1e-9);
    EXPECT_NEAR(out.y, 0, 1e-9);
    Point back = stage.outputToStage(stage.stageToOutput().apply({512, 384}));
    EXPECT_NEAR(back.x, 512, 1e-9);
    EXPECT_NEAR(back.y, 384, 1e-9);
}

}  // namespace
