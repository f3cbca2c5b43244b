// The performance app on a themed headless stage: the chart's bars where the formula puts them,
// the head, the ranking tabs and rows, the tie popup, and PNGs of each for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "CommandHarness.h"
#include "TempDir.h"
#include "ViewHarness.h"
#include "app/apps/performance/AppPerformance.h"
#include "app/apps/performance/PerformanceEvents.h"
#include "app/apps/performance/view/SubTitleStatusBar.h"
#include "app/apps/performance/view/render/ItemRenderClasses.h"
#include "app/apps/performance/view/render/ItemRenderStudent.h"
#include "app/apps/performance/view/panels/PointsEvolutionPanel.h"
#include "app/apps/performance/view/panels/WeeklyRankingPanel.h"
#include "app/apps/performance/view/render/WeeklyRankingListItemRenderer.h"
#include "app/mediator/AppPerformanceMediator.h"
#include "app/theme/apps/AppPerformanceTheme.h"
#include "app/view/popups/PopupBox.h"
#include "app/brevio/controls/TrackScrollBar.h"
#include "app/view/popups/RankingPopup.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "platform/ioc/EventMap.h"
#include "platform/json/Mapper.h"
#include "Require.h"

using namespace vindel;
using apps::performance::AppPerformance;
using apps::performance::PerformanceEvents;
using apps::performance::view::panels::PointsEvolutionPanel;
using apps::performance::view::panels::WeeklyRankingPanel;
using apps::performance::view::render::WeeklyRankingListItemRenderer;
using business::service::vo::apps::performance::RankingWeeklyPointsEvolutionVO;
using mediator::AppPerformanceMediator;
using nlohmann::json;

namespace {

// The harness base is built first, so its stage and theme exist by the time the performance theme
// is attached to them. That must happen before a screen is added, or its controls would be created
// without this theme.
struct Screen : viewtest::ViewHarness {
    theme::apps::AppPerformanceTheme performanceTheme;

    Screen() {
        // The pointer is set before postConstruct() runs so that the call can already use the
        // shared theme.
        performanceTheme.theme = &theme;
        performanceTheme.postConstruct();
    }

