/*
 * Checks the layout arithmetic of the two charts by placing plain quads as skins, forcing
 * validation and reading back positions and sizes. The bar chart tests share PointsPanel, whose
 * fixed measures give columns 52.8 wide. The progress chart tests first lay out a single row
 * through Row, then run whole charts whose callbacks set up the rows. Validation has to come
 * before anything is measured, since the expectations read the result of the layout. Some tests
 * also write a picture of the stage.
 */
#include <gtest/gtest.h>

#include "AppResources.h"

#include <cmath>
#include <numbers>

#include "TempDir.h"
#include "app/brevio/charts/ProgressChart.h"
#include "app/brevio/charts/VerticalBarChart.h"
#include "app/theme/resources/EmbeddedResources.h"
#include "app/theme/resources/Fonts.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using namespace vindel;
using namespace vindel::brevio::charts;
using platform::display::Quad;

namespace {

platform::display::AssetManager& assets() { return apptest::sharedAssets(); }

// Renders the stage without a window, at the stage's own size, into the charts output folder. It
// gives false when no renderer could be created, so a test expecting true also fails on that.
bool snapshot(platform::display::Stage& stage, const std::string& name) {
    auto r = platform::render::Renderer::createHeadless(static_cast<int>(stage.stageWidth()),
                                                        static_cast<int>(stage.stageHeight()));
    return r && stage.snapshot(*r, testsupport::testOutputDir("charts") / (name + ".png"));
}

// ---- Vertical bar chart ---------------------------------------------------------------------

struct PointsPanel {
    platform::display::Stage stage{400, 300, 0xF4F1EA};
    // Points into the stage, which takes ownership of the chart, so it is valid as long as the
    // panel lives.
    VerticalBarChart* chart = nullptr;
    // Shared with the chart, so that the tests can read the skins and labels the layout has moved.
    std::vector<std::shared_ptr<BarSeries>> series;

    explicit PointsPanel(bool withBox = false) {
        assets();
        auto c = std::make_unique<VerticalBarChart>();
        c->setPaddingLeft(10);
        c->setPaddingRight(10);
        c->setGap(15);
        c->dataPrefix = "+";
        c->setBackground(std::make_unique<Quad>(10, 10, 0xFFFFFF));
        c->setBottonChart(std::make_unique<Quad>(10, 10, 0xE3DED2));
        const std::uint32_t colours[] = {0x6CC24A, 0x4FA3E0, 0xF2A33A, 0x9B6DD6, 0xE45B5B};
        for (int i = 0; i < 5; ++i) {
            auto s = std::make_shared<BarSeries>();
            s->dataField = "week" + std::to_string(i);
            s->setBarSkin(std::make_unique<Quad>(10, 10, colours[i]));
            // Equal least and greatest widths pin the bar at 52, whatever the column width comes
            // to.
            s->minBarWidth = 52;
            s->maxBarWidth = 52;
            s->minBarHeight = 23;
            s->offsety = 10;
            auto label = std::make_unique<platform::controls::Label>();
            label->setTextFormat(theme::resources::Fonts().bitmapFont(theme::resources::Fonts::MyriadProBold, 20, 0x333333));
            s->setLblData(std::move(label));
            if (withBox) s->setDataLabelSkin(std::make_unique<Quad>(10, 10, 0xFFFFFF));
            series.push_back(s);
        }
        c->setSeries(series);
        c->setSize(344, 260);
        chart = &stage.addChild(std::move(c));
        chart->setPosition(28, 20);
    }
    // Builds a new data object on each call, so a field left out is really absent and not a
    // leftover of the previous call. Validating here makes the layout ready to measure on return.
    void show(std::vector<std::pair<std::string, double>> values) {
        auto data = std::make_shared<VerticalBarChart::DataObject>();
        for (auto& [k, v] : values) (*data)[k] = v;
        chart->setDataProvider(data);
        chart->validate();
    }
};

// One value per series, with shown telling at the same index whether the bar and its label should
// be visible. A value of 0 hides both.
struct BarCase {
    const char* name;
    std::vector<double> values;
    std::vector<bool> shown;
};

class VerticalBarLayout : public ::testing::TestWithParam<BarCase> {};

TEST_P(VerticalBarLayout, PlacesBarsByTheirShareOfTheLargestValue) {
    const auto& c = GetParam();
    PointsPanel p;
    std::vector<std::pair<std::string, double>> values;
    for (std::size_t i = 0; i < c.values.size(); ++i) values.emplace_back("week" + std::to_string(i), c.values[i]);
    p.show(values);
    // The chart is 344 wide with 10 of padding on both sides, which leaves 324. Five columns have
    // four gaps of 15 between them, so 264 / 5 = 52.8. The assertion stops the test if these
    // measures stop agreeing with PointsPanel.
    const double columnWidth = (324 - 15 * 4) / 5.0;
    ASSERT_DOUBLE_EQ(columnWidth, 52.8);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* bar = p.series[i]->barSkin();
        auto* label = p.series[i]->lblData();
        // Columns step by width plus gap: the first starts at 10, the second at 77.8.
        const double columnLeft = 10 + i * (columnWidth + 15);
        if (!c.shown[i]) {
            EXPECT_FALSE(bar->visible());
            EXPECT_FALSE(label->visible());
            continue;
        }
        ASSERT_TRUE(bar->visible());
        EXPECT_NEAR(bar->width(), 52, 1e-9);
        // The bar is centred in its column: (52.8 - 52) / 2 = 0.4.
        EXPECT_NEAR(bar->x(), columnLeft + 0.4, 1e-9);
        // The bar's foot stays 10 above the chart's bottom; the label sits on the bar.
        EXPECT_NEAR(bar->y() + bar->height(), 250, 1e-9);
        EXPECT_GE(bar->height(), 23 - 1e-9);
        EXPECT_NEAR(label->y() + label->actualHeight(), bar->y(), 1e-9);
        EXPECT_NEAR(label->x(), columnLeft + (columnWidth - label->actualWidth()) / 2, 1e-9);
        // The expected text uses the chart's own formatValue, so this checks the prefix and the
        // choice of value, not the number format.
        EXPECT_EQ(label->text(), "+" + VerticalBarChart::formatValue(c.values[i]));
    }
}

