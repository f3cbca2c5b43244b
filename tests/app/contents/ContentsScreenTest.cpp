/*
 * Drives the contents screen from the outside: showModule() feeds it a module the way the tests
 * need, taps go through the rig's stage, and the results are read from the widgets or from the
 * rig's bus log. The groups cover the whole screen, its content cards, the question board, the
 * bottom strip and the achievements area. Widgets pick up new data when the clock advances, so a
 * change is followed by advanceMs() before it is checked. Some state is static, such as the event
 * block flag and the busy panel, and the test that uses it puts the flag back.
 */
#include <gtest/gtest.h>

#include "AppResources.h"
#include "ContentsRig.h"
#include "app/brevio/controls/TrackScrollBar.h"
#include "app/control/event/MenuContentAchievementsEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/TapOrigin.h"
#include "app/model/Constants.h"
#include "app/view/AmbientJuggler.h"
#include "app/view/menus/MenuContent.h"
#include "app/view/popups/MenuContentAchievementsPopup.h"
#include "app/view/panels/BusyPanel.h"
#include "app/view/popups/PopupBox.h"
#include "platform/runtime/StackTrace.h"
#include "app/view/renderers/MenuContentItemRenderer.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Image.h"
#include "platform/ioc/Container.h"
#include "platform/display/Scale3Image.h"
#include "platform/render/Bitmap.h"
#include "TempDir.h"
#include "Require.h"

using namespace vindel;
using namespace vindel::contentstest;
using control::event::MenuEvent;
using view::menus::MenuContent;
using view::panels::MenuContentQuestionAreaPanel;
using view::renderers::MenuContentItemRenderer;
using Content = std::shared_ptr<business::service::vo::navigation::ConteudoVO>;

namespace {

// The screen as the mediator leaves it after showing a module: its four inputs written.
MenuContent& showModule(ContentsRig& rig, const std::shared_ptr<business::service::vo::navigation::ModuloVO>& m) {
    // The module is selected in the model before the board gets its item, because the board's
    // state also depends on module fields, such as NodeProficiency, that the item does not carry.
    // The screen belongs to the stage, so the returned reference holds only while it stays there.
    // Conteudos() is dereferenced and must not be null.
    rig.model->selectedModule(m);
    auto screen = std::make_unique<MenuContent>();
    screen->setSize(1024, 768);
    auto& s = rig.stage->addChild(std::move(screen));
    auto items = std::make_shared<platform::controls::Array>();
    for (const auto& c : *m->Conteudos()) items->push_back(std::any(c));
    s.setDataProvider(std::make_shared<platform::controls::ListCollection>(items));
    s.questionsPanel->model = rig.model;
    s.questionsPanel->setData(m->AvaliacaoConteudo);
    s.achievementPanel->setData(m);
    s.bottomPanel->setChartProvider(progress());
    rig.advanceMs(100);
    return s;
}

// The row must exist already, so call this after showModule() or a later advance. The index goes
// into the message to tell which card was missing.
MenuContentItemRenderer& card(MenuContent& screen, std::size_t i) {
    return testsupport::require(dynamic_cast<MenuContentItemRenderer*>(screen.menuList()->rowForIndex(i)),
                                "card " + std::to_string(i));
}

}  // namespace

// ---- The screen ----------------------------------------------------------------------------------------

TEST(ContentsScreen, ComposesItsFourPartsWhereTheLayoutPutsThem) {
    ContentsRig rig;
    auto& screen = showModule(rig, module());
    EXPECT_EQ(screen.order(), 5);
    EXPECT_DOUBLE_EQ(screen.paddingTop(), 135);
    EXPECT_DOUBLE_EQ(screen.paddingLeft(), 150);

    auto* list = screen.menuList();
    ASSERT_TRUE(list && screen.isListOnScreen());
    EXPECT_GT(screen.childIndex(*list), screen.childIndex(*screen.bottomPanel));  // above the strip
    // The list starts at 639, 564 on the 1024 x 768 stage. Its clip is 385 wide against a list
    // width of 375, so 10 units to the side of the list are still drawn.
    EXPECT_DOUBLE_EQ(list->x(), 1024 - 385);
    EXPECT_DOUBLE_EQ(list->y(), 768 - 204);
    EXPECT_DOUBLE_EQ(list->actualWidth(), 375);
    ASSERT_TRUE(list->clipRect());
    EXPECT_DOUBLE_EQ(list->clipRect()->width, 385);

    EXPECT_DOUBLE_EQ(screen.bottomPanel->y(), 768 - 333);
    EXPECT_DOUBLE_EQ(screen.bottomPanel->actualWidth(), 1024);
    EXPECT_DOUBLE_EQ(screen.questionsPanel->x(), 150);
    EXPECT_NEAR(screen.questionsPanel->y() + screen.questionsPanel->actualHeight() / 2, 384, 0.5);
    EXPECT_DOUBLE_EQ(screen.achievementPanel->x() + screen.achievementPanel->actualWidth(), 1024);
    EXPECT_DOUBLE_EQ(screen.achievementPanel->y(), 135);
    ASSERT_NE(screen.backgroundDisplay(), nullptr);
    EXPECT_FALSE(screen.backgroundDisplay()->visible());
    // The background waits just below the lower edge, hidden as well as off the stage.
    EXPECT_DOUBLE_EQ(screen.backgroundDisplay()->y(), 768);

    EXPECT_DOUBLE_EQ(card(screen, 0).actualWidth(), 295);
    EXPECT_TRUE(screen.bottomPanel->progressChart()->visible());
    EXPECT_TRUE(rig.snapshot("contents-screen"));
}

