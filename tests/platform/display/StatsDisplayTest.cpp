// The statistics panel: figures averaged over half a second, drawn as seven-segment quads.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/StatsDisplay.h"
#include "platform/render/Renderer.h"

using namespace vindel::platform::display;
namespace render = vindel::platform::render;

namespace {

int litSegments(const StatsDisplay& stats) { return static_cast<int>(stats.numChildren()) - 1; }  // less the backing

TEST(StatsDisplay, ShowsTheFrameRateAndDrawCallsOfTheLastHalfSecond) {
    StatsDisplay stats;
    EXPECT_EQ(stats.text(), "0 0");
    EXPECT_FALSE(stats.touchable());

    for (int i = 0; i < 29; ++i) stats.frame(1.0 / 60, 7);
    EXPECT_EQ(stats.text(), "0 0") << "redrawn only after half a second";
    stats.frame(1.0 / 60, 7);
    EXPECT_EQ(stats.text(), "60 7");
    EXPECT_EQ(litSegments(stats), 6 + 6 + 3) << "6, 0 and 7 lit 15 segments";

    for (int i = 0; i < 3; ++i) stats.frame(0.25, 18);  // a slow stretch: 4 fps
    EXPECT_EQ(stats.text(), "4 18");
    EXPECT_EQ(litSegments(stats), 4 + 2 + 7);
}

TEST(StatsDisplay, DrawsGreenDigitsOnADarkPanel) {
    Stage stage(64, 32, 0xFFFFFF);
    auto renderer = render::Renderer::createHeadless(64, 32, render::Backend::Software);
    ASSERT_TRUE(renderer);
    auto& stats = stage.addChild(std::make_unique<StatsDisplay>());
    for (int i = 0; i < 30; ++i) stats.frame(1.0 / 60, 8);
    stage.renderFrame(*renderer, Stage::Present::No);
    auto pixels = renderer->readPixels();
    renderer->endFrame();
    pixels.savePng(vindel::testsupport::testOutputDir("stats") / "stats-60-8.png");

    // "8" lights every segment: the middle bar of the last digit is green, the corner is dark.
    const int digit = 6 + 3 * (8 + 4);  // padding, then "6", "0" and the blank with their gaps
    auto middle = pixels.pixel(digit + 3, 6 + 7);
    EXPECT_GT((middle >> 16) & 0xFF, 0xB0u) << std::hex << middle;  // green channel of 0xRRGGBBAA
    EXPECT_LT((middle >> 24) & 0xFF, 0x80u) << std::hex << middle;
    auto corner = pixels.pixel(1, 1);
    EXPECT_LT((corner >> 24) & 0xFF, 0x80u) << "the panel darkens what is under it";
}

}  // namespace
