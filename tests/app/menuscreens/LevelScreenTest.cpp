/*
 * Checks the level screen, a horizontal pager of cards that shrink with their distance from the
 * middle, and the crowns, birds and alerts of the cards themselves. The first group tests the
 * height curve alone, the next the paging and taps of a whole screen, and the last single cards
 * and the callout. Helpers build level and axis records, wrap them in a list and show the screen
 * on a rig. Layout and state changes need the rig's clock to advance before they can be read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScreensRig.h"
#include "app/business/service/vo/navigation/DisciplinaSerieEixoVO.h"
#include "app/error/VDLError.h"
#include "app/model/Constants.h"
#include "app/theme/resources/T.h"
#include "app/view/menus/MenuLevel.h"
#include "app/view/menus/MenuLevelLayout.h"
#include "app/view/panels/MenuLevelCallout.h"
#include "app/view/renderers/MenuLevelItemRenderer.h"
#include "platform/controls/ListCollection.h"

using namespace vindel;
using screenstest::nav::DisciplinaSerieEixoVO;
using screenstest::nav::DisciplinaSerieVO;
using view::menus::MenuLevel;
using view::menus::MenuLevelLayout;
using view::renderers::MenuLevelItemRenderer;

namespace {

// Each item is stored as a shared_ptr to exactly T. std::any_cast matches the exact type only, so
// storing a pointer to a base or other type would make a reader's cast fail.
template <typename T>
std::shared_ptr<platform::controls::ListCollection> itemsOf(const std::vector<std::shared_ptr<T>>& records) {
    auto a = std::make_shared<platform::controls::Array>();
    for (const auto& r : records) a->push_back(std::any(r));
    return std::make_shared<platform::controls::ListCollection>(a);
}

std::shared_ptr<DisciplinaSerieEixoVO> axis(const std::string& name) {
    auto a = std::make_shared<DisciplinaSerieEixoVO>();
    a->Navigation = std::make_shared<screenstest::nav::NavigationVO>();
    a->Navigation->ChildNode = std::make_shared<screenstest::nav::NodeVO>();
    a->Navigation->ChildNode->Name = name;
    return a;
}

// A level carries its name in Description, whereas axis() above fills Name. Swapping the two would
// leave the card without its text.
std::shared_ptr<DisciplinaSerieVO> level(const std::string& name, std::vector<std::shared_ptr<DisciplinaSerieEixoVO>> axes) {
    auto l = std::make_shared<DisciplinaSerieVO>();
    l->Navigation = std::make_shared<screenstest::nav::NavigationVO>();
    l->Navigation->ChildNode = std::make_shared<screenstest::nav::NodeVO>();
    l->Navigation->ChildNode->Description = name;
    l->setChildren(std::move(axes));
    return l;
}

struct LevelScreen {
    MenuLevel* screen = nullptr;
    // The row is looked up afresh on each call, and the result is null if there is no such row or
    // it is of another type.
    MenuLevelItemRenderer* card(std::size_t i) const {
        return dynamic_cast<MenuLevelItemRenderer*>(screen->menuList()->rowForIndex(i));
    }
};

// Only the width varies between tests, as the card width derives from it; the height is fixed at
// 768.
LevelScreen show(screenstest::ScreensRig& rig, const std::vector<std::shared_ptr<DisciplinaSerieVO>>& levels,
                 double width = 1024) {
    LevelScreen s;
    s.screen = &rig.stage->addChild(std::make_unique<MenuLevel>());
    s.screen->setSize(width, 768);
    s.screen->setDataProvider(itemsOf(levels));
    rig.advanceMs(50);
    return s;
}

}  // namespace

// ---- The curve ----------------------------------------------------------------------------------

struct CurveCase { const char* name; double distance; double fraction; };
// Each case pairs a distance from the middle, in pixels, with the fraction of the full height
// expected there.
class LevelCurve : public ::testing::TestWithParam<CurveCase> {};

// The expected values follow 0.5 to the power distance / 200. At 150 that is 0.5 ^ 0.75 = 0.5946,
// and at 400 it would be 0.25. The tolerance fits values given to four decimals.
TEST_P(LevelCurve, HeightFallsByHalfEveryCurveFactor) {
    MenuLevelLayout curve;
    EXPECT_NEAR(curve.heightFactor(GetParam().distance), GetParam().fraction, 5e-5);
}

// 341 is the card width on a 1024 wide screen, so the last two cases are the next card and the one
// after it. 150 is the farthest distance at which a card is still active.
INSTANTIATE_TEST_SUITE_P(WorkedValues, LevelCurve,
                         ::testing::Values(CurveCase{"middle", 0, 1}, CurveCase{"lastActive", 150, 0.5946},
                                           CurveCase{"oneFactor", 200, 0.5}, CurveCase{"neighbour", 341, 0.3067},
                                           CurveCase{"secondNeighbour", 682, 0.0941}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelScreen, CardsAreOneThirdWideWithTheRemainderAsSidePaddings) {
    struct Case { double width; double card; double side; };
    // The card is a third of the width rounded down, and what is left is split between the sides.
    // For 1280 that is 426, three cards take 1278, and the remaining 2 px give 1 on each side;
    // 1023 divides exactly and leaves none.
    for (const Case& c : {Case{1024, 341, 0.5}, Case{1023, 341, 0}, Case{1280, 426, 1}}) {
        screenstest::ScreensRig rig;
        auto s = show(rig, screenstest::fixtureLevels("MAT"), c.width);
        EXPECT_DOUBLE_EQ(s.screen->cardWidth(), c.card) << c.width;
        EXPECT_DOUBLE_EQ(s.screen->paddingLeft(), c.side) << c.width;
        EXPECT_DOUBLE_EQ(s.screen->paddingRight(), c.side) << c.width;
        ASSERT_NE(s.card(0), nullptr);
        EXPECT_DOUBLE_EQ(s.card(0)->actualWidth(), c.card);
    }
}

TEST(LevelScreen, AtRestThePageCardIsActiveAndFullHeightItsNeighboursShrunk) {
    screenstest::ScreensRig rig;
    auto levels = screenstest::fixtureLevels("MAT");
    ASSERT_EQ(levels.size(), 3u);
    auto s = show(rig, levels);
    // Unlike scrollToIndex(), used further down, this is expected to have arrived within 50 ms.
    s.screen->setScrollIndex(1);
    rig.advanceMs(50);
    const double full = s.screen->menu()->actualHeight();
    ASSERT_GT(full, 0);
    struct Row { std::size_t index; int state; double fraction; };
    // State 1 is the active card and 2 an inactive one. With card 1 in the middle, its neighbours
    // are one card width of 341 px away on either side, which the curve turns into 0.3067.
    for (const Row& r : {Row{0, 2, 0.3067}, Row{1, 1, 1.0}, Row{2, 2, 0.3067}}) {
        auto* card = s.card(r.index);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->currentState(), r.state) << "card " << r.index;
        EXPECT_NEAR(card->actualHeight() / full, r.fraction, 5e-4) << "card " << r.index;
        // Shrunk cards keep their vertical middle: what a card loses in height is taken equally
        // from above and below.
        EXPECT_NEAR(card->y() + card->actualHeight() / 2, full / 2, 1e-6) << "centred, card " << r.index;
    }
    EXPECT_TRUE(rig.snapshot("level-screen-page1"));
}

TEST(LevelScreen, ACardTurnsActiveExactlyAtTheStateDistance) {
    screenstest::ScreensRig rig;
    auto s = show(rig, screenstest::fixtureLevels("MAT"));
    auto* list = s.screen->menuList();
    const double W = s.screen->cardWidth();
    // Card i stands in the middle when the scroll position is i * W. With W = 341, position 191
    // leaves card 1 at 150 px and it is active; position 190 below leaves it at 151 and it is not.
    // The limit itself belongs to the active side.
    list->setHorizontalScrollPosition(W - 150);  // card 1 exactly 150 away
    rig.advanceMs(20);
    EXPECT_EQ(s.card(1)->currentState(), MenuLevelItemRenderer::STATE_ACTIVE);
    list->setHorizontalScrollPosition(W - 151);
    rig.advanceMs(20);
    EXPECT_EQ(s.card(1)->currentState(), MenuLevelItemRenderer::STATE_DEACTIVE);
}

TEST(LevelScreen, PagesSettleAfterScrollsAndThrows) {
    screenstest::ScreensRig rig;
    auto s = show(rig, screenstest::fixtureLevels("MAT"));
    auto* list = s.screen->menuList();
    const double W = s.screen->cardWidth();
    // The scroll is animated: after 250 ms it must still be short of 2 * 341 = 682, and after 550
    // ms it must stand exactly there.
    s.screen->scrollToIndex(2);
    rig.advanceMs(250);
    EXPECT_LT(list->horizontalScrollPosition(), 2 * W) << "still on its way after 0.25 s";
    rig.advanceMs(300);
    EXPECT_DOUBLE_EQ(list->horizontalScrollPosition(), 2 * W);
    EXPECT_EQ(list->horizontalPageIndex(), 2);
    EXPECT_EQ(s.card(2)->currentState(), MenuLevelItemRenderer::STATE_ACTIVE);

    // A drag of 0.6 card to the right, begun on the left neighbour (outside the list's own slot),
    // settles one page back.
    rig.drag({200, 400}, {200 + 0.6 * W, 400});
    // Dragging right by 0.6 * 341, about 205 px, moves the position back from 682 to about 477.
    // That is 1.4 pages, so the nearest page is 1, at 341.
    rig.advanceMs(300);
    EXPECT_DOUBLE_EQ(list->horizontalScrollPosition(), W);
    EXPECT_EQ(s.card(1)->currentState(), MenuLevelItemRenderer::STATE_ACTIVE);
}

TEST(LevelScreen, OnlyTheActiveCardsOpenCrownsReportTheAxisAndLevel) {
    screenstest::ScreensRig rig;
    auto levels = screenstest::fixtureLevels("MAT");
    auto s = show(rig, levels);
    s.screen->setScrollIndex(1);
    rig.advanceMs(50);
    auto* active = s.card(1);
    ASSERT_NE(active, nullptr);
    ASSERT_NE(active->dispatcher, nullptr) << "the container injects the bus";
    rig.tapCentreOf(*active->crown(1));
    ASSERT_EQ(rig.heard.size(), 1u);
    EXPECT_EQ(rig.heard[0].type(), control::event::MenuEvent::LEVELSELECTED);
    const auto axes = levels[1]->DisciplinaSerieEixos();
    // The axis travels as the event's data and its level as the extra. Both are compared by
    // pointer, and crown 1 must match the second axis of that same level.
    EXPECT_EQ(std::any_cast<std::shared_ptr<DisciplinaSerieEixoVO>>(rig.heard[0].data), (*axes)[1]);
    EXPECT_EQ(std::get<std::shared_ptr<DisciplinaSerieVO>>(rig.heard[0].extra), levels[1]);

    rig.heard.clear();
    // The crown is validated first so that a pending change is applied before its enabled flag is
    // read.
    s.card(0)->crown(0)->validate();
    EXPECT_FALSE(s.card(0)->crown(0)->isEnabled());
    rig.tapCentreOf(*s.card(0)->crown(0));
    EXPECT_TRUE(rig.heard.empty()) << "an inactive card's crown is blurred and deaf";
}

// ---- Level cards ----------------------------------------------------------------------------------

TEST(LevelCard, CrownsFollowLockAndMarkInTheActiveCard) {
    screenstest::ScreensRig rig;
    // The four axes cover the combinations that matter: open, locked, locked but marked, and two
    // marks at once. Four is also the largest number of axes a card accepts.
    auto plain = axis("Leitura");
    auto lockedUnmarked = axis("Escrita");
    lockedUnmarked->Blocked = true;
    // The mixed case shows that icon names are matched in lower case, and the length of the name
    // makes it wrap.
    auto lockedMarked = axis("ESTRUTURA do texto");
    lockedMarked->Blocked = true;
    lockedMarked->IndicatedNode = true;
    auto notifiedAndRemedial = axis("Unknown axis");
    notifiedAndRemedial->NotifiedNode = true;
    notifiedAndRemedial->RemedialdNode = true;
    auto lvl = level("2º ano", {plain, lockedUnmarked, lockedMarked, notifiedAndRemedial});
    lvl->NodeScore = 1234;
    auto s = show(rig, {lvl});
    auto* card = s.card(0);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->currentState(), MenuLevelItemRenderer::STATE_ACTIVE) << "a single level stands in the middle";
    auto tex = [&](const std::string& name) { return rig.theme->assets->texture(name); };
    auto crownTexture = [&](int k) {
        auto* img = dynamic_cast<platform::display::Image*>(card->crown(k)->currentSkin());
        return img ? img->texture() : nullptr;
    };
    struct Row { int k; std::string texture; bool raises; bool bird; };
    // A lock only counts without a mark: crown 1 is the single one that is drawn off and ignores
    // taps, while crown 2 is locked as well but stays on. The bird follows the marks alone, so the
    // open crown 0 has none.
    for (const Row& r : {Row{0, theme::resources::T::MENU_TREE_COPA, true, false},
                         Row{1, theme::resources::T::MENU_TREE_COPA_OFF, false, false},
                         Row{2, theme::resources::T::MENU_TREE_COPA, true, true},
                         Row{3, theme::resources::T::MENU_TREE_COPA, true, true}}) {
        EXPECT_EQ(crownTexture(r.k), tex(r.texture)) << "crown " << r.k;
        EXPECT_EQ(card->crownRaisesTap(r.k), r.raises) << "crown " << r.k;
        EXPECT_EQ(card->crownBird(r.k)->visible(), r.bird) << "crown " << r.k;
    }
    EXPECT_EQ(card->crownBird(3)->texture(), tex(theme::resources::T::MENU_PASSARINHO2)) << "notified wins over reinforcement";
    EXPECT_EQ(card->crownBird(2)->texture(), tex(theme::resources::T::MENU_PASSARINHO1));
    // Icons by lower-case name; an unknown name gets the black square.
    auto* icon0 = dynamic_cast<platform::display::Image*>(card->axisIcon(0));
    ASSERT_NE(icon0, nullptr);
    EXPECT_EQ(icon0->texture(), tex(theme::resources::T::MENU_TREE_ICON6));
    auto* icon2 = dynamic_cast<platform::display::Image*>(card->axisIcon(2));
    ASSERT_NE(icon2, nullptr);
    EXPECT_EQ(icon2->texture(), tex(theme::resources::T::MENU_TREE_ICON3));
    // The fallback square is not an Image, so a failed cast is the expected outcome here.
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(card->axisIcon(3)), nullptr);
    EXPECT_EQ(card->pointsLabel()->text(), "1234");
    // The points and their title are styled, so they draw, one under the other.
    const auto title = card->pointsTitleLabel()->bounds(nullptr), points = card->pointsLabel()->bounds(nullptr);
    EXPECT_EQ(card->pointsTitleLabel()->text(), "Pontos");
    EXPECT_GT(title.height, 0);
    EXPECT_GT(points.height, 0);
    // One pixel of overlap is allowed; anything more would mean that the points are drawn over
    // their title.
    EXPECT_LE(title.bottom(), points.y + 1) << "the points cover their title";
    EXPECT_EQ(card->trunk()->texture(), tex(theme::resources::T::MENU_TREE_CAULE));
    EXPECT_DOUBLE_EQ(card->nameSign()->width(), MenuLevelItemRenderer::NAMESING_ACTIVATE_WIDTH);
    // An axis's icon stands above its name, and a long name wraps inside its crown.
    for (int k : {0, 2}) {
        // Crown 0 has a one-word name and crown 2 a name of three words, so both the plain and the
        // wrapped case are measured.
        auto* label = card->crown(k)->labelRenderer();
        ASSERT_NE(label, nullptr);
        const auto name = label->bounds(nullptr), icon = card->axisIcon(k)->bounds(nullptr),
                   crown = card->crown(k)->bounds(nullptr);
        EXPECT_LE(icon.bottom(), name.y + 1) << "the icon of crown " << k << " covers its name";
        EXPECT_TRUE(name.x >= crown.x && name.right() <= crown.right()) << "the name of crown " << k << " leaves it";
    }
    EXPECT_TRUE(rig.snapshot("level-card-marks"));

    // The order of the taps matters, because heard is not cleared between them: it must be empty
    // after crown 1 and hold exactly one event after crown 2.
    rig.tapCentreOf(*card->crown(1));
    EXPECT_TRUE(rig.heard.empty()) << "a locked, unmarked axis opens nothing";
    rig.tapCentreOf(*card->crown(2));
    EXPECT_EQ(rig.heard.size(), 1u) << "a locked but marked axis opens its skills";
}

TEST(LevelCard, InactiveMarkedCardShowsTheBubbleWithTheLevelsOwnBird) {
    screenstest::ScreensRig rig;
    auto marked = axis("Leitura");
    marked->IndicatedNode = true;
    auto second = level("4º ano", {marked, axis("Escrita")});
    // The level has a different mark from its axis. The bubble must show the bird for the level's
    // own mark, so taking the axis's mark by mistake would give another texture.
    second->RemedialdNode = true;
    auto s = show(rig, {level("3º ano", {axis("Leitura")}), second});
    // The screen opens on card 0, which leaves card 1 inactive without any scrolling.
    auto* card = s.card(1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->currentState(), MenuLevelItemRenderer::STATE_DEACTIVE);
    ASSERT_NE(card->bubble(), nullptr);
    EXPECT_TRUE(card->bubble()->visible());
    // The bird is the bubble's second child, so this index depends on the order in which the card
    // fills the bubble.
    auto* bird = dynamic_cast<platform::display::Image*>(card->bubble()->childAt(1));
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->texture(), rig.theme->assets->texture(theme::resources::T::MENU_PASSARINHO3));
    EXPECT_EQ(card->trunk()->texture(), rig.theme->assets->texture(theme::resources::T::MENU_TREE_CAULE_BLUR2));
    EXPECT_DOUBLE_EQ(card->nameSign()->width(), MenuLevelItemRenderer::NAMESING_DEACTIVATE_WIDTH);

    // Once the card is active the bubble goes and the marked axis shows its bird on its own crown
    // instead.
    s.screen->setScrollIndex(1);
    rig.advanceMs(50);
    EXPECT_FALSE(card->bubble()->visible());
    EXPECT_TRUE(card->crownBird(0)->visible());
}

TEST(LevelCard, BadAxisCountsRaiseOneAlertPerOpenAlert) {
    screenstest::ScreensRig rig;
    auto five = level("5 eixos", {axis("a"), axis("b"), axis("c"), axis("d"), axis("e")});
    auto none = level("sem eixos", {});
    // The errors are copied out of the catch block because the handler inside has to be called
    // later, when the alert is closed. The copies keep only the VDLError part, which includes the
    // handler.
    std::vector<control::error::VDLError> alerts;
    auto& a = rig.stage->addChild(std::make_unique<MenuLevelItemRenderer>());
    a.setData(std::any(five));
    try {
        a.validate();
    } catch (const control::error::ItemRendererError& e) {
        alerts.push_back(e);
    }
    // This also proves that validate() threw, as the try block above does not fail by itself when
    // nothing is raised.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].errorID, 50);
    EXPECT_NE(alerts[0].message.find("[MenuLevelItemRenderer.commitData] [MenuLevelItemRenderer.commitData] - Árvore deve possuir entre 1-4 eixos e não 5 eixos!"),
              std::string::npos);
    EXPECT_TRUE(a.data().has_value() == false) << "the card drops its item";

    // A level without axes is just as invalid, but the open alert is remembered across cards, so
    // this second card stays silent instead of throwing.
    auto& b = rig.stage->addChild(std::make_unique<MenuLevelItemRenderer>());
    b.setData(std::any(none));
    EXPECT_NO_THROW(b.validate()) << "the first alert is still open";

    alerts[0].callbackHandler();  // the user closes the alert
    auto& c = rig.stage->addChild(std::make_unique<MenuLevelItemRenderer>());
    c.setData(std::any(none));
    try {
        c.validate();
        ADD_FAILURE() << "closing the alert lets the next failure through";
    } catch (const control::error::ItemRendererError& e) {
        // Closing this alert too clears the shared state; left open, it would silence axis-count
        // errors in whatever runs next in the same process.
        e.callbackHandler();
    }
    // An item of the wrong type is reported as a separate error with its own ID, and it is caught
    // through the base type.
    auto& wrong = rig.stage->addChild(std::make_unique<MenuLevelItemRenderer>());
    wrong.setData(std::any(std::string("not a level")));
    try {
        wrong.validate();
        ADD_FAILURE() << "a wrong item kind is a type error";
    } catch (const control::error::VDLError& e) {
        EXPECT_EQ(e.errorID, 40);
    }
}

TEST(LevelCallout, SkinnedRowIsFourIconsWideWithCountsUnderTheirIcons) {
    screenstest::ScreensRig rig;
    // The first argument is the score and the other four are counts. They are drawn in reverse, so
    // the last argument, 4, stands under the first icon and the 1 under the last.
    auto& callout = rig.stage->addChild(std::make_unique<view::panels::MenuLevelCallout>(900, 1, 2, 3, 4));
    callout.setPosition(300, 200);
    rig.advanceMs(20);
    for (int i = 0; i < 4; ++i) {
        auto* icon = callout.icon(i);
        ASSERT_NE(icon, nullptr);
        // The icons stand 65 px apart, at 0, 65, 130 and 195, and each count is centred 32.5 px
        // into its icon whatever the width of its text.
        EXPECT_DOUBLE_EQ(icon->x(), i * 65.0);
        auto* count = callout.countLabel(i);
        EXPECT_NEAR(count->x() + count->actualWidth() / 2, icon->x() + 32.5, 1e-6);
        EXPECT_DOUBLE_EQ(count->y(), icon->y() + icon->height());
    }
    EXPECT_EQ(callout.countLabel(0)->text(), "4") << "not finished first";
    EXPECT_EQ(callout.countLabel(3)->text(), "1") << "good last";
    EXPECT_EQ(callout.scoreLabel()->text(), "900");
    // Four icons of 65 px need at least 260 px; the callout may be wider but must not cut the row.
    EXPECT_GE(callout.actualWidth(), 4 * 65.0);
    EXPECT_TRUE(rig.snapshot("level-callout"));
}
