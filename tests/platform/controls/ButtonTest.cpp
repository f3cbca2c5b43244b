/*
 * Drives buttons with simulated touches and rendered frames, checking when they trigger, which
 * skin they show and where label and icon end up. A touch changes the button's state at once,
 * while the tests render a frame before they look at the skin or layout that follows from it. The
 * stage owns the buttons and the tests hold references, which end when a button is removed with
 * disposal. The value selector is also tested on its own, without a stage.
 */
#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/StateValueSelector.h"
#include "platform/display/Image.h"

using namespace vindel::controls_test;

namespace {

class ButtonTouch : public ControlsFixture {
protected:
    // Puts a 40 by 20 button at (100, 100), so touches count as inside from 100 up to 140 across
    // and from 100 up to 120 down. The frame at the end lays it out before a touch arrives. The
    // counter listener is added here, ahead of any that a test adds.
    pc::Button& button() {
        auto b = std::make_unique<pc::Button>();
        b->setDefaultSkin(quad(40, 20, 0x0000ff));
        b->setSkinForState(pc::Button::STATE_DOWN, quad(40, 20, 0xff0000));
        b->setPosition(100, 100);
        auto& ref = stage.addChild(std::move(b));
        ref.addEventListener(pc::ControlEvents::TRIGGERED, [this](auto&) { ++triggered; });
        frame();
        return ref;
    }
    int triggered = 0;
};

// One touch that starts at (110, 110), goes through the moves and ends at releaseAt; expected is
// the number of triggers it must cause.
struct PressPath {
    const char* name;
    std::vector<std::pair<double, double>> moves;
    std::pair<double, double> releaseAt;
    int expected;
};

class ButtonPaths : public ButtonTouch, public ::testing::WithParamInterface<PressPath> {};

// Whatever the path, the state is down right after the press and up again after the release, even
// when nothing triggered.
TEST_P(ButtonPaths, TriggersOnlyWhenTheSameTouchEndsInside) {
    auto& b = button();
    press(110, 110);
    EXPECT_EQ(b.currentState(), pc::Button::STATE_DOWN);
    for (auto [x, y] : GetParam().moves) move(x, y);
    release(GetParam().releaseAt.first, GetParam().releaseAt.second);
    EXPECT_EQ(triggered, GetParam().expected);
    EXPECT_EQ(b.currentState(), pc::Button::STATE_UP);
}

// The right edge is exclusive: 100 + 40 = 140, so a release at x = 140 is already outside. Leaving
// the button does not cancel the touch, as the path that returns to (120, 105) still triggers
// once.
const PressPath kPaths[] = {
    {"TapInside", {}, {111, 111}, 1},
    {"DraggedOff", {{200, 200}}, {200, 200}, 0},
    {"DraggedOffAndBack", {{200, 200}, {120, 105}}, {120, 105}, 1},
    {"ReleasedJustOutside", {{140, 110}}, {140, 110}, 0},
};
// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Paths, ButtonPaths, ::testing::ValuesIn(kPaths), [](const auto& i) { return std::string(i.param.name); });

TEST_F(ButtonTouch, DraggedOffShowsUpAndTheDownSkinComesBackInside) {
    auto& b = button();
    press(110, 110);
    frame();
    // Kept to compare identity later: the button must hold on to this skin while another one is
    // shown.
    auto* down = b.currentSkin();
    move(250, 10);
    frame();
    EXPECT_EQ(b.currentState(), pc::Button::STATE_UP);
    EXPECT_NE(b.currentSkin(), down);
    move(110, 110);
    frame();
    EXPECT_EQ(b.currentSkin(), down);  // the same object, lent back to the display list
}

TEST_F(ButtonTouch, DisabledButtonIgnoresTouches) {
    auto& b = button();
    b.setEnabled(false);
    press(110, 110);
    release(110, 110);
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(b.currentState(), pc::Button::STATE_DISABLED);
}

TEST_F(ButtonTouch, ListenerDestroyingTheButtonInsideTriggeredIsSafe) {
    auto& b = button();
    // Destroys the button while its own event is still being dispatched. From then on b dangles,
    // so the test asks only the stage afterwards.
    b.addEventListener(pc::ControlEvents::TRIGGERED, [&](auto&) { stage.removeChild(b, pd::Dispose::Yes); });
    press(110, 110);
    release(110, 110);
    EXPECT_EQ(stage.numChildren(), 0u);
}

TEST_F(ButtonTouch, ToggleFlipsOnTriggerAndSelectedSkinIsUsed) {
    auto t = std::make_unique<pc::ToggleButton>();
    t->setDefaultSkin(quad(40, 20, 0x0000ff));
    // A selected toggle looks its skins up under the state's name with AndSelected added.
    t->setSkinForState("upAndSelected", quad(40, 20, 0x00ff00));
    auto& toggle = stage.addChild(std::move(t));
    int changes = 0;
    toggle.addEventListener(pc::ControlEvents::CHANGE, [&](auto&) { ++changes; });
    frame();
    auto* plain = toggle.currentSkin();
    // The toggle was given no position and lies at the stage's origin, so (5, 5) is inside it.
    press(5, 5);
    release(5, 5);
    frame();
    EXPECT_TRUE(toggle.isSelected());
    EXPECT_NE(toggle.currentSkin(), plain);
    // Changes the selection without an event, so the count below stays at the one change made by
    // the tap.
    toggle.setSelected(false, pc::ToggleButton::Notify::No);
    EXPECT_EQ(changes, 1);
}

TEST_F(ButtonTouch, StateFunctionReusesTheOldSkin) {
    auto selector = std::make_shared<pc::ImageStateValueSelector>();
    selector->defaultValue = assets.texture("red");
    selector->setValueForState(assets.texture("green"), pc::Button::STATE_DOWN);
    auto& b = stage.addChild(std::make_unique<pc::Button>());
    b.setStateToSkinFunction(selector->asStateFunction(selector));
    frame();
    auto* first = b.currentSkin();
    ASSERT_NE(first, nullptr);
    press(2, 2);
    frame();
    // The state function gives the existing image another texture instead of making a new image,
    // so the pointer stays the same while the texture turns green.
    EXPECT_EQ(b.currentSkin(), first);
    EXPECT_EQ(dynamic_cast<pd::Image*>(first)->texture(), assets.texture("green"));
}

// A selected toggle reads its selected table, then the selected default, and only then the plain
// table and default; anything else reads the plain ones.
TEST(StateValueSelector, SelectedThenDefaultSelectedThenPlainThenDefault) {
    struct Case {
        bool withDefaultSelected;
        bool selected;
        const char* state;
        int expected;
    };
    // With a selected default, a selected toggle in hover gets 2, because that default comes
    // before the plain hover entry; without one the same lookup falls through to 5. An unselected
    // toggle never sees 2 or 4.
    const Case cases[] = {
        {true, false, "up", 1},   {true, false, "down", 3},  {true, true, "down", 4},
        {true, true, "hover", 2}, {true, true, "up", 2},     {false, true, "hover", 5},
        {false, true, "up", 1},   {false, true, "down", 4},  {false, false, "hover", 5},
    };
    for (const auto& c : cases) {
        pc::StateWithToggleValueSelector<int> selector;
        selector.defaultValue = 1;
        if (c.withDefaultSelected) selector.defaultSelectedValue = 2;
        selector.setValueForState(3, "down");
        selector.setValueForState(4, "down", true);
        selector.setValueForState(5, "hover");
        pc::ToggleButton toggle;
        toggle.setSelected(c.selected, pc::ToggleButton::Notify::No);
        EXPECT_EQ(selector.valueFor(toggle, c.state), c.expected)
            << c.state << (c.selected ? " selected" : "") << (c.withDefaultSelected ? " with a selected default" : "");
        // An object that is no button has no selection, so it must get the same values as an
        // unselected toggle.
        if (!c.selected) {
            pd::Quad plain(1, 1);
            EXPECT_EQ(selector.valueFor(plain, c.state), c.expected) << c.state << " on a non-button";
        }
    }
    // With no entry and no default the result is empty, not a zero that could pass for a real
    // value. Clearing the only entry must lead back to that.
    pc::StateWithToggleValueSelector<int> empty;
    pc::ToggleButton toggle;
    EXPECT_EQ(empty.valueFor(toggle, "up"), std::nullopt);
    empty.setValueForState(7, "up");
    empty.clearValueForState("up");
    EXPECT_EQ(empty.valueFor(toggle, "up"), std::nullopt);
}

TEST_F(ButtonTouch, LabelAndIconAreLaidOutInsidePaddings) {
    auto& b = stage.addChild(std::make_unique<pc::Button>());
    b.setLabel("AB");
    b.setDefaultLabelFormat(sans());
    b.setDefaultIcon(quad(10, 10, 0xffffff));
    b.gap = 4;
    b.setPadding(5);
    frame();
    // icon 10 + gap 4 + two glyphs (8 + 6 px wide box) ...
    EXPECT_GE(b.actualWidth(), 5 + 10 + 4 + 14 + 5);
    // Positions are relative to the button: the icon starts at the left padding of 5, and the
    // label follows at 5 + 10 + 4 = 19.
    EXPECT_EQ(b.currentIcon()->x(), 5);
    EXPECT_EQ(b.labelRenderer()->x(), 5 + 10 + 4);
}

TEST_F(ButtonTouch, ACentredLabelOfAWideButtonIsCentredOnceNotTwice) {
    auto& b = stage.addChild(std::make_unique<pc::Button>());
    b.setLabel("AB");
    auto format = sans();
    format.align = pd::TextAlign::Center;
    b.setDefaultLabelFormat(format);
    b.setWidth(100);
    b.setPadding(10);
    frame();
    // The renderer centres its lines in the 80 pixels between the paddings; the button must not
    // shift it by the text's own slack once more.
    auto* label = b.labelRenderer();
    // Adds the label's position, half the slack in its box and half the text's width. For a text
    // 14 wide in the box of 80 that is 10 + 33 + 7 = 50, the middle of the button; a second shift
    // by the slack would give 83.
    const double textCentre = label->x() + (label->localBounds().width - label->textWidth()) / 2 + label->textWidth() / 2;
    EXPECT_NEAR(textCentre, 50, 0.5);
}

}  // namespace