// Where each part lands on the 1024 x 768 screen. Parts placed relative to their own artwork are
// checked against that artwork's size, so the table holds whatever the art measures.
TEST(ContentsScreen, PlacesEachPartAtItsDesignPosition) {
    ContentsRig rig;
    auto& screen = showModule(rig, module());
    using platform::display::DisplayObject;
    // bounds(nullptr) gives stage coordinates whatever the nesting, so parts of different panels
    // can be compared in one table.
    auto box = [](const DisplayObject* o) { return o->bounds(nullptr); };
    auto corner = [&](const DisplayObject* o) { auto b = box(o); return platform::display::Point{b.x, b.y}; };
    auto centre = [&](const DisplayObject* o) {
        auto b = box(o);
        return platform::display::Point{b.x + b.width / 2, b.y + b.height / 2};
    };
    auto* strip = screen.bottomPanel;
    auto* board = screen.questionsPanel;
    auto* area = screen.achievementPanel;
    // These sizes are read from the laid-out parts, so they must be taken after showModule(). If
    // the board art is 400 high, for example, boardY is (768 - 400) / 2 = 184.
    const double groundH = strip->groundDisplay()->height();
    const double boardY = (768 - board->board()->height()) / 2;
    const double areaX = 1024 - area->actualWidth();
    const double areaCx = areaX + area->actualWidth() / 2;
    const auto* eval = board->questionBtn();
    const double signH = area->scoreBtn()->actualHeight();
    const double starH = box(area->star(2)).height;
    const double trophyH = box(area->trophy()).height;

    // The part's text is printed on failure, as the loop below checks all rows through the same
    // two lines. With the list at 639, 564 the first card is expected at 689, 584 and the second
    // at y 669, which is one card of 75 and a gap of 10 further down.
    struct Case {
        const char* part;
        platform::display::Point actual, expected;
    } cases[] = {
        {"bottom strip, top-left", corner(strip), {0, 768 - 333}},
        {"back sign, top-left", corner(strip->btnBack()), {20, 768 - 333}},
        {"ground, on the lower edge", corner(strip->groundDisplay()), {0, 768 - groundH}},
        {"separator, 385 before the right edge",
         corner(strip->separatorDisplay()), {1024 - 385, 768 - strip->separatorDisplay()->height()}},
        {"trail, centred on the ground", corner(strip->progressChart()), {20, 768 - groundH + 5}},
        {"contents list, lower right", corner(screen.menuList()), {1024 - 385, 768 - 204}},
        {"first card, padded and centred", corner(&card(screen, 0)), {1024 - 385 + 20 + 30, 768 - 204 + 20}},
        {"second card, one gap below", corner(&card(screen, 1)), {1024 - 385 + 20 + 30, 768 - 204 + 20 + 75 + 10}},
        {"question board, left padding, centred", corner(board), {150, boardY}},
        {"evaluation button, centre", centre(eval),
         {150 + eval->actualWidth() / 2, boardY + 10 + eval->actualHeight() / 2}},
        {"achievements area, top right", corner(area), {areaX, 135}},
        {"proficiency sign, centre", centre(area->scoreBtn()), {areaCx, 135 + 48 + 10 + signH / 2}},
        {"middle star, centre", centre(area->star(2)), {areaCx, 135 + 48 + 10 + starH / 2 + 13}},
        {"points, centre", centre(area->scoreValue()), {areaCx, 135 + 140}},
        {"trophy, centre", centre(area->trophy()), {areaCx, 135 + 160 + trophyH / 2}},
    };
    for (const auto& c : cases) {
        // Half a unit of tolerance absorbs the fractions that centring produces.
        EXPECT_NEAR(c.actual.x, c.expected.x, 0.5) << c.part;
        EXPECT_NEAR(c.actual.y, c.expected.y, 0.5) << c.part;
    }
}

