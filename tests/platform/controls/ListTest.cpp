/*
 * Drives a list through scrolling, touches, data changes and layouts, and reads the outcome from
 * its rows and scroll position. Each test gets a list that has already been drawn once, changes it
 * and steps a frame before looking at rows, because rows are made and filled during drawing. A
 * row's index is its place in the data, while its position is counted in the scrolled content and
 * not in the visible window.
 */
#include <set>

#include "ControlsFixture.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/List.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/controls/VerticalLayout.h"

using namespace vindel::controls_test;

namespace {

class ListFixture : public ControlsFixture {
protected:
    // 1,000 rows of 20 px in a 100 px high list: 5 rows fit.
    pc::List& list(std::size_t items = 1000) {
        auto data = std::make_shared<pc::Array>();
        for (std::size_t i = 0; i < items; ++i) data->push_back(std::string("Item") + std::to_string(i));
        auto l = std::make_unique<pc::List>();
        l->setDataProvider(std::make_shared<pc::ListCollection>(data));
        l->setItemRendererFactory([] {
            auto row = std::make_unique<pc::DefaultListItemRenderer>();
            row->setDefaultSkin(quad(100, 20, 0x404040));
            // A separate skin for the pressed state, so a row can visibly react to a press.
            row->setSkinForState(pc::Button::STATE_DOWN, quad(100, 20, 0xa0a0a0));
            row->setDefaultLabelFormat(sans());
            return row;
        });
        l->setSize(150, 100);
        l->setPosition(10, 10);
        auto& ref = stage.addChild(std::move(l));
        // The first rows are created here, so callers can ask for them at once.
        frame();
        return ref;
    }
};

TEST_F(ListFixture, VirtualListCreatesRowsOnlyForVisibleItemsAndRecyclesThem) {
    auto& l = list();
    // Five rows fit exactly. A scroll position between rows shows six, as at 37, where rows 1 to 6
    // are in view; the bound leaves room for one more.
    EXPECT_LE(l.rowCount(), 5u + 2u);
    std::size_t created = l.rowsCreated();
    // Steps of 37 px are no multiple of the 20 px rows, so the list stops at many different
    // offsets into a row. Had rows not been reused, the count of created rows would climb far past
    // the limit checked below.
    for (double y = 0; y <= 5000; y += 37) {
        l.setVerticalScrollPosition(y);
        frame();
    }
    EXPECT_LE(l.rowsCreated(), 5u + 2u);
    EXPECT_EQ(l.rowsCreated(), std::max<std::size_t>(created, l.rowsCreated()));
    // The rows now show items near the scroll position, with their own labels.
    l.setVerticalScrollPosition(20 * 500);
    frame();
    auto* row = dynamic_cast<pc::DefaultListItemRenderer*>(l.rowForIndex(502));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->label(), "Item502");
    // Row 502 lies at 502 * 20 = 10040 in the content; less the scroll position of 10000, that is
    // 40 px below the list's top edge.
    EXPECT_NEAR(row->y() - l.verticalScrollPosition(), 40, 0.01);
}

TEST_F(ListFixture, DragInsideTheListCancelsThePressedRowAndScrolls) {
    auto& l = list();
    int triggered = 0;
    l.addEventListener(pc::ControlEvents::TRIGGERED, [&](auto&) { ++triggered; });  // rows' events bubble
    // The list starts at y 10, so 55 is 45 px into it, within row 2, which covers 40 to 60.
    press(50, 55);
    auto* row = dynamic_cast<pc::Button*>(l.rowForIndex(2));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->currentState(), pc::Button::STATE_DOWN);
    move(50, 50);
    move(50, 30);
    EXPECT_EQ(row->currentState(), pc::Button::STATE_UP);
    // The scroll covers the whole way from the press, 55 - 30 = 25, including the first small
    // move.
    EXPECT_NEAR(l.verticalScrollPosition(), 25, 0.01);
    release(50, 30);
    EXPECT_EQ(triggered, 0);
    // -1 means nothing is selected: the cancelled press must not select its row on release.
    EXPECT_EQ(l.selectedIndex(), -1);
}

