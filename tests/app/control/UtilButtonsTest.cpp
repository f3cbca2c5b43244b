// The button-skin helpers of Util on a real button, pressed on a headless stage.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/control/util/Util.h"
#include "platform/controls/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/render/Bitmap.h"

namespace vindel::control::util {
namespace {

namespace pc = platform::controls;
namespace pd = platform::display;

// Each call makes a separate texture, so comparing the pointers tells the up skin from the down
// skin. The size of 40 by 20 is what the regions in kThemeCases are measured against.
pd::TexturePtr texture(std::uint32_t rgba) { return pd::Texture::fromBitmap(platform::render::Bitmap(40, 20, rgba)); }

const pd::TexturePtr kUp = texture(0x2080FFFF);
const pd::TexturePtr kDown = texture(0x1040A0FF);

// The texture a skin shows, whatever kind of image it is.
pd::TexturePtr shown(pd::DisplayObject* skin) {
    if (auto* image = dynamic_cast<pd::Image*>(skin)) return image->texture();
    if (auto* s3 = dynamic_cast<pd::Scale3Image*>(skin)) return s3->textures().texture;
    if (auto* s9 = dynamic_cast<pd::Scale9Image*>(skin)) return s9->textures().texture;
    // A null skin also ends here, since dynamic_cast of a null pointer gives null. The comparison
    // in the test then fails with a message instead of crashing.
    return nullptr;
}

// One way to skin a button. `apply` sets the theme, and `isSkinKind` checks the class of the
// resulting skin, so a theme that showed the right texture in the wrong kind of image would not
// pass. `name` ends up in the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ThemeCase {
    const char* name;
    std::function<void(pc::Button&)> apply;
    std::function<bool(pd::DisplayObject*)> isSkinKind;
};
// The regions fit the 40 by 20 texture. Scale9 has a centre of 20 by 10 starting at 10, 5, which
// leaves 10 at the left and right and 5 above and below. Scale3 takes 10, then 20, and leaves 10
// for the last part.
const ThemeCase kThemeCases[] = {
    {"Images", [](pc::Button& b) { Util::buttonTheme(b, kUp, kDown); },
     [](pd::DisplayObject* s) { return dynamic_cast<pd::Image*>(s) != nullptr; }},
    {"Scale9", [](pc::Button& b) { Util::buttonThemeScale9(b, {kUp, {10, 5, 20, 10}}, {kDown, {10, 5, 20, 10}}); },
     [](pd::DisplayObject* s) { return dynamic_cast<pd::Scale9Image*>(s) != nullptr; }},
    {"Scale3", [](pc::Button& b) { Util::buttonThemeScale3(b, {kUp, 10, 20}, {kDown, 10, 20}); },
     [](pd::DisplayObject* s) { return dynamic_cast<pd::Scale3Image*>(s) != nullptr; }},
};

class ButtonThemes : public ::testing::TestWithParam<ThemeCase> {
protected:
    // The stage owns the button, so the returned reference is good for as long as the button stays
    // on it. At 50, 50 the button is hit by the tests' touch at 60, 60, which falls 10, 10 inside
    // the 40 by 20 skin.
    pc::Button& addButton() {
        auto& b = stage.addChild(std::make_unique<pc::Button>());
        b.setPosition(50, 50);
        GetParam().apply(b);
        frame();
        return b;
    }
    // Moves the stage on by one frame. The tests call it after a touch or a change of state and
    // before they read the skin.
    void frame() { stage.advanceTime(1.0 / 60); }
    pd::Stage stage{320, 240};
};

TEST_P(ButtonThemes, DownSkinWhilePressedAndTheDefaultInEveryOtherState) {
    auto& b = addButton();
    EXPECT_TRUE(b.useHandCursor);
    ASSERT_TRUE(GetParam().isSkinKind(b.currentSkin()));
    EXPECT_EQ(shown(b.currentSkin()), kUp);

    stage.processTouch(0, pd::TouchPhase::Began, {60, 60});
    frame();
    // Checked before the texture, so that a touch that missed the button shows up as a wrong state
    // and not as a wrong skin.
    ASSERT_EQ(b.currentState(), pc::Button::STATE_DOWN);
    EXPECT_EQ(shown(b.currentSkin()), kDown);

    // The touch ends before the button is disabled, and one frame covers both changes, so the skin
    // read below belongs to the disabled state and not to a press still going on.
    stage.processTouch(0, pd::TouchPhase::Ended, {60, 60});
    b.setEnabled(false);
    frame();
    EXPECT_EQ(shown(b.currentSkin()), kUp) << "the disabled state shows the default skin";
}
INSTANTIATE_TEST_SUITE_P(Kinds, ButtonThemes, ::testing::ValuesIn(kThemeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonThemeWithDown, PressedSkinIsTheDownTextureMovedTwoPixelsRightAndDown) {
    pd::Stage stage{320, 240};
    auto& b = stage.addChild(std::make_unique<pc::Button>());
    b.setPosition(50, 50);
    Util::buttonThemeWithDown(b, kUp, kDown);
    stage.advanceTime(1.0 / 60);
    EXPECT_TRUE(b.useHandCursor);
    EXPECT_EQ(shown(b.currentSkin()), kUp);

    stage.processTouch(0, pd::TouchPhase::Began, {60, 60});
    stage.advanceTime(1.0 / 60);
    // The pressed skin is a container around the image, and shown() does not look inside
    // containers, so the test unwraps it by hand. The offset of 2, 2 is on the child.
    auto* box = dynamic_cast<pd::DisplayObjectContainer*>(b.currentSkin());
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->numChildren(), 1u);
    auto* image = dynamic_cast<pd::Image*>(box->childAt(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->texture(), kDown);
    EXPECT_DOUBLE_EQ(image->x(), 2);
    EXPECT_DOUBLE_EQ(image->y(), 2);
}

TEST(ButtonLabelDefaultTheme, ShadowSettingsReachADropShadowLabelOnly) {
    using Shadow = brevio::controls::text::DropShadowTextRenderer;
    pd::Stage stage{320, 240};
    auto& b = stage.addChild(std::make_unique<pc::Button>());
    b.setLabel("Ok");
    // The button gets its label renderer through this factory, so a frame has to pass before
    // labelRenderer() is read. The last four arguments are the shadow switch, the two offsets and
    // the colour.
    Util::buttonLabelDefaultTheme(b, [] { return std::make_unique<Shadow>(); }, pd::BitmapTextFormat("sans", 12, 0xFFFFFF),
                                  true, 3, -2, 0x0D7416);
    stage.advanceTime(1.0 / 60);
    auto* shadow = dynamic_cast<Shadow*>(b.labelRenderer());
    ASSERT_NE(shadow, nullptr);
    // The values 3 and -2 differ from each other and from the renderer's own offset of 1, so
    // swapped axes or ignored settings would be noticed.
    EXPECT_DOUBLE_EQ(shadow->dropShadowOffsetX, 3);
    EXPECT_DOUBLE_EQ(shadow->dropShadowOffsetY, -2);
    EXPECT_EQ(shadow->dropShadowColor, 0x0D7416u);

    auto& plain = stage.addChild(std::make_unique<pc::Button>());
    plain.setLabel("Ok");
    // The same factory and format as above but without the shadow arguments, so a difference
    // between the two labels can come from those arguments alone.
    Util::buttonLabelDefaultTheme(plain, [] { return std::make_unique<Shadow>(); }, pd::BitmapTextFormat("sans", 12, 0xFFFFFF));
    stage.advanceTime(1.0 / 60);
    auto* untouched = dynamic_cast<Shadow*>(plain.labelRenderer());
    ASSERT_NE(untouched, nullptr);
    EXPECT_DOUBLE_EQ(untouched->dropShadowOffsetX, 1) << "without hasShadow the renderer keeps its own settings";
    EXPECT_EQ(untouched->dropShadowColor, 0u);
}

}  // namespace
}  // namespace vindel::control::util