TEST(ContentsScreen, NullCollectionTakesTheListOffAndAnEmptyOneLeavesItEmpty) {
    ContentsRig rig;
    auto& screen = showModule(rig, module());
    // An empty collection and a null one mean different things: the first keeps the list on the
    // screen without rows, the second takes the list off. The empty one is tried first, while the
    // list is still there to be kept.
    screen.setDataProvider(std::make_shared<platform::controls::ListCollection>(std::make_shared<platform::controls::Array>()));
    rig.advanceMs(50);
    EXPECT_TRUE(screen.isListOnScreen());
    EXPECT_EQ(screen.menuList()->rowForIndex(0), nullptr);
    screen.setDataProvider(nullptr);
    rig.advanceMs(50);
    EXPECT_FALSE(screen.isListOnScreen());
}

TEST(ContentsScreen, ScrollsOnlyVerticallyWithItsOwnDuration) {
    ContentsRig rig;
    auto& screen = showModule(rig, module());
    auto* list = screen.menuList();
    // Starting at 60 rather than 0 makes an unwanted move visible in either direction. The second
    // that follows is longer than the default duration of 0.75, so a scroll that had started would
    // have ended by the check.
    list->setVerticalScrollPosition(60);
    screen.setScrollIndex(3);
    screen.scrollToIndex(2);
    rig.advanceMs(1000);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 60);  // pages are horizontal: nothing moves
    EXPECT_DOUBLE_EQ(list->horizontalScrollPosition(), 0);

    screen.setScrollDuration(0);
    EXPECT_DOUBLE_EQ(screen.getScrollDuration(), 0);
    // The argument works out to 608.4, yet the list must land on 0. With the duration at 0 the
    // jump needs no animation, so 20 ms are enough.
    screen.scrollToPos(3 * 192.8 + 30);
    rig.advanceMs(20);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0);  // back at the top, whatever the position
    screen.scrollDurationToDefault();
    EXPECT_DOUBLE_EQ(screen.getScrollDuration(), 0.75);
}

TEST(ContentsScreen, ScrollBarIsTheScreensTrackAndThumbOnly) {
    ContentsRig rig;
    auto& screen = showModule(rig, module());
    auto* bar = dynamic_cast<brevio::controls::TrackScrollBar*>(screen.menuList()->verticalScrollBar());
    ASSERT_NE(bar, nullptr);
    // Two children, the thumb and the track, leave no room for step buttons. They must be the very
    // objects the screen holds, and the track has to fill the bar from top to bottom.
    ASSERT_EQ(bar->numChildren(), 2u);
    EXPECT_EQ(bar->thumb(), screen.thumbButton.get());
    EXPECT_EQ(bar->track(), screen.trackButton.get());
    EXPECT_EQ(bar->actualWidth(), 10);
    EXPECT_EQ(bar->track()->bounds(bar).y, 0);
    EXPECT_EQ(bar->track()->bounds(bar).height, bar->actualHeight());
}

TEST(ContentsScreen, DisposeLeavesNoSparklesRunning) {
    ContentsRig rig;
    auto& screen = showModule(rig, module());
    // module() has two stars, so the first star's sparkles are running and registered with the
    // juggler. The juggler belongs to the stage and outlives the screen; a sparkle left in it
    // after dispose() would go on being advanced.
    auto* sparkles = screen.achievementPanel->sparkles(1);
    ASSERT_NE(sparkles, nullptr);
    EXPECT_TRUE(sparkles->isEmitting());
    auto& ambient = view::AmbientJuggler::forStage(*rig.stage);
    EXPECT_TRUE(ambient.contains(sparkles));
    screen.dispose();
    EXPECT_FALSE(ambient.contains(sparkles));
}