TEST_F(ListFixture, TapSelectsTheRowAndSendsChangeOnce) {
    auto& l = list();
    int changes = 0;
    l.addEventListener(pc::ControlEvents::CHANGE, [&](auto&) { ++changes; });
    press(50, 55);
    // One pixel of movement between press and release still counts as a tap.
    release(50, 56);
    EXPECT_EQ(l.selectedIndex(), 2);
    EXPECT_EQ(std::any_cast<std::string>(l.selectedItem()), "Item2");
    EXPECT_EQ(changes, 1);
}

TEST_F(ListFixture, ScrollToIndexAnimatesOnTheJugglerAndEndsThere) {
    auto& l = list();
    l.scrollToDisplayIndex(100, 0.5);
    // Halfway through the half second the list must be between start and target; the next frame
    // brings the total to 0.55 s, past the end, and the position must then be exactly 100 * 20 =
    // 2000.
    frame(0.25);
    EXPECT_GT(l.verticalScrollPosition(), 0);
    EXPECT_LT(l.verticalScrollPosition(), 2000);
    frame(0.3);
    EXPECT_DOUBLE_EQ(l.verticalScrollPosition(), 2000);
    EXPECT_NE(l.rowForIndex(100), nullptr);
}

TEST_F(ListFixture, CollectionChangesReachTheRows) {
    auto& l = list(3);
    // The items go from Item0, Item1, Item2 to Item0, Changed, Item2, and the removal leaves
    // Changed, Item2. Both changes happen before one frame, so the rows must reflect their
    // combined result.
    l.dataProvider()->setItemAt(std::string("Changed"), 1);
    l.dataProvider()->removeItemAt(0);
    frame();
    auto* row = dynamic_cast<pc::DefaultListItemRenderer*>(l.rowForIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->label(), "Changed");
    EXPECT_EQ(l.rowForIndex(2), nullptr);
    // Two rows take 40 px of the 100 available, so there is nothing to scroll.
    EXPECT_DOUBLE_EQ(l.maxVerticalScrollPosition(), 0);
}

TEST_F(ListFixture, NonVirtualLayoutCreatesEveryRow) {
    auto& l = list(30);
    auto layout = std::make_unique<pc::VerticalLayout>();
    // Switches off the reuse of rows, so the 30 items get a row each although five would fill the
    // list.
    layout->useVirtualLayout = false;
    l.setLayout(std::move(layout));
    frame();
    EXPECT_EQ(l.rowCount(), 30u);
}

TEST_F(ListFixture, TiledRowsPlaceTilesInRows) {
    auto& l = list(10);
    auto tiles = std::make_unique<pc::TiledRowsLayout>();
    tiles->horizontalGap = 10;
    l.setLayout(std::move(tiles));
    frame();
    // 100-wide tiles with a gap of 10 in 150: one column.
    ASSERT_NE(l.rowForIndex(1), nullptr);
    // A second tile beside the first would need 100 + 10 + 100 = 210 px, so tile 1 goes to the
    // start of the next row.
    EXPECT_EQ(l.rowForIndex(1)->x(), 0);
    EXPECT_EQ(l.rowForIndex(1)->y(), 20);
}

TEST_F(ListFixture, ScrollCompleteFollowsAnAnimatedScrollAndAReleasedDragNotATap) {
    auto& l = list();
    int completes = 0;
    l.addEventListener(pc::ControlEvents::SCROLL_COMPLETE, [&](auto&) { ++completes; });
    l.scrollToPosition(0, 100, 0.5);
    frame(0.25);
    EXPECT_EQ(completes, 0) << "not while it moves";
    // Together 0.55 s, past the end of the half-second scroll, so the event must have come exactly
    // once.
    frame(0.3);
    EXPECT_EQ(completes, 1);
    press(50, 90);
    move(50, 60);
    move(50, 40);
    // The finger is still down, so the drag is not over, however far it has moved.
    EXPECT_EQ(completes, 1);
    release(50, 40);
    frame();
    EXPECT_EQ(completes, 2) << "a released drag rests";
    press(50, 50);
    release(50, 50);
    frame();
    EXPECT_EQ(completes, 2) << "a tap is no scroll";
}

}  // namespace
