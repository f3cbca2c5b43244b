// The menu bar's looks that move: the pressed pictures of its buttons (and the extra button's
// label with them) and the bouncing slide-ins of the quit button and the user box.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MenuRig.h"
#include "StageTaps.h"
#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/theme/resources/Fonts.h"
#include "app/view/menus/MenuInteractionPanel.h"
#include "platform/controls/Button.h"
#include "platform/display/TouchEvent.h"

namespace vindel::menutest {
namespace {

using platform::controls::Button;
using theme::menus::MenuInteractionPanelTheme;
using view::menus::MenuInteractionPanel;

struct PressCase {
    // Used as the test's suffix and in the snapshot's file name, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    std::string style;
    // Whether the label is checked as well. Where it is false, the label renderer is never
    // touched.
    bool labelled;
};

class PressedButtons : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressedButtons, MoveTheirPictureAndLabelTwoRightAndTwoDown) {
    StageRig rig;
    auto made = std::make_unique<Button>();
    made->addStyleName(GetParam().style);  // before it enters the stage, where the skin is applied
    auto& button = rig.stage->addChild(std::move(made));
    button.setPosition(300, 200);
    // Two frames of 16 ms, so that the skin is applied and laid out before it is measured.
    rig.advanceMs(32);
    ASSERT_TRUE(button.currentSkin());
    // The resting bounds are the reference for both later states. All three measurements use the
    // same target space, so only their differences matter.
    const auto skinUp = button.currentSkin()->bounds(nullptr);
    const auto size = std::pair{button.width(), button.height()};
    platform::display::Point labelUp{};
    if (GetParam().labelled) {
        ASSERT_TRUE(button.labelRenderer() && button.labelRenderer()->visible());
        // Relative to the button, so the label is shown to move by itself and not merely along
        // with the button.
        labelUp = {button.labelRenderer()->x(), button.labelRenderer()->y()};
    }

    const auto centre = apptest::centreOf(button);
    // The touch begins but doesn't end here, which holds the button in its down state while it is
    // measured and drawn.
    rig.stage->processTouch(0, platform::display::TouchPhase::Began, centre);
    rig.advanceMs(32);
    ASSERT_EQ(button.currentState(), Button::STATE_DOWN);
    const auto skinDown = button.currentSkin()->bounds(nullptr);
    EXPECT_DOUBLE_EQ(skinDown.x, skinUp.x + MenuInteractionPanelTheme::PRESSED_SHIFT);
    EXPECT_DOUBLE_EQ(skinDown.y, skinUp.y + MenuInteractionPanelTheme::PRESSED_SHIFT);
    EXPECT_DOUBLE_EQ(skinDown.width, skinUp.width) << "moved, not stretched";
    // Only the contents shift. A changed size would also move whatever is laid out next to the
    // button.
    EXPECT_EQ(std::pair(button.width(), button.height()), size) << "the button keeps its size";
    if (GetParam().labelled) {
        EXPECT_DOUBLE_EQ(button.labelRenderer()->x(), labelUp.x + MenuInteractionPanelTheme::PRESSED_SHIFT);
        EXPECT_DOUBLE_EQ(button.labelRenderer()->y(), labelUp.y + MenuInteractionPanelTheme::PRESSED_SHIFT);
    }
    EXPECT_TRUE(rig.snapshot("bar-pressed-" + std::string(GetParam().name)));

