// The breadcrumb bar on a headless stage with the real skins and the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageTaps.h"
#include "ViewHarness.h"
#include "app/brevio/controls/navigation/NavigationBar.h"
#include "app/brevio/controls/navigation/NavigationBarButtonGroup.h"
#include "app/brevio/controls/navigation/NavigationPopup.h"
#include "app/brevio/controls/navigation/NavigationPopupItemRenderer.h"
#include "app/theme/panels/NavigationBarTheme.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "Require.h"

using namespace vindel;
using namespace vindel::brevio::controls::navigation;
using model::NavigationBarData;
using model::NavigationBarDataPtr;
using platform::controls::ListCollection;
using platform::display::Point;
using platform::display::TouchPhase;
using viewtest::ViewHarness;

namespace {

// Leaves 50 ms to spare, so the fade has surely ended when a test looks.
constexpr std::int64_t kPastShadeMs = 400;  // the shade fades in 0.35 s

// The menu's slots 0, 1 and 5 (the contents screen), as the Model's setters write them.
struct Slots {
    // The labels of the pressed buttons in order, written by the callbacks that make() creates.
    // Those callbacks hold this object's address, so Slots must stay where it is and not be copied
    // or moved.
    std::vector<std::string> pressed;
    NavigationBarDataPtr area = make("Matemática", "Matemática");
    NavigationBarDataPtr level = make("Nível 3", "3");
    NavigationBarDataPtr module = make("Módulo", "Módulo 4: Frações equivalentes e comparação de frações com "
                                                 "denominadores diferentes, com exemplos do dia a dia");

    // Axis and skill go on the module alone, since the popup reads them from the third entry.
    Slots() {
        module->axis = "Números";
        module->skill = "Comparar frações";
    }
    NavigationBarDataPtr make(std::string label, std::string description) {
        auto name = label;
        return std::make_shared<NavigationBarData>(label, [this, name] { pressed.push_back(name); }, description);
    }
    // Builds a new collection on each call but shares the entry objects, so one entry may stand in
    // several lists.
    std::shared_ptr<ListCollection> list(std::vector<NavigationBarDataPtr> entries) const {
        auto collection = std::make_shared<ListCollection>();
        for (auto& e : entries) collection->addItem(e);
        return collection;
    }
};

class BreadcrumbBar : public ::testing::Test {
protected:
    // The bar's theme is ready before a test adds a bar. The harness is declared above it, so
    // h.theme exists by now and outlives this theme.
    BreadcrumbBar() {
        navTheme.theme = &h.theme;
        navTheme.assetsDir = viewtest::appDir() / "assets";
        navTheme.postConstruct();
    }

    // Mode and data are set before the bar joins the stage, so its first layout already has both.
    // The 32 ms let that layout happen, and the tests can read sizes and labels straight away.
    NavigationBar& addBar(std::vector<NavigationBarDataPtr> entries, bool details = true) {
        auto made = std::make_unique<NavigationBar>();
        made->setShowDetails(details);
        made->setDataProvider(slots.list(std::move(entries)));
        bar = &h.stage.addChild(std::move(made));
        h.advanceMs(32);
        return *bar;
    }
    std::vector<std::string> buttonLabels() const {
        std::vector<std::string> out;
        for (auto* b : bar->bar()->buttons()) out.push_back(b->label());
        return out;
    }
    // Works in detail mode only, because without it the bar has no popup. A row that is absent or
    // of another type fails with its index in the message.
    NavigationPopupItemRenderer& row(std::size_t i) const {
        return testsupport::require(dynamic_cast<NavigationPopupItemRenderer*>(bar->popup()->list()->rowForIndex(i)),
                                    "popup row " + std::to_string(i));
    }
    void press(Point p, int id = 0) { h.stage.processTouch(id, TouchPhase::Began, p); }
    void release(Point p, int id = 0) { h.stage.processTouch(id, TouchPhase::Ended, p); }
    Point centreOf(const platform::display::DisplayObject& o) const { return apptest::centreOf(o); }