// The bird's loop and the sparkles are what moves on a still contents screen: they change the
// picture on the ambient clock's steps, not on every frame.
TEST(ContentsScreen, ItsBirdAndSparklesChangeThePictureOnlyOnTheAmbientClocksSteps) {
    ContentsRig rig;
    auto& screen = showModule(rig, module());
    ASSERT_TRUE(screen.achievementPanel->sparkles(1)->isEmitting());
    // The stage is advanced directly, not through the loop, to get frames of exactly 1/60 s.
    // Thirty of them are half a second of settling.
    for (int i = 0; i < 30; ++i) rig.stage->advanceTime(1.0 / 60);  // settle whatever came in with the screen
    int changedFrames = 0;
    for (int i = 0; i < 60; ++i) {
        // The revision counter is shared by all display objects, so comparing it around one frame
        // tells whether anything changed at all. A frame with several changes counts once. Sixty
        // frames make one second, hence the expected total is the ambient clock's steps per
        // second.
        const auto before = platform::display::DisplayObject::revision();
        rig.stage->advanceTime(1.0 / 60);
        if (platform::display::DisplayObject::revision() != before) ++changedFrames;
    }
    EXPECT_EQ(changedFrames, static_cast<int>(view::AmbientJuggler::kStepsPerSecond));
}

// ---- Content cards -------------------------------------------------------------------------------------

TEST(ContentCard, TapAsksForItsContentFromTheHitButton) {
    ContentsRig rig;
    auto m = module();
    auto& screen = showModule(rig, m);
    auto& video = card(screen, 0);
    rig.tapCentreOf(video);
    auto heard = rig.heard(MenuEvent::CONTENTSELECTED);
    ASSERT_EQ(heard.size(), 1u);
    // The event must carry the same object as the module's list, not an equal copy. any_cast needs
    // the exact type, so the Content alias has to match what the card sends.
    EXPECT_EQ(std::any_cast<Content>(heard[0].data), (*m->Conteudos())[0]);
    auto origin = std::get<control::event::TapOrigin>(heard[0].extra);
    EXPECT_EQ(origin.button.get(), video.hitButton());
    // A card sends its button without a point; the question board, in contrast, sends both.
    EXPECT_FALSE(origin.point.has_value());
}

TEST(ContentCard, JoiningTheContainersRootGivesTheCardItsBus) {
    ContentsRig rig;
    platform::ioc::Container container;
    container.addBean(rig.model);
    // The root is attached and the container started before the screen is added, so that the
    // card's arrival on the stage is something the container can notice. If the screen came first,
    // the cards would already have joined.
    container.attachRoot(*rig.stage, platform::display::DisplayEvents::ADDED, platform::display::DisplayEvents::REMOVED);
    container.start();
    std::vector<Content> onBus;
    auto watch = container.dispatcher().on(MenuEvent::CONTENTSELECTED, [&](platform::events::Event& e) {
        onBus.push_back(std::any_cast<Content>(e.data));
    });
    auto m = module();
    auto& screen = showModule(rig, m);
    auto& video = card(screen, 0);
    EXPECT_EQ(video.dispatcher, &container.dispatcher());
    rig.tapCentreOf(video);
    EXPECT_EQ(onBus, std::vector<Content>{(*m->Conteudos())[0]});
    EXPECT_TRUE(rig.heard(MenuEvent::CONTENTSELECTED).empty()) << "the app-wide bus is only the fallback";
}

TEST(ContentCard, BlockedContentShowsNoBackgroundAndIgnoresTaps) {
    ContentsRig rig;
    auto& screen = showModule(rig, module());
    // Index 2 is the one card module() creates as blocked. It keeps its icon and icon background,
    // so the missing background is what marks it, and card 0 confirms that an open card does show
    // one.
    auto& game = card(screen, 2);
    EXPECT_FALSE(game.backgroundDisplay()->visible());
    EXPECT_TRUE(game.iconBackground()->visible());
    ASSERT_NE(game.icon(), nullptr);
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(game.icon())->texture(), rig.texture("menu/content/icon_game"));
    rig.tapCentreOf(game);
    EXPECT_TRUE(rig.heard(MenuEvent::CONTENTSELECTED).empty());
    EXPECT_TRUE(card(screen, 0).backgroundDisplay()->visible());
}

TEST(ContentCard, IconFollowsTheTypeAndOtherTypesHaveNone) {
    ContentsRig rig;
    auto& screen = showModule(rig, module());
    auto& c = card(screen, 0);
    // The card starts with a type 19 video and has an icon, so the null checks below prove that
    // the icon was removed and not merely never created. Type 27 then brings the video icon back
    // on the same card.
    ASSERT_NE(c.icon(), nullptr);
    for (int type : {24, 29, 99}) {
        c.setData(std::any(content(type, "Outro")));
        rig.advanceMs(20);
        EXPECT_EQ(c.icon(), nullptr) << type;
    }
    c.setData(std::any(content(27, "Vídeo")));
    rig.advanceMs(20);
    ASSERT_NE(c.icon(), nullptr);
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(c.icon())->texture(), rig.texture("menu/content/icon_video"));
}