    rig.stage->processTouch(0, platform::display::TouchPhase::Ended, {1000, 760});  // released off it
    rig.advanceMs(32);
    EXPECT_EQ(button.currentState(), Button::STATE_UP);
    EXPECT_DOUBLE_EQ(button.currentSkin()->bounds(nullptr).x, skinUp.x);
    if (GetParam().labelled) EXPECT_DOUBLE_EQ(button.labelRenderer()->x(), labelUp.x);
}

INSTANTIATE_TEST_SUITE_P(Bar, PressedButtons,
                         ::testing::Values(PressCase{"extra", MenuInteractionPanelTheme::BTN_EXTRA_NAME, true},
                                           PressCase{"paging", MenuInteractionPanel::BTN_NAVIGATION_NAME, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuBarSkin, ExtraButtonShowsTheTextInterpretationLabelWrappedInsideItsPicture) {
    StageRig rig;
    auto made = std::make_unique<Button>();
    made->addStyleName(MenuInteractionPanelTheme::BTN_EXTRA_NAME);  // before it enters the stage, where the skin is applied
    auto& button = rig.stage->addChild(std::move(made));
    button.setPosition(300, 200);
    rig.advanceMs(32);
    // The test sets no label, so this text comes with the style name alone.
    EXPECT_EQ(button.label(), "Interpretação de Texto");
    auto* label = dynamic_cast<brevio::controls::text::DropShadowTextRenderer*>(button.labelRenderer());
    ASSERT_TRUE(label) << "the label has a drop shadow";
    EXPECT_GT(label->shadowBatch().numQuads(), 0u);
    // The expected font comes from the same theme that styled the button, so this compares the
    // request (face, size 24) and not a fixed font name.
    const auto expected = rig.theme->fonts.bitmapFont(theme::resources::Fonts::MyriadProSemiBoldCond, 24, 0xFFFFFF, "center");
    EXPECT_EQ(label->textFormat().font, expected.font);
    EXPECT_EQ(label->textFormat().size, expected.size);
    EXPECT_EQ(label->textFormat().color, 0xFFFFFFu);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(button.paddingBottom, 15);
    ASSERT_TRUE(button.currentSkin());
    EXPECT_LE(label->textWidth(), button.width() - button.paddingLeft - button.paddingRight) << "wrapped inside the box";
    // Half a pixel of slack allows for fractions in the text measurement.
    EXPECT_LE(label->y() + label->textHeight(), button.height() - button.paddingBottom + 0.5);
    // Measured in the button's own space, so 0 and the button's width are the edges the text must
    // stay within.
    const auto drawn = label->bounds(&button);
    EXPECT_NEAR(drawn.x + drawn.width / 2, button.width() / 2, 2) << "centred on the picture";
    EXPECT_GE(drawn.x, 0);
    EXPECT_LE(drawn.right(), button.width());
    EXPECT_TRUE(button.useHandCursor);
    EXPECT_TRUE(rig.snapshot("bar-extra-button"));
}

// The positions one property of `object` takes over a slide started now, one per 16 ms frame.
template <class Start>
std::vector<double> slide(StageRig& rig, platform::display::DisplayObject& object, bool vertical, Start start) {
    // The slide starts before the first sample, which is therefore taken 16 ms in and not at the
    // starting position. Thirty frames cover 480 ms, longer than the 0.4 s slide, so the last
    // sample is the settled position.
    start();
    std::vector<double> at;
    for (int frame = 0; frame < 30; ++frame) {
        rig.advanceMs(16);
        at.push_back(vertical ? object.y() : object.x());
    }
    return at;
}

// An ease-out-bounce slide reaches its end early, falls back at least once and ends there.
void expectBounce(const std::vector<double>& at, double target, double from) {
    // An ASSERT in a helper leaves only the helper; the calling test goes on.
    ASSERT_FALSE(at.empty());
    // The tolerances scale with the distance. For a slide of 200, arriving means within 10 of the
    // end, and the bounce must fall back by more than 20.
    const double span = std::abs(target - from);
    // Of 30 samples this takes the first 12, up to 192 ms. An ease-out-bounce curve first touches
    // its end after 1/2.75 of its time, about 145 ms of 400, so the arrival falls inside.
    const auto early = at.begin() + at.size() * 4 / 10;  // 40% of the 0.4 s slide (frames beyond it still count)
    auto near = std::find_if(at.begin(), early, [&](double v) { return std::abs(v - target) < span * 0.05; });
    EXPECT_NE(near, early) << "arrives within the first 40% of the slide";
    double fallBack = 0;
    // Looks only at samples from the arrival on, or the approach itself would count as falling
    // back. The first bounce of this curve returns a quarter of the way, well over the tenth asked
    // for.
    for (auto it = near; it != at.end(); ++it) fallBack = std::max(fallBack, std::abs(*it - target));
    EXPECT_GT(fallBack, span * 0.1) << "bounces back off the end";
    EXPECT_NEAR(at.back(), target, 0.01);
}

TEST(MenuBarSkin, QuitButtonAndUserBoxBounceIn) {
    MenuRig rig;
    rig.start();
    auto& bar = *rig.menu->interaction;
    ASSERT_FALSE(bar.btnQuit->visible());
    // The slide starts with the button's left edge at the bar's right end, so just outside it.
    const double quitFrom = bar.actualWidth();
    auto quit = slide(rig, *bar.btnQuit, false, [&] { bar.showQuitButton(); });
    // The button ends inside the right padding: a bar 1024 wide, a button of 60 and a padding of
    // 10 give 954.
    const double quitTo = bar.actualWidth() - bar.btnQuit->actualWidth() - bar.paddingRight();
    expectBounce(quit, quitTo, quitFrom);

    bar.setUserBoxVisible(false);
    // Hiding takes time too. The box must be fully away first, so that the next slide covers the
    // whole way from the hidden to the shown position.
    rig.advanceMs(600);
    ASSERT_FALSE(bar.userContainer->visible());
    auto box = slide(rig, *bar.userContainer, true, [&] { bar.setUserBoxVisible(true); });
    expectBounce(box, MenuInteractionPanel::USER_BOX_SHOWN_Y, MenuInteractionPanel::USER_BOX_HIDDEN_Y);
}

}  // namespace
}  // namespace vindel::menutest
