// The theme styles controls added to the stage by exact class and style name, once each, with
// the app-wide button and callout defaults; "init_theme" sets the scale and cuts the skins.

#include <gtest/gtest.h>

#include <cmath>

#include "LoadedAssets.h"
#include "app/model/Constants.h"
#include "app/theme/CommonTheme.h"
#include "app/theme/Theme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace vindel::theme {
namespace {

using platform::controls::Button;
using platform::controls::Callout;
using platform::controls::Control;
using platform::controls::Label;

// Adds nothing to Button but a type of its own, so a lookup by exact class finds no entry for it.
class FancyButton : public Button {};

// Members are built in the order they are declared: the stage must exist before the theme that
// takes it, and it outlives the theme on the way down.
class ThemeOnStage : public ::testing::Test {
protected:
    // The common theme needs its theme pointer before postConstruct runs. The scale is still unset
    // afterwards, so tests that depend on the scale or the skins call initialize themselves.
    ThemeOnStage() : stage(1024, 768), theme(stage) {
        theme.assets = &testing::LoadedAssets::get().assets;
        common.theme = &theme;
        common.postConstruct();
    }
    template <typename C>
    C& add(std::unique_ptr<C> control) {
        // The reference is taken before the move, because the pointer is empty afterwards. It
        // stays good as long as the stage keeps the child.
        C& ref = *control;
        stage.addChild(std::move(control));
        return ref;
    }

    platform::display::Stage stage;
    Theme theme;
    CommonTheme common;
};

TEST_F(ThemeOnStage, ButtonsGetTheDefaultOnlyWithoutARegisteredStyleName) {
    int named = 0;
    theme.registerInitializer<Button>([&](Button&) { ++named; }, "vdl1-alert-btnok");
    theme.initialize();

    auto& plain = add(std::make_unique<Button>());
    EXPECT_TRUE(plain.useHandCursor);

    auto styled = std::make_unique<Button>();
    styled->addStyleName("vdl1-alert-btnok");
    // A name nobody registered neither triggers a second styling nor brings the class default
    // back.
    styled->addStyleName("unregistered-extra");
    auto& s = add(std::move(styled));
    EXPECT_EQ(named, 1);
    EXPECT_FALSE(s.useHandCursor);  // no class default after a named initialiser

    auto& sub = add(std::make_unique<FancyButton>());
    EXPECT_FALSE(sub.useHandCursor);  // exact class only
    EXPECT_EQ(named, 1);
}

TEST_F(ThemeOnStage, EachControlIsStyledOnceParentFirstEvenWhenAddedAgain) {
    std::vector<std::string> order;
    theme.registerInitializer<Label>([&](Label& l) { order.push_back(*l.styleNameList().begin()); }, "outer");
    theme.registerInitializer<Label>([&](Label& l) { order.push_back(*l.styleNameList().begin()); }, "inner");
    // The second registration for the same class and name takes the place of the first, so the
    // inner label records "replaced" and not its own style name.
    theme.registerInitializer<Label>([&](Label&) { order.push_back("replaced"); }, "inner");

    auto outer = std::make_unique<Label>();
    outer->addStyleName("outer");
    auto plainBox = std::make_unique<platform::display::DisplayObjectContainer>();
    auto inner = std::make_unique<Label>();
    inner->addStyleName("inner");
    plainBox->addChild(std::move(inner));  // inside a non-control: still visited
    outer->addChild(std::move(plainBox));
    auto& o = add(std::move(outer));
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "replaced"}));

    // Removing hands ownership back, so the very same object returns to the stage. A control
    // styled before must not be styled again, hence still two entries.
    auto back = stage.removeChild(o);
    stage.addChild(std::move(back));
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(ThemeOnStage, CalloutsGetTheBoxTheSharedArrowAndPaddings) {
    theme.initialize();
    // These paddings are static and outlive a single test. Zeroing them first proves that the 10
    // found below was set while this callout was styled.
    Callout::stagePaddingTop = Callout::stagePaddingLeft = 0;
    auto& callout = add(std::make_unique<Callout>());
    auto arrow = theme.assets->texture("common/callout_ponto");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(callout.paddingLeft, 20);
    EXPECT_EQ(callout.paddingRight, 20);
    EXPECT_EQ(callout.paddingTop, 20);
    // The bottom padding follows the arrow's height: an arrow 30 high would give 40.
    EXPECT_EQ(callout.paddingBottom, arrow->height() + 10);
    EXPECT_EQ(Callout::stagePaddingTop, 10);
    EXPECT_EQ(Callout::stagePaddingLeft, 10);
}

TEST_F(ThemeOnStage, InitThemeSetsTheScaleAndCutsTheSkins) {
    // NaN equals nothing, itself included, so the unset scale has to be tested with isnan.
    EXPECT_TRUE(std::isnan(theme.scale));
    EXPECT_EQ(theme.textures.calloutBoxTexture.texture, nullptr);
    struct Case { double w, h, scale; };
    // The smaller of the two ratios to 1024x768 wins. For 1280x800 they are 1.25 and about 1.042,
    // so the scale is 800/768. Running initialize again on the same theme must recompute it.
    for (Case c : {Case{1280, 800, 800.0 / 768}, Case{2048, 1536, 2}, Case{1024, 768, 1}}) {
        model::Constants::HSCALE = c.w / 1024;
        model::Constants::VSCALE = c.h / 768;
        theme.initialize();
        EXPECT_DOUBLE_EQ(theme.scale, c.scale) << c.w << "x" << c.h;
    }
    // The factors are static too, so they go back to 1 for the tests that follow.
    model::Constants::HSCALE = model::Constants::VSCALE = 1;
    EXPECT_NE(theme.textures.calloutBoxTexture.texture, nullptr);
}

}  // namespace
}  // namespace vindel::theme