TEST(ContentCard, DataOfTheWrongKindIsATypeError) {
    ContentsRig rig;
    auto& screen = showModule(rig, module());
    auto& c = card(screen, 0);
    // setData() accepts the wrong type; the error comes when the data is committed. validate() is
    // called by hand so that the exception reaches this try block instead of surfacing while the
    // loop advances.
    c.setData(std::any(std::string("not a content")));
    try {
        c.validate();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "[MenuContentItemRenderer.commitData] - data deve ser do tipo 'ConteudoVO'!");
        // The same exception must also be a TracedError; if it is not, the reference cast throws
        // and the test fails.
        EXPECT_EQ(dynamic_cast<const platform::runtime::TracedError&>(e).errorId(), 40);
    }
}

// ---- Question board ------------------------------------------------------------------------------------

struct BoardCase {
    // One row holds the inputs, from type to mustOpen, followed by what the board must show for
    // them. The name ends up in both the test's name and the snapshot's file name, so it has to be
    // unique and made of letters and digits.
    const char* name;
    int type;
    bool blocked;
    int proficiency;
    bool mustOpen;
    int boardType;
    const char* texture;
    const char* labelKey;  // nullptr: "undefined"
    bool questionShown, challengeShown;
};

class QuestionBoard : public ::testing::TestWithParam<BoardCase> {};

TEST_P(QuestionBoard, ShowsTheBoardOfItsEvaluationState) {
    ContentsRig rig;
    const auto& c = GetParam();
    auto m = module(c.type);
    // The module is changed before showModule(), since the board works out its state when it
    // receives the item.
    m->AvaliacaoConteudo->Blocked = c.blocked;
    m->NodeProficiency = c.proficiency;
    m->DeveAbrirAvaliacao = c.mustOpen;
    auto& screen = showModule(rig, m);
    auto* board = screen.questionsPanel;
    EXPECT_EQ(board->boardType(), c.boardType);
    EXPECT_EQ(board->board()->texture(), rig.texture(c.texture));
    EXPECT_DOUBLE_EQ(board->actualWidth(), rig.texture(c.texture)->width());
    EXPECT_EQ(board->questionBtn()->visible(), c.questionShown);
    EXPECT_EQ(board->challengeBtn()->visible(), c.challengeShown);
    const std::string label = c.labelKey ? apptest::sharedLocale().getString("locale", c.labelKey) : "undefined";
    EXPECT_EQ(board->questionBtn()->label(), label);
    // The PerfectReset board, type -2, sets its button 15 below the top; the others use 10, the
    // same offset that the tap origin of the button includes.
    EXPECT_DOUBLE_EQ(board->currentTopPadding(), c.boardType == -2 ? 15 : 10);
    EXPECT_TRUE(rig.snapshot(std::string("board-") + c.name));
    // Reads back the snapshot just written, so it has to come after it. Boards with a hidden
    // button have no word to look at, and the -2 board is left out.
    if (c.questionShown && c.boardType != -2) {
        // The word's shadow is a soft one: its full brown, a second copy of the word, shows nowhere.
        auto shot = platform::render::Bitmap::loadPng(testsupport::testOutputDir("contents") /
                                                      (std::string("board-") + c.name + ".png"));
        ASSERT_TRUE(shot);
        const auto b = board->questionBtn()->bounds(nullptr);
        int hard = 0;
        for (int y = int(b.y); y < int(b.bottom()); ++y)
            for (int x = int(b.x); x < int(b.right()); ++x) {
                // The shift drops the lowest byte and leaves red, green and blue: 0x6B3A12FF
                // becomes 0x6B3A12. A pixel counts when all three channels are less than 10 away
                // from that brown, which a blended shadow does not reach.
                const std::uint32_t p = shot->pixel(x, y) >> 8;
                if (std::abs(int(p >> 16) - 0x6B) < 10 && std::abs(int((p >> 8) & 0xff) - 0x3A) < 10 &&
                    std::abs(int(p & 0xff) - 0x12) < 10)
                    ++hard;
            }
        EXPECT_EQ(hard, 0) << "the label's shadow is drawn as a second, solid word";
    }
}