    // Gives false when no headless renderer can be made. Most callers ignore the result, so their
    // layout checks still count on a machine that cannot draw; the tie popup test does insist on
    // its picture.
    bool png(const std::string& name) {
        auto r = platform::render::Renderer::createHeadless(static_cast<int>(stage.stageWidth()),
                                                            static_cast<int>(stage.stageHeight()));
        return r && stage.snapshot(*r, testsupport::testOutputDir("performance") / (name + ".png"));
    }
    // The fields are filled before the app joins the stage, so the first frame already sees them;
    // showRanking decides whether a ranking board exists at all. The advance lets that frame pass,
    // so callers can read labels straight away.
    AppPerformance& addApp(bool showRanking = true) {
        auto made = std::make_unique<AppPerformance>();
        made->showRanking = showRanking;
        made->userName = "Ana Souza";
        made->totalScore = 1870;
        made->setSize(1004, 660);
        auto& app = stage.addChild(std::move(made));
        // Away from the origin on purpose of the checks below: stage coordinates and the app's own
        // coordinates differ, so comparisons have to use one system throughout.
        app.setPosition(10, 100);
        advanceMs(20);
        return app;
    }
};

// The array counts from 0 and the model's weeks from 1. The dates are made from the number: week 1
// runs from 05/05 to 11/05 and week 5 from 25/05 to 31/05, so each label can be told from its
// neighbours.
std::shared_ptr<RankingWeeklyPointsEvolutionVO> points(std::array<int, 5> weeks) {
    auto vo = std::make_shared<RankingWeeklyPointsEvolutionVO>();
    for (int n = 1; n <= 5; ++n) {
        vo->points(n) = weeks[n - 1];
        vo->initialDate(n) = AppPerformanceMediator::leadingZero(n * 5) + "/05";
        vo->finalDate(n) = AppPerformanceMediator::leadingZero(n * 5 + 6) + "/05";
    }
    return vo;
}

// The server sends places as text, hence to_string; isme is 1 for the pupil who is logged in.
json pupil(const std::string& name, int place, int score, int isme) {
    return {{"XAxisName", name}, {"ZAxisName", std::to_string(place)}, {"Values", {{"score", score}, {"isme", isme}}}};
}

// Goes through the real mapper and the mediator's own list builder, so the rows have the shape the
// app gets. The class list has three places, the second shared by three pupils. The school list
// has places of four and five digits, to test the font in the disc.
apps::performance::RankingProvider ranking() {
    json classGroups = json::array();
    classGroups.push_back({{"GroupBy", {pupil("Caio Pereira", 1, 310, 0)}}});
    classGroups.push_back(
        {{"GroupBy", {pupil("Ana Souza", 2, 290, 1), pupil("Duda Alves", 2, 290, 0), pupil("Bia Lima", 2, 290, 0)}}});
    classGroups.push_back({{"GroupBy", {pupil("Eva Costa", 3, 250, 0)}}});
    json answer = {{"Items",
                    {{{"YAxisStringKey", "class"}, {"GroupBy", classGroups}},
                     {{"YAxisStringKey", "school"},
                      {"GroupBy", {{{"GroupBy", {pupil("Ana Souza", 1530, 290, 1)}}}, {{"GroupBy", {pupil("Gil", 10000, 280, 0)}}}}}},
                     {{"YAxisStringKey", "nacional"}, {"GroupBy", {{{"GroupBy", {pupil("Ana Souza", 1530, 290, 1)}}}}}}}}};
    business::service::vo::bi::BICustomCubeResponseVO vo;
    EXPECT_FALSE(platform::json::mapInto(vo, answer));
    return AppPerformanceMediator::createWeeklyRankingVO(vo);
}

// A missing row or one of another type makes the cast null, and require() gets the row number for
// its message. Fetch rows again after the list changes, as the tab test does, since a renderer may
// then show other data.
WeeklyRankingListItemRenderer& rowOf(WeeklyRankingPanel& panel, std::size_t i) {
    return testsupport::require(dynamic_cast<WeeklyRankingListItemRenderer*>(panel.rankingList()->rowForIndex(i)),
                                "row " + std::to_string(i));
}

}  // namespace

// ---- Points chart ---------------------------------------------------------------------------------

struct BarCase {
    const char* name;
    std::array<int, 5> weeks;
    // In pixels, with kAny where the exact sum is not checked.
    std::array<double, 5> columns;  // label and bar together; 0: neither shows
    std::array<double, 5> bars;     // the bar alone where it is pinned to its minimum; NaN: unchecked
};

// NaN equals nothing, not even itself, so it cannot be mistaken for the 0 that means hidden, and
// it has to be tested with isnan.
constexpr double kAny = std::numeric_limits<double>::quiet_NaN();

// The largest week fills 250 and the others are scaled to it: 40 of 200 gives 40 / 200 * 250 = 50.
// A week of 1 beside 200 would get 1.25, too little for a bar and its label, so the bar stops at
// its minimum of 23 and the column's total is left unchecked.
const BarCase kBarCases[] = {
    {"proportional", {40, 80, 120, 160, 200}, {50, 100, 150, 200, 250}, {kAny, kAny, kAny, kAny, kAny}},
    {"small_week_keeps_min_bar", {1, 200, 0, 0, 0}, {kAny, 250, 0, 0, 0}, {23, kAny, kAny, kAny, kAny}},
    {"all_zero", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {kAny, kAny, kAny, kAny, kAny}},
};

class PointsChartBars : public ::testing::TestWithParam<BarCase> {};

