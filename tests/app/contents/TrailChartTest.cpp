/*
 * Checks how a trail of steps is drawn as a row of points and how those points answer taps. Each
 * test builds its own rig, so no state passes between tests. Items are wrapped into steps,
 * addChart hands them to a chart on the rig's stage and moves the clock, and point then fetches
 * the renderer whose icon, line pieces or balloons are measured. The tap tests go on to read the
 * menu events the rig has heard. Calls have to keep that order: data first, then clock time, then
 * the look at the points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ContentsRig.h"
#include "app/apps/follow/view/panels/FollowProgressChart.h"
#include "app/apps/follow/view/render/CustomProgressItemRenderer.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/TapOrigin.h"
#include "app/view/panels/MenuContentBottomPanel.h"
#include "app/view/renderers/MenuContentAchievementsPopupItemRenderer.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Image.h"
#include "Require.h"

using namespace vindel;
using namespace vindel::contentstest;
using vindel::apps::follow::view::panels::FollowProgressChart;
using vindel::apps::follow::view::render::CustomProgressItemRenderer;
using control::event::MenuEvent;
using G = business::service::vo::evaluation::GraphicItemDataVO;

namespace {

// A trail chart styled as in the bottom strip (or as in an attempt row), on the stage, with `steps`.
FollowProgressChart& addChart(ContentsRig& rig, const std::vector<Step>& steps, bool attemptRow = false) {
    auto chart = std::make_unique<FollowProgressChart>();
    chart->addStyleName(attemptRow ? view::renderers::MenuContentAchievementsPopupItemRenderer::PROGRESS_CHART_NAME
                                   : view::panels::MenuContentBottomPanel::PROGRESS_CHART_NAME);
    // An attempt row differs from the strip in two things, the style name above and this origin;
    // the tests that pass true rely on both being set.
    if (attemptRow) chart->from = FollowProgressChart::FROM_MENU_POP_CONTENT;
    chart->setSize(600, 160);
    chart->setPosition(20, 300);
    auto& ref = rig.stage->addChild(std::move(chart));
    auto points = std::make_shared<std::vector<FollowProgressChart::StepPtr>>();
    // Each step is copied into its own shared object, so callers may pass a temporary list that is
    // gone when addChart returns.
    for (const auto& s : steps) points->push_back(std::make_shared<const Step>(s));
    ref.setDataProvider(points);
    // The clock moves before the chart is handed back, so callers can ask for its points straight
    // away. A test that sets new data later has to advance the clock itself.
    rig.advanceMs(50);
    return ref;
}

// Counts from 0. The cast gives null for a missing row or one of another type, and the label
// passed to require names the point concerned.
CustomProgressItemRenderer& point(FollowProgressChart& chart, std::size_t i) {
    return testsupport::require(dynamic_cast<CustomProgressItemRenderer*>(chart.chart()->rowForIndex(i)),
                                "point " + std::to_string(i));
}

// Any band but 1 gives the main level, so a level that merely shares the upper band, such as the
// challenge one, has to come through mainLevels.
int level(int band) { return band == 1 ? G::LEVEL_REINFORCEMENT : G::LEVEL_MAIN; }

}  // namespace

// ---- Placement: the formula of the bands and the line pieces, point by point ------------------------

struct PlacementCase {
    const char* name;
    std::vector<int> bands;  // of the trail's points; LevelId 1 for band 1, else 2
    std::vector<int> mainLevels;  // overrides of the main items' LevelId (0 = from the band)
};

class TrailPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Recomputes the expected geometry of each point from its own band and its neighbours' bands, then
// compares it with what the renderer placed. Positions are in the point's own coordinates, where x
// runs from 0 to 40.
TEST_P(TrailPlacement, IconsAndLinePiecesFollowTheBands) {
    ContentsRig rig;
    const auto& c = GetParam();
    std::vector<Step> steps;
    for (std::size_t i = 0; i < c.bands.size(); ++i) {
        // The size test comes first, so an empty or shorter mainLevels is never read past its end.
        // With bands {2, 2, 1} and levels {4, 3, 1}, the first point gets level 4 but is still
        // expected in band 2.
        int lvl = i < c.mainLevels.size() && c.mainLevels[i] ? c.mainLevels[i] : level(c.bands[i]);
        steps.push_back(step(item(G::TYPE_CORRECT, lvl)));
    }
    auto& chart = addChart(rig, steps);
    // Line pieces are stretched from the texture's own width, so the expected scale below is a
    // length divided by this.
    const double natural = rig.texture("apps/follow/screens/traco_default")->width();
    for (std::size_t i = 0; i < c.bands.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        auto& p = point(chart, i);
        const int band = c.bands[i];
        EXPECT_EQ(p.currentLevel(), band);
        // Stops the test on another width, because the centre at 20 and the right edge at 40 used
        // below hold for this width alone.
        ASSERT_DOUBLE_EQ(p.actualWidth(), 40);
        const double centreY = band == 2 ? 10 : 30;  // y 10 in the upper band, 30 in the lower
        auto* icon = p.iconDisplay();
        ASSERT_NE(icon, nullptr);
        EXPECT_NEAR(icon->x() + icon->width() / 2, 20, 1e-9);
        EXPECT_NEAR(icon->y() + icon->height() / 2, centreY, 1e-9);

        // endX is the edge the piece runs to, 0 for the left one and 40 for the right. An ASSERT
        // that fails in here leaves just the lambda, so the checks after the call still run.
        auto check = [&](platform::display::DisplayObject* line, int neighbourBand, double endX, bool present) {
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->visible(), present);
            // A hidden piece has no neighbour to aim at: its neighbourBand is a placeholder 0, so
            // its geometry is not compared.
            if (!present) return;
            // Both sides of a joint must give the same height. From band 2 towards band 1 it is 10
            // + 10 = 20, and from band 1 towards band 2 it is 30 - 10 = 20, so the two pieces
            // meet. Equal bands add nothing and the line stays level.
            const double endY = centreY + (band - neighbourBand) * 10.0;  // midway to the neighbour
            EXPECT_NEAR(line->x(), 20, 1e-9);
            EXPECT_NEAR(line->y(), centreY, 1e-9);
            // The angle is in radians. A right piece going from y 10 to 20 gives atan2(10, 20),
            // about 0.46, while a level left piece points backwards, at pi.
            EXPECT_NEAR(line->rotation(), std::atan2(endY - centreY, endX - 20), 1e-9);
            // The length is 20 for a level piece and about 22.36 for a sloping one; the added 0.5
            // is a share of the texture's width, so the piece reaches past the edge it aims at.
            EXPECT_NEAR(line->scaleX(), std::hypot(endX - 20, endY - centreY) / natural + 0.5, 1e-9);
        };
        // Written as i + 1 < size rather than with size - 1, which would wrap round for an empty
        // unsigned size.
        const bool hasPrev = i > 0, hasNext = i + 1 < c.bands.size();
        check(p.leftLineDisplay(), hasPrev ? c.bands[i - 1] : 0, 0, hasPrev);
        check(p.rightLineDisplay(), hasNext ? c.bands[i + 1] : 0, 40, hasNext);
    }
}

const PlacementCase kPlacementCases[] = {
    {"SinglePointHasNoPieces", {2}, {}},
    {"SameBandJoinsHorizontally", {2, 2, 2}, {}},
    {"BandChangesMeetAtTwentyOnTheBorder", {2, 1, 1, 2}, {}},
    {"ChallengeAndContentLevelsSitAbove", {2, 2, 1}, {4, 3, 1}},
};
// The case name becomes part of the test name, so it must be unique in the list and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Trail, TrailPlacement, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Icons ---------------------------------------------------------------------------------------------

struct IconCase {
    const char* name;
    int typeId, levelId, contentType;
    const char* texture;
};

class TrailIcon : public ::testing::TestWithParam<IconCase> {};

// A trail of one step is enough, since the icon depends on the main item. The textures themselves
// are compared, so a different picture of the same size still fails.
TEST_P(TrailIcon, MainItemChoosesTheTexture) {
    ContentsRig rig;
    const auto& c = GetParam();
    auto& chart = addChart(rig, {step(item(c.typeId, c.levelId, c.contentType))});
    auto* icon = dynamic_cast<platform::display::Image*>(point(chart, 0).iconDisplay());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->texture(), rig.texture(c.texture));
}

// For right and wrong answers the level decides: 4 takes the challenge picture, 1 and 2 the
// default one. For content items the content type decides instead, and the two states not yet
// answered share one picture.
const IconCase kIconCases[] = {
    {"RightMain", G::TYPE_CORRECT, 2, 0, "apps/follow/screens/acerto_default"},
    {"RightChallenge", G::TYPE_CORRECT, 4, 0, "apps/follow/screens/acerto_challenge"},
    {"WrongReinforcement", G::TYPE_WRONG, 1, 0, "apps/follow/screens/erro_default"},
    {"WrongChallenge", G::TYPE_WRONG, 4, 0, "apps/follow/screens/erro_challenge"},
    {"ContentAudio", G::TYPE_CONTENT, 3, 21, "apps/follow/screens/conteudo_audio"},
    {"ContentWebVideo", G::TYPE_CONTENT, 3, 27, "apps/follow/screens/conteudo_video"},
    {"ContentApp", G::TYPE_CONTENT, 3, 26, "apps/follow/screens/conteudo_interativo"},
    {"ContentOthersShowsLink", G::TYPE_CONTENT, 3, 24, "apps/follow/screens/conteudo_link"},
    {"Pending", G::TYPE_NEW, 2, 0, "apps/follow/screens/default"},
    {"NotDoneYet", G::TYPE_NOTDONEYET, 2, 0, "apps/follow/screens/default"},
};
INSTANTIATE_TEST_SUITE_P(Trail, TrailIcon, ::testing::ValuesIn(kIconCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Balloons ------------------------------------------------------------------------------------------

TEST(TrailBalloons, AlternateFromTheTopAndAnUndoneStepTakesItsTurn) {
    // Turns go top, bottom, top, bottom, top by position. The second step is not done, so it shows
    // nothing but still uses up the bottom turn; were it skipped, the third balloon would hang
    // below instead of standing on top.
    ContentsRig rig;
    auto& chart = addChart(rig, {
        step(item(G::TYPE_CORRECT, 2), item(G::TYPE_CONTENT, 3, 19, true)),  // top, green video
        step(item(G::TYPE_NEW, 2), item(G::TYPE_CONTENT, 3, 21)),            // its turn (bottom), nothing shown
        step(item(G::TYPE_WRONG, 2), item(G::TYPE_CONTENT, 3, 19)),          // top, red video
        step(item(G::TYPE_CORRECT, 1), item(G::TYPE_CONTENT, 3, 24)),        // bottom, red link
        step(item(G::TYPE_CORRECT, 2)),                                       // no content: none
    });
    // A null icon stands for a point without a balloon, for which the two flags are the whole
    // check.
    struct Expect { bool top, bottom; const char* icon; };
    const Expect expected[] = {{true, false, "menu/content/trilha/icon_video"},
                               {false, false, nullptr},
                               {true, false, "menu/content/trilha/icon_video_mandatory"},
                               {false, true, "menu/content/trilha/icon_link_mandatory"},
                               {false, false, nullptr}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        auto& p = point(chart, i);
        EXPECT_EQ(p.showTopContent, expected[i].top);
        EXPECT_EQ(p.showBottomContent, expected[i].bottom);
        if (!expected[i].icon) continue;
        auto* mark = dynamic_cast<platform::display::Image*>(expected[i].top ? p.topIconDisplay() : p.bottomIconDisplay());
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->visible());
        EXPECT_EQ(mark->texture(), rig.texture(expected[i].icon));
        auto* balloon = expected[i].top ? p.topBackgroundDisplay() : p.bottomBackgroundDisplay();
        auto* icon = p.iconDisplay();
        // The balloon stands on the icon's top (or hangs from its bottom), centred over it.
        EXPECT_NEAR(balloon->x() + balloon->width() / 2, icon->x() + icon->width() / 2, 1e-9);
        // With y growing downwards, a top balloon's lower edge must equal the icon's y, and a
        // bottom balloon's y must equal the icon's lower edge.
        EXPECT_NEAR(expected[i].top ? balloon->y() + balloon->height() : balloon->y(),
                    expected[i].top ? icon->y() : icon->y() + icon->height(), 1e-9);
    }
    EXPECT_TRUE(rig.snapshot("trail-balloons"));
}

// If the turn carried on from the first data, the single new point would show its balloon at the
// bottom, so the top flag proves the restart.
TEST(TrailBalloons, NewDataStartsAgainAtTheTopAndReusesThePointImages) {
    ContentsRig rig;
    auto& chart = addChart(rig, {step(item(G::TYPE_CORRECT, 2), item(G::TYPE_CONTENT, 3, 19))});
    auto* firstIcon = point(chart, 0).iconDisplay();
    // The vector is built from a count and a value, giving one step.
    chart.setDataProvider(std::make_shared<std::vector<FollowProgressChart::StepPtr>>(
        1, std::make_shared<const Step>(step(item(G::TYPE_WRONG, 1), item(G::TYPE_CONTENT, 3, 21, true)))));
    rig.advanceMs(50);
    // The point is fetched anew after the data change, and its icon is compared with the pointer
    // kept from before.
    auto& p = point(chart, 0);
    EXPECT_TRUE(p.showTopContent);
    EXPECT_EQ(p.iconDisplay(), firstIcon);  // the same image, re-textured
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(p.iconDisplay())->texture(),
              rig.texture("apps/follow/screens/erro_default"));
}

// Uses the same step that the strip tests expect a balloon for, so the difference comes from the
// attempt row setting. The line pieces take the grey texture here instead of the default one.
TEST(TrailBalloons, AttemptRowsShowNone) {
    ContentsRig rig;
    auto& chart = addChart(rig, {step(item(G::TYPE_CORRECT, 2), item(G::TYPE_CONTENT, 3, 19))}, true);
    EXPECT_FALSE(point(chart, 0).showTopContent);
    EXPECT_FALSE(point(chart, 0).showBottomContent);
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(point(chart, 0).leftLineDisplay())->texture(),
              rig.texture("apps/follow/screens/traco_cinza"));
}

// The strip's skin fixes its scrolling: sideways always, never up and down.
TEST(TrailSkin, ScrollPoliciesReachTheList) {
    ContentsRig rig;
    for (bool attemptRow : {false, true}) {
        SCOPED_TRACE(attemptRow ? "attempt row" : "bottom strip");
        // Each pass puts one more chart on the same stage; the policies are read from the chart
        // just added.
        auto& chart = addChart(rig, {step(item(G::TYPE_CORRECT, 2))}, attemptRow);
        EXPECT_EQ(chart.chart()->horizontalScrollPolicy, platform::controls::ScrollPolicy::On);
        EXPECT_EQ(chart.chart()->verticalScrollPolicy, platform::controls::ScrollPolicy::Off);
    }
}

// ---- Taps ----------------------------------------------------------------------------------------------

TEST(TrailTap, ContentPointAsksForThatContent) {
    ContentsRig rig;
    // The fields set below are given distinct values, so each check on the event's payload shows
    // which field it was filled from.
    auto attached = item(G::TYPE_CONTENT, G::LEVEL_CONTENT, 21, true);
    attached->Id = 4411;
    attached->ContentIdentifier = "MAT_N3_C7";
    attached->ContentName = "Áudio: metades";
    attached->Url = "media/metades.mp3";
    auto& chart = addChart(rig, {step(item(G::TYPE_CORRECT, 2)), step(item(G::TYPE_WRONG, 2), attached)});
    // Unlike the main item's level 2, so the level check further down can tell the two sources
    // apart.
    chart.contentLevel = 1;  // the module's school year

    // The point without content is tapped first, so the one event counted afterwards can come from
    // the second tap alone.
    rig.tapCentreOf(point(chart, 0));  // no content: nothing
    EXPECT_TRUE(rig.heard(MenuEvent::CONTENTSELECTED).empty());
    EXPECT_EQ(chart.chart()->selectedIndex(), -1);

    rig.tapCentreOf(point(chart, 1));
    auto heard = rig.heard(MenuEvent::CONTENTSELECTED);
    // Has to stop the test on a wrong count, as the first event is read next.
    ASSERT_EQ(heard.size(), 1u);
    // any_cast throws unless the payload is exactly this shared pointer type, so the event's
    // sender and its readers must agree on it.
    auto c = std::any_cast<std::shared_ptr<business::service::vo::navigation::ConteudoVO>>(heard[0].data);
    ASSERT_TRUE(c && c->Navigation && c->Navigation->ChildNode);
    EXPECT_EQ(c->Navigation->ChildNode->NodeId, 4411);
    EXPECT_EQ(c->Navigation->ChildNode->Code, "MAT_N3_C7");
    EXPECT_EQ(c->IdNivel(), 1) << "opened by the module's year, not by the item's band in the trail";
    EXPECT_EQ(c->MediaName, "Áudio: metades");
    EXPECT_EQ(c->ContentType, 21);
    EXPECT_EQ(c->MediaType, 21);
    EXPECT_EQ(c->URL, "media/metades.mp3");
    auto origin = std::get<control::event::TapOrigin>(heard[0].extra);
    EXPECT_EQ(origin.button.get(), &point(chart, 1));
    // This is not the point's place in the trail: the tapped point is number 1, yet the index
    // expected is 0.
    EXPECT_EQ(origin.index, 0);
    EXPECT_EQ(chart.chart()->selectedIndex(), -1);  // no point stays selected
}

// The step carries content, so a silent tap here is due to the attempt row and not to an empty
// point.
TEST(TrailTap, AttemptRowsOpenNothing) {
    ContentsRig rig;
    auto& chart = addChart(rig, {step(item(G::TYPE_WRONG, 2), item(G::TYPE_CONTENT, 3, 19))}, true);
    rig.tapCentreOf(point(chart, 0));
    EXPECT_TRUE(rig.heard(MenuEvent::CONTENTSELECTED).empty());
    EXPECT_EQ(chart.chart()->selectedIndex(), -1);
}
