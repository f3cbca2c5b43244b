/*
 * Checks the shared behaviour of menu screens, menu lists and item cards on an unthemed rig. Most
 * tests change a property, advance the loop by 20 ms so the pending redraw runs, and then read
 * positions or counters. The failing card test calls validate directly instead, so that the error
 * reaches its own catch. Counters are compared with a baseline taken after the first frames,
 * because the initial draw already counts.
 */
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "app/brevio/layouts/MenuTiledRowsLayout.h"
#include "app/error/VDLError.h"
#include "app/model/Constants.h"
#include "app/view/menus/EmptyMenu.h"
#include "app/view/renderers/AbstractMenuItemRenderer.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/VerticalLayout.h"

using namespace vindel;
using menutest::StageRig;
using platform::controls::ListCollection;
using view::menus::EmptyMenu;
using view::menus::MenuList;

namespace {

// Holds the integers 0 to n-1. Each call returns a new collection, so passing a second one counts
// as a change even with equal contents, and items(0) is empty but not null.
std::shared_ptr<ListCollection> items(int n) {
    auto array = std::make_shared<platform::controls::Array>();
    for (int i = 0; i < n; ++i) array->push_back(std::any(i));
    return std::make_shared<ListCollection>(array);
}

// Looks only at direct children of the stage, which is where the screens put their version label.
std::size_t versionLabels(platform::display::Stage& stage) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < stage.numChildren(); ++i)
        if (auto* c = dynamic_cast<platform::controls::Control*>(stage.childAt(i)); c && c->hasStyleName("LABEL_VERSION")) ++n;
    return n;
}

// A card that counts its redraw steps and can fail its fill.
class CountingCard : public view::renderers::AbstractMenuItemRenderer {
public:
    // This name appears in the alert text that the failure test compares.
    std::string className() const override { return "CountingCard"; }
    int commits = 0, resizes = 0, layouts = 0;
    bool fail = false;
    using AbstractMenuItemRenderer::resetAlertFlags;

protected:
    // Counts before it fails, so a failed fill is counted as well.
    void commitData() override {
        ++commits;
        if (fail) reportCommitFailure(std::runtime_error("sem eixos"));
    }
    // This override and the next do not call the base, so they only count.
    void resizeContent() override { ++resizes; }
    void layoutContent() override { ++layouts; }
};

}  // namespace

// ---- Screen base ---------------------------------------------------------------------------------

TEST(MenuScreen, ListEntersOnlyWithACollectionAndLeavesWithNull) {
    StageRig rig(false);
    auto& screen = rig.stage->addChild(std::make_unique<EmptyMenu>(1));
    screen.setSize(1024, 768);
    rig.advanceMs(20);
    EXPECT_FALSE(screen.isListOnScreen()) << "no collection: the list waits off the screen";

    auto cards = items(0);
    screen.setDataProvider(cards);
    rig.advanceMs(20);
    EXPECT_TRUE(screen.isListOnScreen()) << "an empty collection counts";
    // Taken after the list has entered, so any further draw must come from setting the same
    // collection again.
    int draws = screen.drawCount();
    screen.setDataProvider(cards);
    rig.advanceMs(20);
    EXPECT_EQ(screen.drawCount(), draws) << "the same collection marks nothing";

    screen.setDataProvider(nullptr);
    rig.advanceMs(20);
    EXPECT_FALSE(screen.isListOnScreen());
    // Removing the list and adding it again could change its depth, so the last child index is
    // checked after the return.
    screen.setDataProvider(items(3));
    rig.advanceMs(20);
    EXPECT_EQ(screen.childIndex(*screen.menu()), static_cast<int>(screen.numChildren()) - 1) << "back on top";
}

TEST(MenuScreen, GroupedScreenTakesOnlyGroupsAndPutsItsListAtTheBottom) {
    StageRig rig(false);
    auto& screen = rig.stage->addChild(std::make_unique<EmptyMenu>(3, true, true));
    // Guarantees the list a sibling, so index 0 below proves it lies at the bottom and is not
    // merely the only child.
    screen.addChild(std::make_unique<platform::display::DisplayObjectContainer>());  // a screen part
    rig.advanceMs(20);
    screen.setDataProvider(items(2));
    rig.advanceMs(20);
    EXPECT_FALSE(screen.isListOnScreen()) << "a grouped list ignores dataProvider";
    // A group collection without groups is enough to bring the list in.
    screen.setFormatedProvider(std::make_shared<view::menus::GroupedItems>());
    rig.advanceMs(20);
    ASSERT_TRUE(screen.isListOnScreen());
    EXPECT_EQ(screen.childIndex(*screen.menu()), 0);
}

