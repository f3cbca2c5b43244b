/*
 * Plays the busy, loading and connectivity indicators on a test stage whose time moves only when a
 * test advances it. The two animated panels are checked just before and just after the end of
 * their closing animation, whose length is read from the skeleton data, so the completion must
 * come neither early nor twice. Snapshots are taken along the way, and the loading one is read
 * back to examine its pixels.
 */
#include <gtest/gtest.h>

#include "ViewHarness.h"
#include "app/theme/resources/Animations.h"
#include "app/view/panels/BusyPanel.h"
#include "app/view/panels/ConnectivityIndicatorPanel.h"
#include "app/view/panels/MainLoadingPanel.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Quad.h"
#include "platform/render/Bitmap.h"
#include "TempDir.h"

using namespace vindel;
using namespace vindel::view::panels;
using viewtest::ViewHarness;

namespace {
// Gives -1 for an animation that does not exist, so a misspelt name fails a check for a positive
// length.
double animationSeconds(const platform::skeleton::SkeletonAnimation& a, const char* name) {
    auto* anim = a.data().findAnimation(name);
    return anim ? anim->duration : -1;
}
}  // namespace

TEST(BusyPanel, ShowsOverTheStageBlocksTouchesAndItsOutCompletionRunsOnce) {
    ViewHarness h;
    int pressed = 0;
    // The button is tapped once with nothing above it. Only because this press counts does the
    // unchanged count under the panel prove that the tap was blocked.
    auto& target = h.stage.addChild(std::make_unique<platform::controls::Button>());
    target.setSize(100, 40);
    auto sub = target.on(platform::controls::ControlEvents::TRIGGERED, [&](platform::events::Event&) { ++pressed; });
    h.advanceMs(20);
    h.tapCentreOf(target);
    ASSERT_EQ(pressed, 1);

    // Added as non-modal, so the blocking has to come from the panel's own veil.
    auto& busy = h.popups().addPopUp(std::make_unique<BusyPanel>(), platform::controls::Modal::No, platform::controls::Centered::No);
    busy.validate();
    busy.activate();
    // A repeated activate must be harmless; the checks below hold for the panel after both calls.
    busy.activate();
    ASSERT_NE(busy.animation(), nullptr);
    EXPECT_TRUE(busy.active());
    EXPECT_EQ(h.stage.juggler().contains(busy.animation()), true);
    h.advanceMs(300);
    EXPECT_EQ(busy.veil()->width(), 1024);
    EXPECT_DOUBLE_EQ(busy.animation()->x(), 512);
    h.tapCentreOf(target);
    EXPECT_EQ(pressed, 1);  // the veil took it
    ASSERT_TRUE(h.snapshot("busy"));

    int done = 0;
    busy.deactivate([&] { ++done; });
    EXPECT_FALSE(busy.active());
    const double out = animationSeconds(*busy.animation(), "out");
    ASSERT_GT(out, 0);
    // Stops 40 ms before the end: an animation of 0.5 s is advanced by 460 ms, and the 200 ms
    // after that carry it past its end.
    h.advanceMs(static_cast<std::int64_t>(out * 1000) - 40);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(busy.isAnimating());
    h.advanceMs(200);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(busy.isAnimating());
    // Time enough for a completion that wrongly repeats to show itself.
    h.advanceMs(2000);
    EXPECT_EQ(done, 1);
}

TEST(BusyPanel, AShowDuringOutKeepsAnimatingWhenTheOldCompletionFires) {
    ViewHarness h;
    auto& busy = h.popups().addPopUp(std::make_unique<BusyPanel>(), platform::controls::Modal::No, platform::controls::Centered::No);
    busy.validate();
    busy.activate();
    int done = 0;
    busy.deactivate([&] { ++done; });
    // Comes while the closing animation is still due to complete. The earlier callback is still
    // owed its one call, but that completion must not stop the panel that is showing again.
    busy.activate();
    h.advanceMs(static_cast<std::int64_t>(animationSeconds(*busy.animation(), "out") * 1000) + 100);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(busy.active());
    EXPECT_TRUE(busy.isAnimating());
}