const std::vector<BarCase> kBarCases = {
    {"performance_panel", {10, 20, 0, 40, 5}, {true, true, false, true, true}},
    {"all_zero", {0, 0, 0, 0, 0}, {false, false, false, false, false}},
    {"fractions", {0.5, 1.25, 2, 0.1, 3}, {true, true, true, true, true}},
};

INSTANTIATE_TEST_SUITE_P(Values, VerticalBarLayout, ::testing::ValuesIn(kBarCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Expected heights depend on the label height; computed here rather than in the table.
TEST(VerticalBarChart, PerformancePanelColumnsAndFloor) {
    PointsPanel p;
    p.show({{"week0", 10.0}, {"week1", 20.0}, {"week2", 0.0}, {"week3", 40.0}, {"week4", 5.0}});
    const double lh = p.series[3]->lblData()->actualHeight();
    ASSERT_GT(lh, 0);
    // Fourth: a column of 250 whose top holds the label.
    EXPECT_NEAR(p.series[3]->lblData()->y(), 0, 1e-9);
    // 40 is the largest value, so its column takes the full 250, which is the height of 260 less
    // the offset of 10. The label uses lh of that and the bar gets the rest.
    EXPECT_NEAR(p.series[3]->barSkin()->height(), 250 - lh, 1e-9);
    EXPECT_EQ(p.series[3]->lblData()->text(), "+40");
    // Fifth: a column of 31.25 keeps its least height of 23 under the label.
    EXPECT_NEAR(p.series[4]->barSkin()->height(), std::max(23.0, 31.25 - lh), 1e-9);
    // When the least height wins, the label moves up with the bar's top and does not overlap it.
    EXPECT_NEAR(p.series[4]->lblData()->y() + lh, p.series[4]->barSkin()->y(), 1e-9);
    EXPECT_FALSE(p.series[2]->barSkin()->visible());
    EXPECT_FALSE(p.series[2]->lblData()->visible());
    EXPECT_TRUE(p.chart->isFlattened());
    EXPECT_TRUE(snapshot(p.stage, "vertical-bar-chart"));
}

TEST(VerticalBarChart, ALabelBoxLiftsTheLabelAndAMissingFieldHidesItsBar) {
    PointsPanel p(true);
    p.show({{"week0", 10.0}, {"week1", 20.0}, {"week2", 30.0}, {"week3", 40.0}, {"week4", 5.0}});
    auto& s = *p.series[3];
    const double lh = s.lblData()->actualHeight();
    // The box is the label's size plus 4 in height and 10 in width, and it takes the label's place
    // directly on the bar.
    EXPECT_NEAR(s.dataLabelSkin()->height(), lh + 4, 1e-9);
    EXPECT_NEAR(s.dataLabelSkin()->width(), s.lblData()->actualWidth() + 10, 1e-9);
    EXPECT_NEAR(s.dataLabelSkin()->y() + s.dataLabelSkin()->height(), s.barSkin()->y(), 1e-9);
    EXPECT_NEAR(s.lblData()->y(), s.dataLabelSkin()->y() - 1, 1e-9);  // lh + 4 box, label 5 up
    EXPECT_TRUE(snapshot(p.stage, "vertical-bar-chart-boxes"));
    // The same chart gets new data without week2, so a bar that was visible a moment ago has to be
    // hidden again.
    p.show({{"week0", 10.0}, {"week1", 20.0}, {"week3", 40.0}, {"week4", 5.0}});
    EXPECT_FALSE(p.series[2]->barSkin()->visible());
    EXPECT_FALSE(p.series[2]->lblData()->visible());
}

TEST(VerticalBarChart, WithoutDataPlacesOnlyBackgroundAndStripAndClampsTheWidthRatio) {
    PointsPanel p;
    // No data provider was set, yet the background and the bottom strip must still be laid out.
    p.chart->validate();
    EXPECT_DOUBLE_EQ(p.chart->bottonChart()->y(), 260 - 50);
    EXPECT_DOUBLE_EQ(p.chart->background()->width(), 344);
    BarSeries s;
    // Ratios are held between 0 and 1: 1.5 becomes 1 and -2 becomes 0.
    s.setBarWidthRatio(1.5);
    EXPECT_EQ(s.barWidthRatio(), 1);
    s.setBarWidthRatio(-2);
    EXPECT_EQ(s.barWidthRatio(), 0);
}

// ---- Progress chart -------------------------------------------------------------------------

namespace {

// A row with its lines, outside any list, as the chart's callback would set it up.
struct Row {
    ProgressItemRenderer row;
    // Lines, levels and size are all set before the single validate, so one layout pass sees them
    // together. The cell is 60 wide and, by default, 80 high.
    Row(int levels, int prev, int cur, int next, double height = 80) {
        row.levels = levels;
        row.setLeftLineDisplay(std::make_unique<Quad>(20, 2, 0x999999));
        row.setRightLineDisplay(std::make_unique<Quad>(20, 2, 0x999999));
        row.setPrevLevel(prev);
        row.setCurrentLevel(cur);
        row.setNextLevel(next);
        row.setSize(60, height);
        row.setData(std::string("item"));
        row.validate();
    }
    platform::display::Point end(platform::display::DisplayObject* line) const {
        // The far end of a line placed at P, scaled and rotated.
        const double len = (line->scaleX() - row.lineScaleOffset) * 20;
        return {line->x() + len * std::cos(line->rotation()), line->y() + len * std::sin(line->rotation())};
    }
};

// With height 80 and 2 levels a band is 40 high and the point sits in its middle, counted from the
// bottom: level 1 at 60, level 2 at 20. A line ends halfway between the two points' heights, so
// levels 1 and 2 meet at 40.
struct PointCase {
    const char* name;
    int levels, prev, cur, next;
    double pointY;
    double leftEndY, rightEndY;  // NaN: no line
};

class ProgressPoints : public ::testing::TestWithParam<PointCase> {};

TEST_P(ProgressPoints, PutsThePointInItsBandAndEndsLinesOnTheCellBorder) {
    const auto& c = GetParam();
    Row r(c.levels, c.prev, c.cur, c.next);
    auto* left = r.row.leftLineDisplay();
    auto* right = r.row.rightLineDisplay();
    // The left line must reach x = 0 and the right one x = 60, both at the halfway height, so that
    // the lines of neighbouring rows join at the cell border.
    for (auto [line, endY, endX] : {std::tuple{left, c.leftEndY, 0.0}, std::tuple{right, c.rightEndY, 60.0}}) {
        // NaN compares unequal even to itself, so the marker has to be tested with isnan.
        if (std::isnan(endY)) {
            EXPECT_FALSE(line->visible());
            continue;
        }
        ASSERT_TRUE(line->visible());
        EXPECT_NEAR(line->x(), 30, 1e-9);
        EXPECT_NEAR(line->y(), c.pointY, 1e-9);
        auto e = r.end(line);
        EXPECT_NEAR(e.x, endX, 1e-9);
        EXPECT_NEAR(e.y, endY, 1e-9);
    }
}

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// A previous or next level of 0 means there is no neighbour, which hides that line. A current
// level of 0 is still placed, half a band below the cell: 80 + 20 = 100.
const PointCase kPointCases[] = {
    {"level1_after_level2", 2, 2, 1, 2, 60, 40, 40},
    {"level2_between_level1s", 2, 1, 2, 1, 20, 40, 40},
    {"first_point_has_no_left_line", 2, 0, 1, 1, 60, kNone, 60},
    {"last_point_has_no_right_line", 2, 1, 1, 0, 60, 60, kNone},
    {"single_point", 2, 0, 2, 0, 20, kNone, kNone},
    {"one_band_is_level", 1, 1, 1, 1, 40, 40, 40},
    {"level0_lies_below_the_area", 2, 0, 0, 1, 100, kNone, 80},
};

INSTANTIATE_TEST_SUITE_P(Geometry, ProgressPoints, ::testing::ValuesIn(kPointCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST(ProgressItemRenderer, LevelsZeroDoesNotDivideByZeroAndResizeRelaysTheLines) {
    Row r(0, 1, 1, 1);
    EXPECT_TRUE(std::isfinite(r.row.leftLineDisplay()->y()));
    r.row.setSize(60, 120);
    r.row.validate();
    // Zero levels are laid out like a single band, so the point is in the middle of the new
    // height: 120 / 2 = 60.
    EXPECT_NEAR(r.row.leftLineDisplay()->y(), 60, 1e-9);
}

TEST(ProgressItemRenderer, LabelTextShowsFromTheNextDataRefresh) {
    Row r(2, 0, 1, 0);
    r.row.setLabelText("Q1");
    r.row.validate();
    // Setting the text and validating does not create the label; that happens when new data
    // arrives, as the next steps show.
    EXPECT_EQ(r.row.labelControl(), nullptr);
    r.row.setData(std::string("another"));
    r.row.validate();
    ASSERT_NE(r.row.labelControl(), nullptr);
    EXPECT_EQ(r.row.labelControl()->text(), "Q1");
}

TEST(ProgressChart, ASingleItemBecomesAOneElementArrayAndRowsGetTheCallbackAndProperties) {
    platform::display::Stage stage(480, 160, 0xF4F1EA);
    auto& chart = stage.addChild(std::make_unique<ProgressChartOf<int>>());
    // Both callbacks are in place before validation, when the rows are set up.
    chart.chartItemProperties = [](ProgressItemRenderer& row) { row.levels = 2; };
    chart.refreshDisplayObjects = [](ProgressItemRenderer& row, const int& level) -> std::unique_ptr<platform::display::DisplayObject> {
        row.setCurrentLevel(level);
        return std::make_unique<Quad>(16, 16, level == 2 ? 0x6CC24A : 0xF2A33A);
    };
    // A bare value, not a list; the chart wraps it in a one-element array.
    chart.setDataProvider(2);
    chart.setSize(480, 100);
    chart.validate();
    ASSERT_NE(chart.dataProvider(), nullptr);
    EXPECT_EQ(chart.dataProvider()->size(), 1u);
    ASSERT_NE(chart.chart(), nullptr);
    // The inner list is validated separately, after the chart, before its rows are looked up.
    chart.chart()->validate();
    auto* row = dynamic_cast<ProgressItemRenderer*>(chart.chart()->rowForIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->levels, 2);
    ASSERT_NE(row->iconDisplay(), nullptr);
}

TEST(ProgressChart, DrawsASequenceOfJoinedPoints) {
    platform::display::Stage stage(480, 140, 0xF4F1EA);
    auto& chart = stage.addChild(std::make_unique<ProgressChartOf<int>>());
    chart.setBackground(std::make_unique<Quad>(10, 4, 0xD9D3C4));
    chart.chartItemProperties = [](ProgressItemRenderer& row) { row.levels = 2; };
    // The callback captures this pointer by value and the chart gets the same vector as its data,
    // so neighbour lookups match the items shown.
    auto levels = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 2, 1, 2, 1, 1, 2});
    chart.refreshDisplayObjects = [levels](ProgressItemRenderer& row, const int& item) -> std::unique_ptr<platform::display::DisplayObject> {
        const auto i = row.index();
        // Past the end it yields 0, the value for no neighbour, so the last point gets no right
        // line.
        auto at = [&](std::size_t k) { return k < levels->size() ? (*levels)[k] : 0; };
        row.setCurrentLevel(item);
        row.setPrevLevel(i == 0 ? 0 : at(i - 1));
        row.setNextLevel(at(i + 1));
        // The lines are made once per row, so a repeated callback reuses them and just updates the
        // levels.
        if (!row.leftLineDisplay()) {
            auto l = std::make_unique<Quad>(20, 4, 0x8A8373);
            // Half the thickness of 4, so the line turns about its middle and stays centred on the
            // point.
            l->setPivotY(2);
            row.setLeftLineDisplay(std::move(l));
            auto r = std::make_unique<Quad>(20, 4, 0x8A8373);
            r->setPivotY(2);
            row.setRightLineDisplay(std::move(r));
        }
        auto icon = std::make_unique<Quad>(22, 22, item == 2 ? 0x6CC24A : 0xF2A33A);
        return icon;
    };
    chart.setDataProvider(levels);
    chart.setSize(480, 120);
    chart.setPosition(0, 10);
    chart.validate();
    chart.chart()->validate();
    for (int i = 0; i < 3; ++i) stage.advanceTime(0.016);
    auto* first = dynamic_cast<ProgressItemRenderer*>(chart.chart()->rowForIndex(0));
    ASSERT_NE(first, nullptr);
    // The first row was given a previous level of 0, so its left line exists but is hidden.
    EXPECT_FALSE(first->leftLineDisplay()->visible());
    EXPECT_TRUE(snapshot(stage, "progress-chart"));
}
