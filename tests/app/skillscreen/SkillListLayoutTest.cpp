#include <gtest/gtest.h>

#include <stdexcept>

#include "app/apps/follow/view/render/StudentsListVerticalLayout.h"

using vindel::apps::follow::view::render::StudentsListVerticalLayout;
using vindel::platform::controls::VerticalAlign;

namespace {
std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}
}  // namespace

// Rows of one size: k = ceil(height / (th + gap)) rows from the scroll position, pulled back at the end.
TEST(SkillListLayout, RowsOfOneSizeAroundTheScrollPosition) {
    struct Case {
        const char* name;
        double scrollY, height;
        int count;
        VerticalAlign align;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"Top", 0, 300, 20, VerticalAlign::Top, range(0, 3)},             // k = 3, first..first+k
        {"Scrolled", 250, 300, 20, VerticalAlign::Top, range(2, 5)},      // (250 - 10) / 100 = 2
        {"NearTheEnd", 1800, 300, 20, VerticalAlign::Top, range(16, 19)}, // last clamps, first = last - k
        {"FewerThanAView", 0, 300, 2, VerticalAlign::Top, range(0, 1)},
        {"Empty", 0, 300, 0, VerticalAlign::Top, {}},
        // total 190 < 600: offset ceil(410 / 100) = 5 bottom, ceil(4.1 / 2) = 3 middle; clamped back to 0
        {"BottomShort", 0, 600, 2, VerticalAlign::Bottom, range(0, 1)},
        {"MiddleShort", 0, 600, 2, VerticalAlign::Middle, range(0, 1)},
    };
    for (const auto& c : cases) {
        StudentsListVerticalLayout layout;
        layout.paddingTop = 10;
        layout.gap = 10;
        layout.verticalAlign = c.align;
        layout.setTypicalItemSize(200, 90);
        EXPECT_EQ(layout.getVisibleIndicesAtScrollPosition(0, c.scrollY, 400, c.height, c.count), c.expected) << c.name;
    }
}

TEST(SkillListLayout, MeasuresTheTypicalItemAtTheInnerWidthAndFillsTheGivenVector) {
    StudentsListVerticalLayout layout;
    layout.paddingLeft = 5;
    layout.paddingRight = 20;
    double measuredAt = -1;
    layout.typicalItemMeasure = [&](double w) {
        measuredAt = w;
        return 50.0;
    };
    std::vector<int> result = {99, 98};
    const auto answer = layout.getVisibleIndicesAtScrollPosition(0, 100, 400, 100, 10, &result);
    EXPECT_EQ(measuredAt, 375);
    EXPECT_EQ(result, range(2, 4));  // step 50, k = 2: first 100 / 50 = 2, last = first + k
    EXPECT_EQ(answer, result);
}

// Variable sizes: walk the cached heights, then pad to k rows before and after the found ones.
TEST(SkillListLayout, VariableRowsWalkTheCachedHeights) {
    StudentsListVerticalLayout layout;
    layout.hasVariableItemDimensions = true;
    layout.setTypicalItemSize(300, 100);
    layout.setCachedItemHeight(0, 55);   // a header
    layout.setCachedItemHeight(1, 152);  // a row of cards
    layout.setCachedItemHeight(2, 55);
    // spans: 0 [0,55) 1 [55,207) 2 [207,262) 3 [262,362) 4 [362,462) ...
    EXPECT_EQ(layout.getVisibleIndicesAtScrollPosition(0, 0, 300, 250, 10), range(0, 2));
    EXPECT_EQ(layout.getVisibleIndicesAtScrollPosition(0, 210, 300, 100, 10), range(2, 3));
    // Past the end: nothing found, so k rows from index 0.
    EXPECT_EQ(layout.getVisibleIndicesAtScrollPosition(0, 5000, 300, 250, 4), range(0, 2));
    // Near the end: found ones padded with the rows before them.
    EXPECT_EQ(layout.getVisibleIndicesAtScrollPosition(0, 420, 300, 300, 5), range(2, 4));

    StudentsListVerticalLayout zero;
    zero.hasVariableItemDimensions = true;
    zero.setTypicalItemSize(300, 100);
    zero.setCachedItemHeight(0, 0);
    const auto top = zero.getVisibleIndicesAtScrollPosition(0, 0, 300, 100, 3);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.front(), 0) << "a zero-height item at the very top is rendered";
}

TEST(SkillListLayout, RefusesWhenNotVirtual) {
    StudentsListVerticalLayout layout;
    layout.useVirtualLayout = false;
    try {
        layout.getVisibleIndicesAtScrollPosition(0, 0, 100, 100, 3);
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "getVisibleIndicesAtScrollPosition() may be called only if useVirtualLayout is true.");
    }
    EXPECT_EQ(layout.visibleRange(3, {}), (std::pair<std::size_t, std::size_t>{0, 3})) << "a plain layout shows every row";
}