// Neighbouring rows differ in what decides the state. With type 30, proficiency 4 gives the -2
// board and its challenge button, while 2 keeps board 30. With type 29, mustOpen turns the label
// from continue to begin. Blocked has both buttons hidden, and a type outside these two keeps its
// own number as board type with the label "undefined".
const BoardCase kBoardCases[] = {
    {"Blocked", 29, true, 0, false, -3, "menu/content/placa_01_disabled", "menu_content_continue_evaluation", false, false},
    {"PerfectReset", 30, false, 4, false, -2, "menu/content/placa_02", "menu_content_reset_evaluation", true, true},
    {"Reset", 30, false, 2, true, 30, "menu/content/placa_01", "menu_content_reset_evaluation", true, false},
    {"Begin", 29, false, 0, true, 29, "menu/content/placa_01", "menu_content_begin_evaluation", true, false},
    {"Continue", 29, false, 1, false, 29, "menu/content/placa_01", "menu_content_continue_evaluation", true, false},
    {"OtherType", 22, false, 1, false, 22, "menu/content/placa_01", nullptr, true, false},
};
INSTANTIATE_TEST_SUITE_P(States, QuestionBoard, ::testing::ValuesIn(kBoardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuestionBoardTap, StartsTheEvaluationWithThePreparedOpeningFromTheButtonCentre) {
    ContentsRig rig;
    auto m = module(29);
    auto& screen = showModule(rig, m);
    auto* board = screen.questionsPanel;
    rig.tapCentreOf(*board->questionBtn());
    auto heard = rig.heard(MenuEvent::CONTENT_EVALUATION_START);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(rig.heard(MenuEvent::CONTENTSELECTED).empty());  // the mediator sends the prepared one
    // The tap sends one event whose extra holds a second, ready-made CONTENTSELECTED. That inner
    // event must not have been dispatched yet, which the empty log entry above confirms; otherwise
    // the content would be opened twice.
    auto prepared = std::get<std::shared_ptr<MenuEvent>>(heard[0].extra);
    ASSERT_TRUE(prepared);
    EXPECT_EQ(prepared->type(), MenuEvent::CONTENTSELECTED);
    EXPECT_EQ(std::any_cast<Content>(prepared->data), m->AvaliacaoConteudo);
    auto origin = std::get<control::event::TapOrigin>(prepared->extra);
    // The button field names the board, so the point is in the board's coordinates: half the
    // button's width across, and 10 of top padding plus half its height down.
    EXPECT_EQ(origin.button.get(), board);
    ASSERT_TRUE(origin.point);
    auto* b = board->questionBtn();
    EXPECT_DOUBLE_EQ(origin.point->x, b->actualWidth() / 2);
    EXPECT_DOUBLE_EQ(origin.point->y, 10 + b->actualHeight() / 2);

}

// The screen is kept from one module to the next: a module without an evaluation item must not
// inherit the board, the label or the item of the module shown before it.
TEST(QuestionBoardTap, AModuleWithoutAnEvaluationEmptiesTheBoardAndStartsNothing) {
    ContentsRig rig;
    auto a = module(29);
    a->DeveAbrirAvaliacao = true;
    auto& screen = showModule(rig, a);
    auto* board = screen.questionsPanel;
    ASSERT_TRUE(board->questionBtn()->visible());
    // Recorded while the button is visible, because the later tap must hit the same spot after it
    // has been hidden.
    const auto buttonAt = board->questionBtn()->bounds(nullptr);

    auto b = module(29);
    b->AvaliacaoConteudo = nullptr;
    // Model first, then the board, as in showModule(): setting the data while the model still held
    // the old module would mix the two.
    rig.model->selectedModule(b);
    board->setData(b->AvaliacaoConteudo);
    rig.advanceMs(50);
    EXPECT_EQ(board->data(), nullptr);
    EXPECT_EQ(board->boardType(), MenuContentQuestionAreaPanel::TYPE_BLOCK_EVALUATION);
    EXPECT_EQ(board->board()->texture(), rig.texture("menu/content/placa_01_disabled"));
    EXPECT_FALSE(board->questionBtn()->visible());
    EXPECT_FALSE(board->challengeBtn()->visible());
    EXPECT_EQ(board->questionBtn()->label(), "");
    EXPECT_TRUE(rig.snapshot("board-NoEvaluation"));

    // Clearing the log ties the check below to this one tap.
    rig.log.clear();
    rig.tap({buttonAt.x + buttonAt.width / 2, buttonAt.y + buttonAt.height / 2});
    EXPECT_TRUE(rig.heard(MenuEvent::CONTENT_EVALUATION_START).empty()) << "A's item was sent under B";

    // Back to a module with an item: the board comes back with its button.
    rig.model->selectedModule(a);
    board->setData(a->AvaliacaoConteudo);
    rig.advanceMs(50);
    EXPECT_TRUE(board->questionBtn()->visible());
    EXPECT_EQ(board->questionBtn()->label(), apptest::sharedLocale().getString("locale", "menu_content_begin_evaluation"));
}

TEST(QuestionBoardTap, ChallengeButtonSendsNothing) {
    ContentsRig rig;
    auto m = module(30);
    // Type 30 with proficiency 4 is the state in which the challenge button is visible, so the tap
    // has something to land on. An empty log means that none of the event types the rig listens
    // for was sent.
    m->NodeProficiency = 4;
    auto& screen = showModule(rig, m);
    rig.tapCentreOf(*screen.questionsPanel->challengeBtn());
    EXPECT_TRUE(rig.log.empty());
}

// ---- Bottom strip --------------------------------------------------------------------------------------

TEST(BottomStrip, BackSignReturnsAndTheTrailHidesWithoutColumns) {
    ContentsRig rig;
    auto& screen = showModule(rig, module());
    auto* strip = screen.bottomPanel;
    rig.tapCentreOf(*strip->btnBack());
    EXPECT_EQ(rig.heard(MenuEvent::BACKTOMENUMODULES).size(), 1u);

    // Null means no new data, while a provider without columns means an empty trail. Null goes
    // first, while the trail is visible, or keeping it could not be told from hiding it.
    strip->setChartProvider(nullptr);  // keeps the trail as it was
    rig.advanceMs(20);
    EXPECT_TRUE(strip->progressChart()->visible());
    strip->setChartProvider(std::make_shared<business::service::vo::evaluation::NextResultDataVO>());
    rig.advanceMs(20);
    EXPECT_FALSE(strip->progressChart()->visible());
    // The separator is placed from the right edge, so it stays at 639 when the trail goes.
    EXPECT_DOUBLE_EQ(strip->separatorDisplay()->x(), 1024 - 385);
}

// ---- Achievements area ---------------------------------------------------------------------------------

TEST(AchievementsArea, ShowsBirdStarsPointsTrophyAndSign) {
    ContentsRig rig;
    auto m = module();
    auto& screen = showModule(rig, m);
    auto* area = screen.achievementPanel;
    // These values come from module(): bird kind 7 is padded to three digits, and two of the stars
    // are won. The trophy art and the sign are compared by texture, so a wrong skin fails even
    // when something is shown.
    EXPECT_EQ(area->birdSkinName(), "007");
    ASSERT_NE(area->bird(), nullptr);
    EXPECT_TRUE(area->bird()->visible());
    EXPECT_FALSE(area->egg()->visible());
    EXPECT_TRUE(area->star(2)->visible());
    EXPECT_TRUE(area->star(2)->visible());
    EXPECT_FALSE(area->star(3)->visible());
    EXPECT_TRUE(area->sparkles(2)->isEmitting());
    EXPECT_FALSE(area->sparkles(3)->isEmitting());
    EXPECT_EQ(area->scoreValue()->text(), "1.234");
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(area->trophy())->texture(), rig.texture("apps/achievement/trofeu"));
    EXPECT_FALSE(area->medal()->visible());
    // The number in the skin's name is not the proficiency itself: a proficiency of 1 selects
    // proficiencia_3, whereas 4 selects proficiencia_4 and also brings the medal.
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(area->scoreBtn()->currentSkin())->texture(),
              rig.texture("menu/content/proficiencia_3"));

    // The module is changed in place and passed again as the same pointer. A setter that skipped
    // unchanged pointers would leave the old bird, trophy and sign on the screen.
    m->LastEvaluationProficiency = 4;
    m->ConquistaDesbloqueada = false;
    m->TrofeuLiberado = false;
    area->setData(m);  // the same module refreshes too
    rig.advanceMs(50);
    EXPECT_TRUE(area->medal()->visible());
    EXPECT_TRUE(area->egg()->visible());
    EXPECT_FALSE(area->bird()->visible());
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(area->trophy())->texture(), rig.texture("menu/content/trofeu_slot"));
    EXPECT_EQ(dynamic_cast<platform::display::Image*>(area->scoreBtn()->currentSkin())->texture(),
              rig.texture("menu/content/proficiencia_4"));
    EXPECT_TRUE(rig.snapshot("achievements-area-egg-medal"));
}