    // Declared first because the theme below points into it; it is also destroyed last.
    ViewHarness h;
    theme::panels::NavigationBarTheme navTheme;
    Slots slots;
    // Not owned; the stage holds the bar.
    NavigationBar* bar = nullptr;
};

TEST_F(BreadcrumbBar, ShowsThePathAsButtonsAndPressingOneRunsItsCallbackAndOpensThePopup) {
    addBar({slots.area, slots.level, slots.module});
    EXPECT_EQ(buttonLabels(), (std::vector<std::string>{"Matemática", "Nível 3", "Módulo"}));
    // Skinned: 45 high, the row centred across the stage-wide bar, the background 10 wider each side.
    auto* buttons = bar->bar();
    EXPECT_DOUBLE_EQ(buttons->actualHeight(), theme::panels::NavigationBarTheme::BUTTON_HEIGHT);
    EXPECT_DOUBLE_EQ(bar->actualWidth(), 1024);
    EXPECT_DOUBLE_EQ(buttons->x(), (1024 - buttons->actualWidth()) / 2);
    ASSERT_NE(bar->background(), nullptr);
    // 10 on each side makes 20, and the check below confirms that the background begins 10 before
    // the buttons.
    EXPECT_DOUBLE_EQ(bar->background()->width(), buttons->actualWidth() + 20);
    EXPECT_DOUBLE_EQ(bar->background()->x(), buttons->x() - 10);

    // The detail strip shows the module's text cut to 90 characters; the popup button plays.
    ASSERT_TRUE(bar->lblDetail()->visible());
    // The module's description has 110 characters, so it is over the limit and has to end in the
    // three dots.
    EXPECT_EQ(bar->lblDetail()->text(), NavigationBar::cutDescription(slots.module->description, 90));
    EXPECT_EQ(bar->lblDetail()->text().substr(bar->lblDetail()->text().size() - 3), "...");
    EXPECT_TRUE(bar->bkgDetail()->visible());
    EXPECT_TRUE(bar->isAnimatedButtonPlaying());
    ASSERT_TRUE(h.snapshot("breadcrumb-bar"));

    // One tap does two things: it runs the entry's callback at once and starts the shade's fade,
    // after which the popup appears.
    h.tapCentreOf(*buttons->buttons()[1]);
    EXPECT_EQ(slots.pressed, (std::vector<std::string>{"Nível 3"}));
    ASSERT_NE(bar->shade(), nullptr);
    // The shade goes in at index 2, above the bar's two lowest children and below the rest.
    EXPECT_EQ(bar->childIndex(*bar->shade()), 2);
    EXPECT_FALSE(bar->popup()->visible());  // shown once the shade has faded in
    EXPECT_FALSE(bar->isOpen());

    h.advanceMs(kPastShadeMs);
    EXPECT_TRUE(bar->isOpen());
    EXPECT_TRUE(bar->popup()->visible());
    EXPECT_DOUBLE_EQ(bar->shade()->alpha(), NavigationBar::SHADE_ALPHA);

    // One row per title, with the path's texts in order.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"ÁREA", "Matemática"}, {"NÍVEL", "3"}, {"EIXO", "Números"}, {"HABILIDADE", "Comparar frações"},
        {"MÓDULO", slots.module->description}};
    ASSERT_EQ(bar->popup()->list()->dataProvider()->length(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(row(i).titleLabel()->text(), rows[i].first);
        EXPECT_EQ(row(i).descriptionLabel()->text(), rows[i].second);
        EXPECT_TRUE(row(i).isChosen());
    }
    // The popup sits under the strip and is as large as its list plus the borders.
    auto* popup = bar->popup();
    EXPECT_DOUBLE_EQ(popup->y(), bar->bkgDetail()->y() + bar->bkgDetail()->height() + 34);
    EXPECT_DOUBLE_EQ(popup->actualWidth(), popup->list()->actualWidth() + 40);
    EXPECT_GE(popup->list()->actualWidth(), theme::panels::NavigationBarTheme::POPUP_LIST_MIN_WIDTH);
    ASSERT_TRUE(h.snapshot("breadcrumb-popup"));
}

TEST_F(BreadcrumbBar, ATapOnTheShadeClosesAndTheSameShadeServesTheNextOpening) {
    addBar({slots.area, slots.level, slots.module});
    // The detail text opens the popup as a path button does but runs no callback, which is why
    // pressed is still empty further down.
    h.tapCentreOf(*bar->lblDetail());
    h.advanceMs(kPastShadeMs);
    ASSERT_TRUE(bar->isOpen());
    // The bar keeps the shade while it is closed, so this pointer stays good and can be compared
    // at the next opening.
    auto* shade = bar->shade();

    h.tap({20, 740});  // far from the popup: on the shade
    // The popup disappears with the tap, while the bar counts as closed only after the shade has
    // faded out.
    EXPECT_FALSE(bar->popup()->visible());
    h.advanceMs(kPastShadeMs);
    EXPECT_FALSE(bar->isOpen());
    EXPECT_EQ(bar->childIndex(*shade), -1);  // off the bar while closed
    EXPECT_TRUE(slots.pressed.empty());

    h.tapCentreOf(*bar->bar()->buttons()[0]);
    h.advanceMs(kPastShadeMs);
    EXPECT_TRUE(bar->isOpen());
    EXPECT_EQ(bar->shade(), shade);
    EXPECT_EQ(bar->childIndex(*shade), 2);
    EXPECT_EQ(slots.pressed, (std::vector<std::string>{"Matemática"}));

    // A tap on the popup itself closes it too.
    h.tapCentreOf(*bar->popup());
    h.advanceMs(kPastShadeMs);
    EXPECT_FALSE(bar->isOpen());
}

TEST_F(BreadcrumbBar, OnlyACleanTapOfTouchZeroToggles) {
    addBar({slots.area, slots.level, slots.module});
    const Point label = centreOf(*bar->lblDetail());

    press(label, 1);
    release(label, 1);
    h.advanceMs(kPastShadeMs);
    EXPECT_EQ(bar->shade(), nullptr) << "a second finger never toggles";

    press(label);
    // Moves the finger 30 to the side before lifting it, which is enough to stop the gesture from
    // being a tap.
    h.stage.processTouch(0, TouchPhase::Moved, {label.x + 30, label.y});
    release({label.x + 30, label.y});
    h.advanceMs(kPastShadeMs);
    EXPECT_EQ(bar->shade(), nullptr) << "a press, move and release is not a tap";

    h.tap(label);
    // The fade still has about 250 ms to go. If the second tap counted, it would close the popup
    // again and the bar would not be open at the end.
    h.advanceMs(100);  // mid-fade: the bar takes no touches
    EXPECT_FALSE(bar->touchable());
    h.tap(label);
    h.advanceMs(kPastShadeMs);
    EXPECT_TRUE(bar->isOpen()) << "the tap during the fade was ignored";
    EXPECT_TRUE(bar->touchable());
}

TEST_F(BreadcrumbBar, TapsOutsideItsPartsReachWhatLiesUnderTheStageWideBar) {
    // Placed at index 0 so that the bar, added afterwards, lies above it. The bar is as wide as
    // the stage, so the quad can be hit at (20, 740) only if the bar lets go of touches outside
    // its parts.
    auto& under = h.stage.addChildAt(std::make_unique<platform::display::Quad>(1024, 768, 0x00FF00), 0);
    addBar({slots.area, slots.level, slots.module});
    EXPECT_EQ(h.stage.hitTestStage({20, 740}), &under);
    h.tap({20, 740});
    h.advanceMs(kPastShadeMs);
    EXPECT_EQ(bar->shade(), nullptr);
}

TEST_F(BreadcrumbBar, AnEmptyPathShowsNoBackground) {
    addBar({});
    ASSERT_NE(bar->background(), nullptr);
    EXPECT_FALSE(bar->background()->visible());
    bar->dataProvider()->addItem(slots.area);
    h.advanceMs(32);
    EXPECT_TRUE(bar->background()->visible());
    // A null list is accepted and treated like an empty path.
    bar->setDataProvider(nullptr);
    h.advanceMs(32);
    EXPECT_FALSE(bar->background()->visible());
}

TEST_F(BreadcrumbBar, HidesTheDetailForShortPathsAndEmptyDescriptions) {
    addBar({slots.area});
    EXPECT_EQ(buttonLabels(), (std::vector<std::string>{"Matemática"}));
    EXPECT_FALSE(bar->lblDetail()->visible());
    EXPECT_FALSE(bar->bkgDetail()->visible());
    EXPECT_FALSE(bar->animPopupBtnDisplay()->visible());
    EXPECT_FALSE(bar->isAnimatedButtonPlaying());

    // Adding to the held list redraws the bar.
    auto list = bar->dataProvider();
    // The level has a description, yet the strip stays hidden: a path of two is still too short
    // for it.
    list->addItem(slots.level);
    h.advanceMs(32);
    EXPECT_EQ(buttonLabels(), (std::vector<std::string>{"Matemática", "Nível 3"}));
    EXPECT_FALSE(bar->lblDetail()->visible());

    // Now the path is long enough, but its third entry has no description, so the strip and the
    // animated button stay off.
    auto blank = slots.make("Habilidades", "");
    list->addItem(blank);
    h.advanceMs(32);
    EXPECT_EQ(bar->bar()->buttons().size(), 3u);
    EXPECT_FALSE(bar->lblDetail()->visible());
    EXPECT_FALSE(bar->isAnimatedButtonPlaying());

    // Replacing that entry with one that has a description meets both conditions, and the strip
    // appears.
    list->setItemAt(slots.module, 2);
    h.advanceMs(32);
    EXPECT_TRUE(bar->lblDetail()->visible());
    EXPECT_TRUE(bar->isAnimatedButtonPlaying());
}

TEST_F(BreadcrumbBar, APathOfTwoFillsThePopupWithRowsNotYetChosen) {
    addBar({slots.area, slots.level});
    h.tapCentreOf(*bar->bar()->buttons()[0]);
    h.advanceMs(kPastShadeMs);
    ASSERT_TRUE(bar->isOpen());
    ASSERT_EQ(bar->popup()->list()->dataProvider()->length(), 5u);
    EXPECT_EQ(row(0).descriptionLabel()->text(), "Matemática");
    EXPECT_EQ(row(1).descriptionLabel()->text(), "3");
    EXPECT_TRUE(row(1).isChosen());
    // Rows 2 to 4 are axis, skill and module, all of which would come from a third entry that this
    // path does not have.
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(row(i).descriptionLabel()->text(), "Ainda não selecionado");
        EXPECT_FALSE(row(i).isChosen());
        EXPECT_FALSE(row(i).descriptionLabel()->isEnabled());
        ASSERT_NE(row(i).titleStrip(), nullptr);
        EXPECT_EQ(row(i).titleStrip()->textures().texture, h.theme.textures.navBarPopupTitleDisabled.texture);
        ASSERT_NE(row(i).arrow(), nullptr);
    }
    EXPECT_EQ(row(0).titleStrip()->textures().texture, h.theme.textures.navBarPopupTitle.texture);
    // The arrow of an unchosen row has a texture of its own, as the title strip does.
    EXPECT_NE(row(0).arrow()->texture(), row(2).arrow()->texture());
    ASSERT_TRUE(h.snapshot("breadcrumb-popup-two-steps"));
}