TEST(MenuScreen, VersionLabelEndsWithColonAndAtMostOnePerLivingScreen) {
    // These are statics shared by the whole test process, so the values remain after this test.
    // With an empty build the text is the label plus a colon.
    model::Constants::APP_VERSION_LABEL = "4.1";
    model::Constants::APP_VERSION_BUILD = "";
    EXPECT_EQ(view::menus::AbstractMenu::versionText(), "4.1:");

    StageRig rig(false);
    platform::controls::ScreenNavigator& nav = rig.stage->addChild(std::make_unique<platform::controls::ScreenNavigator>());
    nav.addScreen("A", {[] { return std::make_unique<EmptyMenu>(1); }, {}, {}, {}});
    nav.addScreen("B", {[] { return std::make_unique<EmptyMenu>(2); }, {}, {}, {}});
    // Visits run A, B, A, B. The label sits on the stage and not inside the screen, so a screen
    // that left without taking its label along would raise the count to 2.
    for (int visit = 0; visit < 4; ++visit) {
        nav.showScreen(visit % 2 ? "B" : "A");
        rig.advanceMs(20);
        EXPECT_EQ(versionLabels(*rig.stage), 1u) << "visit " << visit;
    }
    nav.clearScreen();
    EXPECT_EQ(versionLabels(*rig.stage), 0u);
}

TEST(MenuScreen, ActivateShowsAndDeactivateHidesTheVersionLabel) {
    StageRig rig(false);
    auto& screen = rig.stage->addChild(std::make_unique<EmptyMenu>(2));
    rig.advanceMs(20);
    ASSERT_NE(screen.lblVersion(), nullptr);
    EXPECT_TRUE(screen.lblVersion()->visible());
    // Visibility changes at once, so no frame is needed between the call and the check. The label
    // stays in place and is only hidden.
    screen.deactivate();
    EXPECT_FALSE(screen.lblVersion()->visible());
    screen.activate();
    EXPECT_TRUE(screen.lblVersion()->visible());
}

// ---- Menu lists ----------------------------------------------------------------------------------

struct RestoreCase {
    const char* name;
    // Written to HELPER_SCROLLPOS; only a value above zero asks for a restore.
    double helperPos;
    bool toEnd;
    double expectedX;  // -1: the horizontal end
};

class MenuListRestore : public ::testing::TestWithParam<RestoreCase> {};

// Sets a restore request, shows that frames alone do not apply it, then swaps the items and checks
// the position. For PositionRestored the list stands at 50, stays there for a frame, and moves to
// 240 once the new collection arrives.
TEST_P(MenuListRestore, AppliesAtTheNextChangeOfItems) {
    const auto& c = GetParam();
    StageRig rig(false);
    auto& list = rig.stage->addChild(std::make_unique<MenuList>());
    auto layout = std::make_unique<platform::controls::HorizontalLayout>();
    list.setLayout(std::move(layout));
    list.setItemRendererFactory([] {
        auto row = std::make_unique<platform::controls::DefaultListItemRenderer>();
        row->setSize(100, 100);
        return row;
    });
    list.setSize(300, 100);
    list.setDataProvider(items(10));
    rig.advanceMs(20);
    list.HELPER_SCROLLPOS = c.helperPos;
    list.scrollToListEnd = c.toEnd;
    // A start other than zero separates "left alone" from "reset to the start": with helperPos 0
    // the list must still be at 50 after the swap.
    list.setHorizontalScrollPosition(50);
    rig.advanceMs(20);
    EXPECT_EQ(list.horizontalScrollPosition(), 50) << "nothing before the items change";
    list.setDataProvider(items(10));
    rig.advanceMs(20);
    // Ten rows of 100 in a list 300 wide leave ample room to scroll, so 240 is reachable and
    // cannot be confused with the end.
    ASSERT_GT(list.maxHorizontalScrollPosition(), 240);
    EXPECT_DOUBLE_EQ(list.horizontalScrollPosition(), c.expectedX < 0 ? list.maxHorizontalScrollPosition() : c.expectedX);
    // Both requests are used up by the change, so a later change of items does not move the list
    // again.
    EXPECT_FALSE(list.scrollToListEnd);
    EXPECT_LE(list.HELPER_SCROLLPOS, 0);
    EXPECT_EQ(list.getItemPageCount(), 1) << "horizontal layout";
}