TEST(AchievementsArea, SkinNamesAndPoints) {
    using Area = view::panels::MenuContentAchievementsAreaPanel;
    // Numbers are padded with zeros to three digits, and one that already has three stays as it
    // is.
    EXPECT_EQ(Area::birdSkinNameFor(7), "007");
    EXPECT_EQ(Area::birdSkinNameFor(42), "042");
    EXPECT_EQ(Area::birdSkinNameFor(123), "123");
    EXPECT_EQ(Area::formatPoints(1234), "1.234");
    // A dot separates groups of three digits counted from the right, so 1234567 gets two dots and
    // 12 gets none.
    EXPECT_EQ(Area::formatPoints(1234567), "1.234.567");
    EXPECT_EQ(Area::formatPoints(12), "12");
}

TEST(AchievementsArea, BirdTapShowsTheAchievementAndEggTapOnlyAHint) {
    ContentsRig rig;
    auto m = module();
    auto& screen = showModule(rig, m);
    auto* area = screen.achievementPanel;
    rig.tapCentreOf(*area->achievementBtn());
    auto heard = rig.heard(MenuEvent::SHOW_ACHIEVEMENT);
    ASSERT_EQ(heard.size(), 1u);
    // The data is stored as a plain DisplayObject pointer. any_cast does not convert between
    // pointer types, so a receiver asking for the button's own class would fail.
    EXPECT_EQ(std::any_cast<platform::display::DisplayObject*>(heard[0].data), area->achievementBtn());

    m->ConquistaDesbloqueada = false;
    area->setData(m);
    rig.advanceMs(20);
    const auto popupsBefore = platform::controls::PopUpManager::forStage(*rig.stage).popUpCount();
    rig.tapCentreOf(*area->achievementBtn());
    // The log was not cleared, so a total of one is still the bird's event and the egg has added
    // none. The popup count is compared with its value just before the tap, which leaves out
    // popups opened earlier.
    EXPECT_EQ(rig.heard(MenuEvent::SHOW_ACHIEVEMENT).size(), 1u);
    EXPECT_EQ(platform::controls::PopUpManager::forStage(*rig.stage).popUpCount(), popupsBefore + 1);  // the hint
}