TEST(MainLoadingPanel, PlaysUntilAskedThenCallsItsHandlerOnceAfterLoadOut) {
    ViewHarness h;
    auto& panel = h.stage.addChild(std::make_unique<MainLoadingPanel>(h.theme.assets ? *h.theme.assets : viewtest::sharedAssets(),
                                                                      viewtest::appDir() / "assets"));
    ASSERT_NE(panel.skeleton(), nullptr);
    panel.setPosition(512, 384);
    EXPECT_TRUE(panel.isAnimating());
    // Long enough for the panel to have settled in its loop.
    h.advanceMs(3000);
    EXPECT_EQ(panel.skeleton()->state().current(0)->animation->name, "load_loop");
    // Over the sky only the pieces' own colours show: their transparent corners draw nothing.
    h.stage.setColor(0x7EC8F0);
    ASSERT_TRUE(h.snapshot("main-loading"));
    {
        // Reads the file the snapshot above has just written, so the snapshot has to come first.
        auto shot = platform::render::Bitmap::loadPng(testsupport::testOutputDir("view") / "main-loading.png");
        ASSERT_TRUE(shot);
        // Bounds relative to the stage, so that they can serve as pixel positions in the picture.
        const auto b = panel.skeleton()->bounds(&h.stage);
        int boxy = 0;
        for (int y = int(b.y); y < int(b.bottom()); ++y)
            for (int x = int(b.x); x < int(b.right()); ++x) {
                // The shift drops the lowest byte and leaves red, green and blue. The sky gives
                // 126, 200 and 240, too far apart to pass for grey, so background pixels are not
                // counted.
                const std::uint32_t p = shot->pixel(x, y) >> 8;
                const int r = int(p >> 16), g = int((p >> 8) & 0xff), bl = int(p & 0xff);
                // Black or white corners: only the eye is drawn in such greys.
                if (std::abs(r - g) < 12 && std::abs(g - bl) < 12 && (r < 60 || r > 235)) ++boxy;
            }
        // The allowance is for the greys of the eye; filled corners would add far more.
        EXPECT_LT(boxy, 300) << "the pieces' transparent corners show as boxes";
    }
    int done = 0;
    panel.completeAnimationHandler = [&] { ++done; };
    // The handler must be set before this call, which takes it over; clearing the field afterwards
    // no longer cancels it.
    panel.playFinishLoadingAnimation();
    panel.completeAnimationHandler = nullptr;  // taken when the call was made
    const double out = animationSeconds(*panel.skeleton(), "load_out");
    h.advanceMs(static_cast<std::int64_t>(out * 1000) - 40);
    EXPECT_EQ(done, 0);
    h.advanceMs(200);
    EXPECT_EQ(done, 1);
    h.advanceMs(3000);
    EXPECT_EQ(done, 1);
}

TEST(ConnectivityIndicatorPanel, ShowsTheTextureOfItsLevelAndIgnoresAnUnchangedLevel) {
    ViewHarness h;
    auto& panel = h.stage.addChild(std::make_unique<ConnectivityIndicatorPanel>());
    h.advanceMs(20);
    ASSERT_EQ(panel.intensityTextures.size(), 4u);
    EXPECT_EQ(panel.x(), 5);
    // Taken after the first frame, as the baseline for the next step. The panel starts at level 0,
    // so setting 0 again must not cause another draw.
    const int draws = panel.drawCount();
    panel.setIntensity(0);
    h.advanceMs(20);
    EXPECT_EQ(panel.drawCount(), draws);
    panel.setIntensity(2);
    h.advanceMs(20);
    ASSERT_NE(panel.indicator(), nullptr);
    // Compares the texture pointers: the indicator has to show the shared texture whose name ends
    // in its level.
    EXPECT_EQ(panel.indicator()->texture(), h.theme.assets->texture("menu/barra_conexao_2"));
    ASSERT_TRUE(h.snapshot("connectivity-2"));
}