TEST_F(BreadcrumbBar, WithoutDetailModeOnlyThePathButtonsReact) {
    addBar({slots.area, slots.level}, /*details=*/false);
    EXPECT_EQ(bar->popup(), nullptr);
    EXPECT_EQ(bar->lblDetail(), nullptr);
    EXPECT_EQ(bar->animPopupBtnDisplay(), nullptr);
    // Without details the bar is as wide as its background and does not stretch across the stage.
    EXPECT_DOUBLE_EQ(bar->actualWidth(), bar->background()->width());

    h.tapCentreOf(*bar->bar()->buttons()[1]);
    h.advanceMs(kPastShadeMs);
    // The callback still runs, but no shade is made and the bar keeps taking touches.
    EXPECT_EQ(slots.pressed, (std::vector<std::string>{"Nível 3"}));
    EXPECT_EQ(bar->shade(), nullptr);
    EXPECT_TRUE(bar->touchable());
}

TEST_F(BreadcrumbBar, ANewListReplacesTheOldOneWhichNoLongerRedrawsTheBar) {
    addBar({slots.area, slots.level, slots.module});
    auto old = bar->dataProvider();
    bar->setDataProvider(slots.list({slots.area}));
    h.advanceMs(32);
    EXPECT_EQ(buttonLabels(), (std::vector<std::string>{"Matemática"}));
    // Counted after the new list has been drawn, so a further draw could come only from the old
    // list being emptied.
    const int draws = bar->drawCount();
    old->removeAll();
    h.advanceMs(32);
    EXPECT_EQ(bar->drawCount(), draws);
}

TEST_F(BreadcrumbBar, DisposalTakesTheAnimatedButtonOffTheClockAndEmptiesTheList) {
    addBar({slots.area, slots.level, slots.module});
    // Held here so that the list outlives the bar and can be examined afterwards.
    auto list = bar->dataProvider();
    platform::events::WeakRef<platform::skeleton::SkeletonAnimation> anim(bar->animPopupBtnDisplay());
    ASSERT_TRUE(h.stage.juggler().contains(anim.get()));
    // Disposing the bar also empties the list it was given, so a caller that still holds that list
    // finds it at length 0.
    h.stage.removeChild(*bar, platform::display::Dispose::Yes);
    // The bar is gone, so the fixture's pointer is cleared and does not dangle.
    bar = nullptr;
    EXPECT_FALSE(anim.get());
    EXPECT_EQ(list->length(), 0u);
    h.advanceMs(32);  // the clock runs on without it
}

}  // namespace