TEST(AchievementsArea, SignTapAsksForTheAttemptsAndOpensThePopupWithTheAnswer) {
    ContentsRig rig;
    // The flag outlives a test, so it is cleared at the start and again at the end. Otherwise the
    // check that the tap sets it could pass on a leftover value.
    model::Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    auto& screen = showModule(rig, module());
    auto& popups = platform::controls::PopUpManager::forStage(*rig.stage);
    rig.tapCentreOf(*screen.achievementPanel->scoreBtn());
    auto heard = rig.heard(control::event::MenuContentAchievementsEvent::ID);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(model::Constants::ADD_ACTIVATE_EVENT_BLOCKED);
    ASSERT_NE(view::panels::MenuContentAchievementsAreaPanel::busyPanel(), nullptr);
    EXPECT_TRUE(view::panels::MenuContentAchievementsAreaPanel::busyPanel()->active());

    auto answer = std::make_shared<business::service::vo::report::MenuContentAchievementsResponseVO>();
    answer->setEvaluations(std::vector{attempt(1.4255e12, 1, 120), attempt(1.4256e12, 3, 40)});
    // The test plays the service's part: the request event carries the responder, and calling it
    // with two attempts continues the flow that the tap began. Until then the busy panel stays
    // active.
    heard[0].responder->callResult(answer);
    rig.advanceMs(2000);  // the overlay's closing animation, then the popup's opening
    view::popups::MenuContentAchievementsPopup* popup = nullptr;
    // The popup is built by the panel, so the test has no reference to it and looks through the
    // popup layer for a box whose panel has the right class. Other children of the layer fail the
    // cast and are passed over.
    for (std::size_t i = 0; i < popups.layer().numChildren(); ++i)
        if (auto* box = dynamic_cast<view::popups::PopupBox*>(popups.layer().childAt(i)))
            popup = dynamic_cast<view::popups::MenuContentAchievementsPopup*>(box->panel());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->provider()->size(), 2u);
    EXPECT_EQ(view::panels::MenuContentAchievementsAreaPanel::busyPanel(), nullptr);  // gone with its animation
    model::Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
}