INSTANTIATE_TEST_SUITE_P(Table, MenuListRestore,
                         ::testing::Values(RestoreCase{"ZeroRestoresNothing", 0, false, 50},
                                           RestoreCase{"PositionRestored", 240, false, 240},
                                           RestoreCase{"EndWinsOverRestore", 240, true, -1},
                                           RestoreCase{"EndAlone", -1, true, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// These lists are never put on a stage or given items, so there is no first visible item and the
// answer is -1. The page count is -1 for a vertical layout and at least 1 for a tiled one.
TEST(MenuListCounts, DependOnTheLayout) {
    MenuList vertical;
    vertical.setLayout(std::make_unique<platform::controls::VerticalLayout>());
    EXPECT_EQ(vertical.getFirstVisibleItemIndex(), -1);
    EXPECT_EQ(vertical.getItemPageCount(), -1);
    MenuList tiled;
    tiled.setLayout(std::make_unique<brevio::layouts::MenuTiledRowsLayout>());
    EXPECT_EQ(tiled.getFirstVisibleItemIndex(), -1);
    EXPECT_GE(tiled.getItemPageCount(), 1);
}

// ---- Item renderer base ------------------------------------------------------------------------

TEST(MenuCard, RedrawsOnlyWhatItsFlagsAsk) {
    StageRig rig(false);
    auto& card = rig.stage->addChild(std::make_unique<CountingCard>());
    rig.advanceMs(20);
    const int commits = card.commits, layouts = card.layouts;

    auto item = std::make_shared<platform::controls::Array>();
    card.setData(std::any(item));
    card.setData(std::any(item));
    rig.advanceMs(20);
    EXPECT_EQ(card.commits, commits + 1) << "the same item twice: one refill";

    card.setIndex(4);
    rig.advanceMs(20);
    EXPECT_EQ(card.commits, commits + 1) << "a new index redraws nothing";

    int changes = 0;
    // The subscription is held in a variable so that it lasts through the checks below.
    auto sub = card.on(platform::controls::ControlEvents::CHANGE, [&](platform::events::Event&) { ++changes; });
    card.setItemSelected(true);
    // Selecting a card that is already selected sends no second CHANGE.
    card.setItemSelected(true);
    rig.advanceMs(20);
    EXPECT_EQ(changes, 1);
    // The one extra layout comes from the refill above, not from the selection.
    EXPECT_EQ(card.layouts, layouts + 1) << "selection alone does not re-place the parts";

    // A new size places the parts again, giving the second extra layout, but does not refill the
    // card.
    card.setSize(200, 80);
    rig.advanceMs(20);
    EXPECT_EQ(card.layouts, layouts + 2);
    EXPECT_EQ(card.commits, commits + 1);
}

TEST(MenuCard, FailingFillsAlertOncePerClassUntilTheAlertCloses) {
    // The open-alert flags outlive a single card, so they are cleared before and after the test to
    // keep other tests from affecting it or being muted by it.
    CountingCard::resetAlertFlags();
    StageRig rig(false);
    auto& first = rig.stage->addChild(std::make_unique<CountingCard>());
    auto& second = rig.stage->addChild(std::make_unique<CountingCard>());
    first.fail = second.fail = true;
    // Keeps a copy beyond the catch block, because its handler is called later to close the alert.
    std::optional<control::error::VDLError> alert;
    try {
        first.validate();
    } catch (const control::error::VDLError& e) {
        alert = e;
    }
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "[CountingCard.commitData] sem eixos");
    EXPECT_EQ(alert->errorID, 50);
    // The second card fails as well, but it has the same class name as the first, so its failure
    // stays silent.
    EXPECT_NO_THROW(second.validate()) << "the first alert is still open";
    alert->callbackHandler();
    // New data marks the card for another fill; with the alert closed, that failure is reported
    // again.
    second.setData(std::any(std::make_shared<platform::controls::Array>()));
    EXPECT_THROW(second.validate(), control::error::VDLError);
    CountingCard::resetAlertFlags();
}
