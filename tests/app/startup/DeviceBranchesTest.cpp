// The Android branches of start-up on a real (offscreen) window: the display-state fix for two
// kernels and the half-size stage of high-density screens.
#include <gtest/gtest.h>

#include "AppRig.h"
#include "app/brevio/utils/Information.h"
#include "app/model/Constants.h"
#include "platform/display/Stage.h"
#include "platform/display/StatsDisplay.h"

namespace vindel::startuptest {
namespace {

using brevio::utils::Information;
using model::Constants;

// The screen is 1920 by 1200 while the stage tests resize to 1280 by 800; the differing sizes show
// which of the two the stage was built from.
platform::runtime::Capabilities device(const char* os, int dpi) {
    platform::runtime::Capabilities c;
    c.os = os;
    c.screenDpi = dpi;
    c.screenResolutionX = 1920;
    c.screenResolutionY = 1200;
    return c;
}

// The platform text is global and is set before the rig is constructed, so that start-up already
// sees it. The window begins in full screen, which makes leaving it observable.
std::unique_ptr<AppRig> appOn(const char* platform, const char* os, int dpi) {
    Information::setPlatformText(platform);
    AppRig::Options options;
    options.window = platform::runtime::WindowOptions{.fullScreen = true};
    options.capabilities = device(os, dpi);
    return std::make_unique<AppRig>(std::move(options));
}

class DeviceBranches : public ::testing::Test {
protected:
    // The app goes first, while the overrides it was started with still hold; then the static
    // values are put back for the next test.
    void TearDown() override {
        rig.reset();
        Information::resetOverrides();
        Constants::isRetina = false;
    }
    std::unique_ptr<AppRig> rig;
};

struct DisplayStateCase {
    const char* name;
    const char* platform;
    const char* os;
    bool staysFullScreen;
};
// The third kernel merely begins with a listed name, so a prefix match would fail the case; the
// fourth has a listed name on another platform.
const DisplayStateCase kDisplayStateCases[] = {
    {"Kernel3_4_43", "AND 1,0", "Linux 3.4.43", false},
    {"Kernel3_0_36Plus", "AND 1,0", "Linux 3.0.36+", false},
    {"OtherKernel", "AND 1,0", "Linux 3.4.430", true},
    {"SameNameOffAndroid", "LNX 1,0", "Linux 3.4.43", true},
};
class DisplayState : public DeviceBranches, public ::testing::WithParamInterface<DisplayStateCase> {};

TEST_P(DisplayState, TwoAndroidKernelsLeaveFullScreen) {
    // 160 dpi keeps the high-density branch out of these cases.
    rig = appOn(GetParam().platform, GetParam().os, 160);
    ASSERT_TRUE(rig->window) << "no window could be opened";
    EXPECT_EQ(rig->window->isFullScreen(), GetParam().staysFullScreen);
}
INSTANTIATE_TEST_SUITE_P(Kernels, DisplayState, ::testing::ValuesIn(kDisplayStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceBranches, Above280DpiTheStageIsHalfTheFullScreenAndEachUnitCoversTwoPixels) {
    rig = appOn("AND 1,0", "Linux 4.9", 320);
    // The resize must have no effect here: the stage stays at 1920 / 2 = 960 by 1200 / 2 = 600,
    // and its far corner maps back to 1920 by 1200.
    rig->core->onResize(1280, 800);
    auto& stage = rig->stage();
    EXPECT_TRUE(Constants::isRetina);
    EXPECT_EQ(stage.stageWidth(), 960);
    EXPECT_EQ(stage.stageHeight(), 600);
    auto corner = stage.stageToOutput().apply({960, 600});
    EXPECT_DOUBLE_EQ(corner.x, 1920);
    EXPECT_DOUBLE_EQ(corner.y, 1200);
}

TEST_F(DeviceBranches, At240DpiTheStageFollowsTheWindow) {
    rig = appOn("AND 1,0", "Linux 4.9", 240);
    // Same screen and same resize as at 320 dpi, but now the stage takes the new size.
    rig->core->onResize(1280, 800);
    EXPECT_FALSE(Constants::isRetina);
    EXPECT_EQ(rig->stage().stageWidth(), 1280);
    EXPECT_EQ(rig->stage().stageHeight(), 800);
}

}  // namespace
}  // namespace vindel::startuptest

namespace vindel::startuptest {
namespace {

TEST(DebuggingRun, ShowsTheStatisticsPanelAtTheBottomLeftAboveEverything) {
    platform::runtime::Capabilities debugging;
    debugging.isDebugger = true;
    AppRig::Options options;
    options.capabilities = debugging;
    AppRig app(std::move(options));
    auto* stats = app.core->engine()->stats();
    ASSERT_NE(stats, nullptr);
    // Long enough for the loading screen to be added and for the figures to change from their
    // initial text.
    app.advanceMs(600);
    auto& stage = app.stage();
    // The last child is drawn on top, so the panel must still hold the last index.
    EXPECT_EQ(stage.childAt(stage.numChildren() - 1), stats) << "the loading screen went above it";
    EXPECT_DOUBLE_EQ(stats->x(), 0);
    EXPECT_DOUBLE_EQ(stats->y() + stats->height(), stage.stageHeight());
    EXPECT_NE(stats->text(), "0 0") << "the figures never updated";
}

TEST(DebuggingRun, AnOrdinaryRunShowsNoStatistics) {
    AppRig app;
    EXPECT_EQ(app.core->engine()->stats(), nullptr);
}

}  // namespace
}  // namespace vindel::startuptest