TEST_P(PointsChartBars, StandWhereTheFormulaPutsThem) {
    const auto& c = GetParam();
    Screen s;
    auto& panel = s.stage.addChild(std::make_unique<PointsEvolutionPanel>());
    s.advanceMs(20);
    ASSERT_FALSE(panel.chart()->visible());  // hidden until a model arrives
    panel.setData(points(c.weeks));
    s.advanceMs(20);
    auto* chart = panel.chart();
    ASSERT_TRUE(chart->visible());
    ASSERT_EQ(chart->series().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& series = *chart->series()[i];
        // The series are in week order, and each is bound by name to one field of the model, so
        // renaming a field there would empty its bar.
        EXPECT_EQ(series.dataField, "week" + std::to_string(i + 1));
        auto* bar = series.barSkin();
        auto* label = series.lblData();
        ASSERT_TRUE(bar && label);
        // A week without points shows neither bar nor label. The continue matters because the size
        // checks below hold only for a visible bar.
        if (c.columns[i] == 0) {
            EXPECT_FALSE(bar->visible());
            EXPECT_FALSE(label->visible());
            continue;
        }
        ASSERT_TRUE(bar->visible());
        EXPECT_TRUE(label->visible());
        EXPECT_EQ(label->text(), "+" + std::to_string(c.weeks[i]));
        EXPECT_NEAR(bar->width(), 52, 0.01);
        EXPECT_GE(bar->height(), 23 - 0.01);
        // The label stands on the bar.
        EXPECT_NEAR(label->y() + label->height(), bar->y(), 1.0);
        // The formula sets the height of label and bar together, so a fixed label height is taken
        // out of the bar. For 40 of 200 the two add up to 50, not the bar alone.
        if (!std::isnan(c.columns[i])) EXPECT_NEAR(label->height() + bar->height(), c.columns[i], 1.0);
        if (!std::isnan(c.bars[i])) EXPECT_NEAR(bar->height(), c.bars[i], 0.01);
    }
    s.png(std::string("chart_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Weeks, PointsChartBars, ::testing::ValuesIn(kBarCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The app ---------------------------------------------------------------------------------------

TEST(PerformanceApp, ShowsHeadAndDatesAndRaisesReadyOnlyOnActivation) {
    Screen s;
    auto& app = s.addApp();
    int ready = 0;
    // Counts the ready events, which are what makes a mediator ask the server. A redraw that
    // raised one would send the requests again.
    auto sub = app.on(PerformanceEvents::APP_READY_EVENT, [&](platform::events::Event&) { ++ready; });
    EXPECT_EQ(app.studentNameLbl()->text(), "Ana Souza");
    EXPECT_EQ(app.scoreLbl()->text(), "1870");
    EXPECT_EQ(app.scoreSubLbl()->text(), "Pontuação total:");
    ASSERT_TRUE(app.weeklyRanking());
    EXPECT_EQ(app.pointsEvolution()->topDateLabel(1)->text(), "");  // empty before a model
    s.png("app_before_data");

    app.invalidate(); // a full redraw never activates
    s.advanceMs(20);
    EXPECT_EQ(ready, 0);
    // The flag only marks the app; the event comes when the next frame is processed, so the time
    // has to advance before the count is read.
    app.invalidate(AppPerformance::INVALIDATION_FLAG_APP_ACTIVATE);
    s.advanceMs(20);
    EXPECT_EQ(ready, 1);

    app.setWeeklyPointsProvider(points({40, 0, 120, 160, 200}));
    app.setWeeklyRankingProvider(ranking());
    s.advanceMs(20);
    auto* chart = app.pointsEvolution();
    // The panel puts its own words before the model's dates: "De " for the first day and "Até "
    // for the last.
    EXPECT_EQ(chart->topDateLabel(1)->text(), "De 05/05");
    EXPECT_EQ(chart->bottomDateLabel(5)->text(), "Até 31/05");
    EXPECT_EQ(chart->topDateLabel(2)->text(), "De 10/05");  // a week of 0 keeps its dates
    EXPECT_EQ(chart->pointsLbl()->text(), "Pontos");
    EXPECT_EQ(chart->periodLbl()->text(), "Semanas");
    // Neighbouring weeks' dates, as drawn, stand apart.
    for (int week = 1; week < 5; ++week)
        for (auto dates : {&PointsEvolutionPanel::topDateLabel, &PointsEvolutionPanel::bottomDateLabel}) {
            // Each text is centred on its label.
            auto* here = (chart->*dates)(week)->textRenderer();
            auto* next = (chart->*dates)(week + 1)->textRenderer();
            const auto a = here->bounds(nullptr), b = next->bounds(nullptr);
            // Measured from the text's width, not the label's box, because boxes may touch or
            // overlap while the texts do not. Half the text lies on each side of the box's middle.
            const double hereEnd = a.x + a.width / 2 + here->textWidth() / 2;
            const double nextStart = b.x + b.width / 2 - next->textWidth() / 2;
            EXPECT_GE(nextStart - hereEnd, 4) << "week " << week;
        }
    // The class tab is selected from the start, so the list shows the three class places.
    EXPECT_EQ(app.weeklyRanking()->rankingList()->dataProvider()->length(), 3u);

    // The boards sit 25 either side of the middle, bottoms on the app's bottom.
    const auto a = app.bounds(nullptr);
    // These bounds are in stage coordinates, so the app's own x has to be added. For an app from x
    // 10 that is 1004 wide the middle is 512, so the left board ends at 487 and the right one
    // starts at 537.
    const auto left = chart->bounds(nullptr), right = app.weeklyRanking()->bounds(nullptr);
    EXPECT_NEAR(left.x + left.width, a.x + a.width / 2 - 25, 1);
    EXPECT_NEAR(right.x, a.x + a.width / 2 + 25, 1);
    // y is in the app's coordinates, unlike the bounds above. It equals the full height because
    // the board is placed by its bottom edge.
    EXPECT_NEAR(chart->y(), a.height, 1);
    s.png("app_with_data");

    // Another activation without a new model leaves the chart as it was.
    auto before = chart->data();
    app.invalidate(AppPerformance::INVALIDATION_FLAG_APP_ACTIVATE);
    s.advanceMs(20);
    EXPECT_EQ(ready, 2);
    // Compares pointers: the chart must keep the very same model, not show an equal one, until the
    // mediator hands over a new one.
    EXPECT_EQ(chart->data(), before);
}

TEST(PerformanceApp, WithoutRankingThePointsBoardIsCentred) {
    Screen s;
    auto& app = s.addApp(/*showRanking=*/false);
    // Changed after the first frame, so the label must follow on the next one. A score of 0 has to
    // be written out and not be taken for a missing score.
    app.totalScore = 0;
    app.setWeeklyPointsProvider(points({10, 20, 30, 40, 50}));
    s.advanceMs(20);
    // With no ranking the board is not built at all, so this is a null pointer. Callers must check
    // it before use.
    EXPECT_FALSE(app.weeklyRanking());
    EXPECT_EQ(app.scoreLbl()->text(), "0");
    const auto a = app.bounds(nullptr), p = app.pointsEvolution()->bounds(nullptr);
    EXPECT_NEAR(p.x + p.width / 2, a.x + a.width / 2, 1);
    s.png("app_without_ranking");
}

// ---- Ranking board --------------------------------------------------------------------------------

TEST(WeeklyRanking, TabsSelectTheListAndThePupilsRowIsHighlighted) {
    Screen s;
    auto& panel = s.stage.addChild(std::make_unique<WeeklyRankingPanel>());
    panel.setPosition(300, 40);
    s.advanceMs(20);
    EXPECT_TRUE(panel.btnClassTab()->isSelected());
    // Before any data the list may have no provider or an empty one; both count as nothing to
    // show.
    EXPECT_FALSE(panel.rankingList()->dataProvider() && panel.rankingList()->dataProvider()->length());
    s.tapCentreOf(*panel.btnNationalTab());  // before the data: nothing to show
    s.advanceMs(20);
    EXPECT_EQ(panel.selectedTab(), WeeklyRankingPanel::TAB_NATIONAL);
    // Back to the class tab, because the data set next must appear under whichever tab is selected
    // at that moment.
    s.tapCentreOf(*panel.btnClassTab());
    s.advanceMs(20);

    panel.setDataProvider(ranking());
    s.advanceMs(20);
    ASSERT_EQ(panel.rankingList()->dataProvider()->length(), 3u);

    auto& first = rowOf(panel, 0);
    // The second place holds the pupil, so this row has the coloured background and the larger,
    // dark text; the first row is the plain style to compare it with.
    auto& mine = rowOf(panel, 1);
    EXPECT_EQ(first.positionLbl()->text(), "1º");
    EXPECT_FALSE(first.studentBg()->visible());
    EXPECT_EQ(first.nameLbl()->textFormat().color, 0xFFFFFFu);
    EXPECT_EQ(first.nameLbl()->textFormat().size, 18);
    EXPECT_EQ(first.scoreLbl()->textFormat().color, 0xFFFFFFu);
    EXPECT_FALSE(first.detailsBtn()->visible());
    // The full width for the name. A row with a details button has 200 instead, as the tie test
    // checks, which leaves room for the button.
    EXPECT_EQ(first.nameLbl()->explicitWidth(), 230);

    EXPECT_TRUE(mine.studentBg()->visible());
    EXPECT_EQ(mine.studentBg()->color(), 0x9DB9F8u);
    EXPECT_NEAR(mine.studentBg()->width(), mine.actualWidth(), 0.5);
    EXPECT_EQ(mine.nameLbl()->text(), "Ana Souza");
    EXPECT_EQ(mine.nameLbl()->textFormat().size, 22);
    EXPECT_EQ(mine.nameLbl()->textFormat().color, 0x1D3456u);
    s.png("ranking_class");

    // Pressing the selected tab keeps it; another tab shows its own list.
    s.tapCentreOf(*panel.btnClassTab());
    // A toggle would switch itself off when tapped twice, which would leave no tab selected and no
    // list to show.
    s.advanceMs(20);
    EXPECT_TRUE(panel.btnClassTab()->isSelected());
    s.tapCentreOf(*panel.btnSchoolTab());
    s.advanceMs(20);
    EXPECT_TRUE(panel.btnSchoolTab()->isSelected());
    EXPECT_FALSE(panel.btnClassTab()->isSelected());
    // The very same list object as in the provider. The order of the tabs must therefore match the
    // builder's order: class, school, nacional.
    EXPECT_EQ(panel.rankingList()->dataProvider(), (*panel.dataProvider())[1]);
    // Fetched anew, since the list now shows other data than when the class rows were read.
    auto& own = rowOf(panel, 0);
    auto& far = rowOf(panel, 1);
    EXPECT_TRUE(own.studentBg()->visible());
    EXPECT_EQ(own.nameLbl()->textFormat().color, 0x1D3456u);
    EXPECT_EQ(own.nameLbl()->textFormat().size, 22);
    EXPECT_EQ(own.scoreLbl()->textFormat().color, 0x1D3456u);
    // Five digits take a smaller font, as small as it takes to stay inside the disc.
    EXPECT_LE(own.positionLbl()->textFormat().size, 16);
    // The limits fall with the length: up to 16 for "1530º" and up to 14 for "10000º". They are
    // upper bounds because the font may shrink further to fit.
    EXPECT_LE(far.positionLbl()->textFormat().size, 14);
    EXPECT_EQ(own.positionLbl()->text(), "1530º");
    EXPECT_EQ(far.positionLbl()->text(), "10000º");
    for (auto* row : {&own, &far}) {
        SCOPED_TRACE(row->positionLbl()->text());
        // Both in stage coordinates, so they can be compared although the two have different
        // parents or offsets. Only the left and right edges are checked, since a long place grows
        // sideways.
        const auto disc = row->positionImage()->bounds(nullptr), place = row->positionLbl()->bounds(nullptr);
        EXPECT_GE(place.x, disc.x) << "the place spills out of its disc";
        EXPECT_LE(place.right(), disc.right()) << "the place spills out of its disc";
    }
    s.png("ranking_school");
}

TEST(WeeklyRanking, ASharedPlaceOpensTheTiePopupUntilItsCloseButton) {
    Screen s;
    auto& panel = s.stage.addChild(std::make_unique<WeeklyRankingPanel>());
    panel.setPosition(300, 40);
    panel.setDataProvider(ranking());
    s.advanceMs(20);
    auto& tie = rowOf(panel, 1);
    // Fatal, because the tap below needs a button that can be hit.
    ASSERT_TRUE(tie.detailsBtn()->visible());
    EXPECT_EQ(tie.nameLbl()->explicitWidth(), 200);

    s.tapCentreOf(*tie.detailsBtn());
    ASSERT_EQ(s.popups().popUpCount(), 1u);
    s.advanceMs(400);  // the opening: 0.3 s
    auto& layer = s.popups().layer();
    // The popup's box is the last child of the layer, that is the topmost one. Anything the layer
    // keeps underneath is skipped this way.
    auto* box = dynamic_cast<view::popups::PopupBox*>(layer.childAt(layer.numChildren() - 1));
    ASSERT_TRUE(box);
    auto* popup = dynamic_cast<view::popups::RankingPopup*>(box->panel());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->positionLbl()->text(), "2º LUGAR");
    // The leading dash belongs to the text: this label follows the place and the two read as one
    // line, "2º LUGAR - 290 pontos".
    EXPECT_EQ(popup->scoreLbl()->text(), " - 290 pontos");
    auto list = popup->studentsList()->dataProvider();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->length(), 3u);
    // The popup lists the server's own pupil records, not the row models that the ranking list
    // holds, so the cast needs this other type. A record without a name must not be passed here,
    // since the name is dereferenced unchecked.
    auto name = [&](std::size_t i) {
        return *std::any_cast<std::shared_ptr<business::service::vo::bi::BIResultItem>>(list->getItemAt(i))->XAxisName;
    };
    EXPECT_EQ(name(0), "Ana Souza");  // the row's own name first
    EXPECT_EQ(name(2), "Bia Lima");
    EXPECT_EQ(popup->actualWidth(), 525);
    EXPECT_EQ(popup->studentsList()->actualHeight(), view::popups::RankingPopup::LIST_HEIGHT);
    auto* bar = dynamic_cast<brevio::controls::TrackScrollBar*>(popup->studentsList()->verticalScrollBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->numChildren(), 2u) << "track and thumb, no step buttons";
    EXPECT_EQ(bar->actualWidth(), 2);
    // With no step buttons the track has to fill the bar's whole height, or the thumb could not
    // reach both ends. It is measured relative to the bar so that positions on the stage play no
    // part.
    EXPECT_EQ(bar->track()->bounds(bar).height, bar->actualHeight());
    EXPECT_TRUE(s.png("tie_popup"));

    // Closing: untouchable at once, gone when the 0.1 s wait and the 0.3 s closing are over.
    s.tapCentreOf(*popup->btnClose());
    EXPECT_FALSE(popup->touchable());
    // Wait and closing add up to 400 ms. At 200 the popup must still be there, and at 500 it must
    // be gone.
    s.advanceMs(200);
    EXPECT_EQ(s.popups().popUpCount(), 1u);
    s.advanceMs(300);
    EXPECT_EQ(s.popups().popUpCount(), 0u);
}

// ---- Teacher-report pieces ----------------------------------------------------------------------

TEST(PerformanceReportPieces, LegendShowsFourEntriesInOneCentredRow) {
    Screen s;
    auto bar = std::make_unique<apps::performance::view::SubTitleStatusBar>();
    // The width is set before the first layout, because the row is centred within it.
    bar->setWidth(900);
    auto& legend = s.stage.addChild(std::move(bar));
    legend.setPosition(60, 300);
    s.advanceMs(20);
    // The legend only shows; taps must pass through to whatever lies below it.
    EXPECT_FALSE(legend.touchable());
    EXPECT_EQ(legend.actualHeight(), 32);
    EXPECT_EQ(legend.txtInativo()->text(), "Não finalizado");
    EXPECT_EQ(legend.txtAbaixo()->text(), "Abaixo do esperado");
    // Left to right, each label after its icon; the row's middle is the bar's middle.
    EXPECT_LT(legend.txtInativo()->x(), legend.txtExcelente()->x());
    EXPECT_LT(legend.txtSatisfatorio()->x(), legend.txtAbaixo()->x());
    // Bounds relative to the legend itself, so its place on the stage drops out and the middle is
    // simply half of the width: 900 / 2 = 450.
    const auto row = legend.container()->bounds(&legend);
    EXPECT_NEAR(row.x + row.width / 2, 450, 2);
    s.png("legend");
}

TEST(PerformanceReportPieces, AppSetsStatusIdsAndPupilRowsAskForTheOverview) {
    using apps::performance::view::render::ItemRenderClasses;
    using apps::performance::view::render::ItemRenderStudent;
    // Built for its side effect: the status ids are shared statics that the app's constructor
    // sets, so they must be read after it.
    AppPerformance app;
    EXPECT_EQ((std::array{ItemRenderClasses::ID_INATIVO, ItemRenderClasses::ID_ANDAMENTO, ItemRenderClasses::ID_EXCELENTE,
                          ItemRenderClasses::ID_SATISFATORIO, ItemRenderClasses::ID_ABAIXO}),
              (std::array{1, 2, 3, 4, 5}));
    EXPECT_EQ(ItemRenderStudent::ID_ABAIXO, 5);

    Screen s;
    auto& box = s.stage.addChild(std::make_unique<platform::display::DisplayObjectContainer>());
    auto row = std::make_unique<ItemRenderStudent>();
    // The size gives the tap below an area to hit, since this row gets no layout from a list.
    row->setSize(300, 40);
    row->setData(std::string("Ana Souza"));
    auto& r = box.addChild(std::move(row));
    int heard = 0;
    // Listens on the parent, not on the row, because in the app the row's owner hears the event
    // only if it bubbles.
    auto sub = box.on(PerformanceEvents::NAVIGATE_TO_OVERVIEW, [&](platform::events::Event& e) {
        ++heard;
        // The event carries another event as its data. The pointer form of any_cast gives null for
        // a wrong type, so a mismatch fails the check without throwing.
        EXPECT_TRUE(std::any_cast<std::shared_ptr<platform::events::Event>>(&e.data));
    });
    s.advanceMs(20);
    s.tapCentreOf(r);
    EXPECT_EQ(heard, 1);  // bubbled up to the row's parent
}

// ---- Fed by the school server ---------------------------------------------------------------------

TEST(PerformanceApp, FilledByItsMediatorFromTheSchoolServer) {
    Screen s;
    vindel::testing::CommandHarness h({}, 1);
    auto login = platform::json::map<business::service::vo::user::LoginResponseVO>(
        json{{"jds", {{"User", {{"UserSabiotalId", 123}, {"UserName", "Ana Souza"}}}}}});
    h.model->loginData = std::make_shared<business::service::vo::user::LoginResponseVO>(std::move(login.value()));
    h.model->totalScore = 2045;
    // Name and score are left unset here, unlike in addApp(), so the score read below can only
    // have come through the mediator.
    auto made = std::make_unique<AppPerformance>();
    made->setSize(1004, 660);
    auto& app = s.stage.addChild(std::move(made));
    app.setPosition(10, 100);
    platform::ioc::EventMap map;
    int removed = 0;
    // Declared after the app, the map and the harness and so destroyed before them, as it was
    // given all three. The removal callback runs the completion at once, as if no overlay were
    // showing.
    AppPerformanceMediator mediator(nullptr, h.model, map, nullptr, [] {}, [] {}, &app, [] {},
                                    [&](std::function<void()> done) {
                                        ++removed;
                                        if (done) done();
                                    },
                                    &h.ioc.dispatcher(), h.loop);
    s.advanceMs(20);
    app.invalidate(AppPerformance::INVALIDATION_FLAG_APP_ACTIVATE);
    s.advanceMs(20);  // the activation raises the ready event
    // Two clocks are at work: the harness's loop brings in the server's answers, and the stage
    // draws only when its own time is advanced. That is why a frame follows this wait before any
    // label is read.
    ASSERT_TRUE(h.runUntil([&] { return removed > 0; }));
    s.advanceMs(20);
    EXPECT_EQ(app.scoreLbl()->text(), "2045");
    EXPECT_EQ(app.pointsEvolution()->topDateLabel(5)->text(), "De 10/06");
    EXPECT_EQ(app.weeklyRanking()->rankingList()->dataProvider()->length(), 2u);
    EXPECT_TRUE(h.uncaught.empty());
    s.png("app_from_server");
}

TEST(PerformanceApp, ASharedPlaceIsThePupilsOwnWhicheverOfItsPupilsTheServerListsFirst) {
    // The school server's cubes, with the pupil second in the class's shared second place.
    std::ifstream in(std::filesystem::path(VINDEL_FIXTURES_DIR) / "cubes.json");
    json cubes = json::parse(in);
    // A reference into cubes, so the swap below changes the document that is written out. The path
    // leads to the first scope, its second place and the pupils there.
    auto& members = cubes["DailyRankingByStudent"]["Items"][0]["GroupBy"][1]["GroupBy"];
    // These checks guard the premise. If the fixture already listed the pupil second, the swap
    // would put her first and the test would pass without testing anything.
    ASSERT_EQ(members.size(), 2u);
    ASSERT_EQ(members[0].value("XAxisName", ""), "Ana Souza");
    std::swap(members[0], members[1]);
    testsupport::TempDir fixtures;
    for (const auto& entry : std::filesystem::directory_iterator(VINDEL_FIXTURES_DIR))
        std::filesystem::copy(entry.path(), fixtures / entry.path().filename().string(),
                              std::filesystem::copy_options::recursive);
    // Written after the folder has been copied and before the harness starts the server that reads
    // it.
    std::ofstream(fixtures / "cubes.json") << cubes.dump();

    Screen s;
    vindel::testing::CommandHarness h({"--fixtures", fixtures.path().string()}, 1);
    auto login = platform::json::map<business::service::vo::user::LoginResponseVO>(
        json{{"jds", {{"User", {{"UserSabiotalId", 123}, {"UserName", "Ana Souza"}}}}}});
    h.model->loginData = std::make_shared<business::service::vo::user::LoginResponseVO>(std::move(login.value()));
    auto& app = s.addApp();
    platform::ioc::EventMap map;
    int removed = 0;
    AppPerformanceMediator mediator(nullptr, h.model, map, nullptr, [] {}, [] {}, &app, [] {},
                                    [&](std::function<void()> done) {
                                        ++removed;
                                        if (done) done();
                                    },
                                    &h.ioc.dispatcher(), h.loop);
    app.invalidate(AppPerformance::INVALIDATION_FLAG_APP_ACTIVATE);
    s.advanceMs(20);
    ASSERT_TRUE(h.runUntil([&] { return removed > 0; }));
    s.advanceMs(20);
    // Fatal, because after a failed request there would be no ranking rows to look at.
    ASSERT_TRUE(h.uncaught.empty());

    auto* panel = app.weeklyRanking();
    ASSERT_EQ(panel->rankingList()->dataProvider()->length(), 2u);
    auto& first = rowOf(*panel, 0);
    auto& shared = rowOf(*panel, 1);
    // The row above is the counter-check: a highlight on every row would otherwise satisfy the
    // test.
    EXPECT_FALSE(first.studentBg()->visible());
    EXPECT_EQ(shared.nameLbl()->text(), "Duda Alves");  // the place's first pupil names the row
    EXPECT_TRUE(shared.detailsBtn()->visible());
    EXPECT_TRUE(shared.studentBg()->visible()) << "the pupil shares this place";
    // The text colour must follow the highlight as well, though the name shown is not the pupil's
    // own.
    EXPECT_EQ(shared.nameLbl()->textFormat().color, 0x1D3456u);
    s.png("ranking_shared_place_pupil_second");
}
