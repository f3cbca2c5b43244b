/*
 * Exercises the skill menu from its row arithmetic up to the assembled screen, without a window.
 * Most tests put real renderers on a SkinnedStage, feed them view objects built by moduleOf, run
 * some frames so that layout settles, and then read positions, textures and visibility back from
 * the display tree. Taps are synthetic touches sent to the stage, so they go through its own hit
 * testing. Card states and chart heights are table driven, with one named test per row. Expected
 * positions are literal pixel numbers for a 1024 by 768 stage, so a change to the skin's metrics
 * has to be repeated here.
 */
#include <gtest/gtest.h>

#include "AppResources.h"
#include "TempDir.h"
#include "app/brevio/controls/TrackScrollBar.h"
#include "app/brevio/controls/text/CustomBitmapFontTextRenderer.h"
#include "app/business/service/vo/navigation/HabilidadeVO.h"
#include "app/control/event/MenuEvent.h"
#include "platform/display/TouchEvent.h"
#include "app/theme/Theme.h"
#include "app/theme/menus/MenuInteractionPanelTheme.h"
#include "app/theme/menus/MenusTheme.h"
#include "app/theme/panels/NavigationBarTheme.h"
#include "app/theme/resources/EmbeddedResources.h"
#include "app/view/menus/MenuInteractionPanel.h"
#include "app/view/menus/MenuSkill.h"
#include "app/view/panels/MenuSkillCallout.h"
#include "app/view/renderers/MenuSkillHeaderItemRenderer.h"
#include "app/view/renderers/MenuSkillListItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

using namespace vindel;
using business::service::vo::navigation::HabilidadeVO;
using business::service::vo::navigation::ModuloVO;
using business::service::vo::navigation::NavigationVO;
using view::renderers::MenuSkillItemRenderer;

namespace {

// A themed headless stage with the menu skins over the generated assets.
struct SkinnedStage {
    // Keep this order: assets and locale go into the theme before initialize(), and each menu skin
    // has its theme pointer, and its assets directory where one is set, before postConstruct().
    // Tests add their controls only after this constructor has finished, so the skins are already
    // in place by then.
    SkinnedStage() : stage(std::make_shared<platform::display::Stage>(1024, 768, 0x9FD3F0)) {
        theme = std::make_unique<theme::Theme>(*stage);
        theme->assets = &apptest::sharedAssets();
        theme->locale = &apptest::sharedLocale();
        theme->initialize();
        menus.theme = bar.theme = breadcrumb.theme = theme.get();
        breadcrumb.assetsDir = theme::resources::EmbeddedResources::assetsDir(apptest::appDir());
        menus.assetsDir = breadcrumb.assetsDir;
        menus.postConstruct();
        bar.postConstruct();
        breadcrumb.postConstruct();
    }
    // Members are destroyed in reverse order, so the skins and the theme go before the stage.
    // Disposing the children here makes sure no control outlives the theme that skinned it.
    ~SkinnedStage() { stage->removeChildren(platform::display::Dispose::Yes); }
    // Steps the stage clock by n sixtieths of a second, one step at a time; frames(15) is a
    // quarter of a second of animation.
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage->advanceTime(1.0 / 60);
    }
    // The renderer is made at the first snapshot and then reused, at the same size as the stage.
    // The result is false when no headless renderer could be created or the stage could not write
    // the picture, so a test that expects true fails in both cases.
    bool snapshot(const std::string& name) {
        if (!renderer) renderer = platform::render::Renderer::createHeadless(1024, 768);
        return renderer && stage->snapshot(*renderer, testsupport::testOutputDir("skillscreen") / (name + ".png"));
    }
    // Declared first so that it is destroyed last, after the theme that was built on it.
    std::shared_ptr<platform::display::Stage> stage;
    std::unique_ptr<theme::Theme> theme;
    theme::menus::MenusTheme menus;
    theme::menus::MenuInteractionPanelTheme bar;
    theme::panels::NavigationBarTheme breadcrumb;
    std::unique_ptr<platform::render::Renderer> renderer;
};

// An aggregate filled by position, so the order of the fields is part of each test table; a new
// field belongs at the end. For example {"b", true, false, false, false, false, 0, 0, false, 0,
// 13} is a blocked module with indicationType 13 and nothing else set.
struct ModuleShape {
    const char* name;
    bool blocked = false, indicated = false, notified = false, reinforcement = false, advanced = false;
    int proficiency = 0, stars = 0;
    bool trophy = false;
    int score = 0, indicationType = 0;
};

// Name and id live on the child node of the navigation object, so both levels are allocated here.
// Callers that leave out the id get modules that all have id 1, which is enough where a test
// doesn't tell them apart by id.
std::shared_ptr<ModuloVO> moduleOf(const ModuleShape& s, int id = 1) {
    auto m = std::make_shared<ModuloVO>();
    m->Navigation = std::make_shared<NavigationVO>();
    m->Navigation->ChildNode = std::make_shared<business::service::vo::navigation::NodeVO>();
    m->Navigation->ChildNode->Name = s.name;
    m->Navigation->ChildNode->NodeId = id;
    m->Blocked = s.blocked;
    m->IndicatedNode = s.indicated;
    m->NotifiedNode = s.notified;
    m->RemedialdNode = s.reinforcement;
    m->IsAdvancedModule = s.advanced;
    m->NodeProficiency = s.proficiency;
    m->Stars = s.stars;
    m->Trophy = s.trophy;
    m->NodeScore = s.score;
    m->IndicationType = s.indicationType;
    return m;
}

}  // namespace

// ---- Row rule ---------------------------------------------------------------------------------------

TEST(SkillRows, CardsPerRowFollowTheOverlapRule) {
    // The pairs straddle each threshold: a first card fits from 294, a second from 590, a third
    // from 864, and one pixel less loses it. At 293 the answer is 0, so callers of itemsPerLine
    // must expect a row that holds no card. 868 is the list width of the real screen, 1024 less
    // two margins of 78.
    struct Case { double listWidth; int n; };
    // list width = w + 20 (right padding)
    for (auto c : {Case{868, 3}, Case{850, 2}, Case{864, 3}, Case{863, 2}, Case{294, 1}, Case{589, 1}, Case{590, 2},
                   Case{293, 0}})
        EXPECT_EQ(view::menus::MenuSkill::itemsPerLine(c.listWidth), c.n) << c.listWidth;
}

// At width 868 three cards fit, so seven modules split into rows of 3, 3 and 1. A skill without
// modules still gets its group, with no rows, so its header can be shown. Each row travels as a
// std::any holding a ModuleRow; any other type makes the any_cast throw.
TEST(SkillRows, SevenModulesInRowsOfThreeAndASkillWithoutModules) {
    auto full = std::make_shared<HabilidadeVO>();
    for (int i = 0; i < 7; ++i) full->Children.push_back(moduleOf({"m"}, i));
    auto empty = std::make_shared<HabilidadeVO>();
    auto groups = view::menus::MenuSkill::formatGroups({full, empty}, 868);
    ASSERT_EQ(groups->size(), 2u);
    ASSERT_EQ((*groups)[0].items.size(), 3u);
    EXPECT_EQ(std::any_cast<view::menus::ModuleRow>((*groups)[0].items[2]).size(), 1u);
    EXPECT_TRUE((*groups)[1].items.empty());
}

// ---- Module cards by state ------------------------------------------------------------------------

struct CardCase {
    const char* name;
    ModuleShape module;
    // Expected currentStateCode(). In the table the locked cards are negative, -1 plain and -2
    // advanced. Open plain cards repeat their proficiency, so 4 is a perfect one; 5 is the
    // notified card, 6 the advanced one and 7 the advanced one that is also indicated.
    int state;
    // bottomLine stands for both the visibility of the stars and the enabled state of the
    // proficiency hit area, which have to change together.
    bool lock, bottomLine, bird;
    int starStates[3];  // 0 grey, 1 white, 2 unlocked
    // Index into trophyNames, with the same meaning of 0, 1 and 2 as the stars.
    int trophyState;
};

class SkillCards : public ::testing::TestWithParam<CardCase> {};

// validate() is called directly instead of running a frame, so the card is laid out from its data
// alone and no time passes.
TEST_P(SkillCards, ShowTheirStateSkinMarksAndBottomLine) {
    const auto& c = GetParam();
    SkinnedStage s;
    auto& card = s.stage->addChild(std::make_unique<MenuSkillItemRenderer>());
    card.isFirstItem = true;
    card.setData(std::any(moduleOf(c.module)));
    card.validate();
    EXPECT_EQ(card.currentStateCode(), c.state);
    EXPECT_EQ(card.lockImage()->visible(), c.lock);
    EXPECT_EQ(card.starAt(0)->visible(), c.bottomLine);
    EXPECT_EQ(card.proficiencyHitArea()->isEnabled(), c.bottomLine);
    // A marked card may show its bird either as the background's icon or through the background's
    // selected state; either one counts, and an unmarked card must have neither.
    EXPECT_EQ(card.background()->currentIcon() != nullptr || card.background()->isSelected(), c.bird);
    const char* starNames[3] = {"menu/module/star_gray", "menu/module/star_white", "menu/module/star_unlocked"};
    const char* trophyNames[3] = {"menu/module/trophy_grey", "menu/module/trophy_white", "menu/module/trophy_unlocked"};
    // Textures are compared by identity with those the theme's assets return for the expected
    // names, so a lookalike picture under another name would fail.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(card.starAt(i)->texture(), s.theme->assets->texture(starNames[c.starStates[i]])) << "star " << i;
    EXPECT_EQ(card.trophyImage()->texture(), s.theme->assets->texture(trophyNames[c.trophyState]));
    // The size is the same in all the states, locked ones included, which lets rows be laid out
    // without looking at the state of their cards.
    EXPECT_EQ(card.width(), 296);
    EXPECT_EQ(card.height(), 147);
}

// The rows pin down which flag wins. A notification overrides the block: that card is blocked with
// proficiency 2, yet has state 5, no lock, and both line and bird. Advanced and notified cards use
// white stars and trophy where plain ones use grey. Stars are unlocked from the left, so 2 stars
// give {2, 2, 0}. Proficiency 0 on an open card leaves the bottom line out.
const CardCase kCards[] = {
    {"LockedPlain", {"Frações", true}, -1, true, false, false, {0, 0, 0}, 0},
    {"LockedAdvanced", {"Avançado", true, false, false, false, true}, -2, true, false, false, {1, 1, 1}, 1},
    {"LockedButNotifiedShowsMarked", {"Notificado", true, false, true, false, false, 2}, 5, false, true, true, {1, 1, 1}, 1},
    {"AdvancedRegular", {"Desafio", false, false, false, false, true, 2}, 6, false, true, false, {1, 1, 1}, 1},
    {"TwoStarsNoTrophy", {"Soma", false, false, false, false, false, 1, 2}, 1, false, true, false, {2, 2, 0}, 0},
    {"PerfectWithTrophy", {"Perfeito", false, false, false, false, false, 4, 3, true, 900}, 4, false, true, false, {2, 2, 2}, 2},
    {"NeverDoneHasNoBottomLine", {"Novo"}, 0, false, false, false, {0, 0, 0}, 0},
    {"MarkedAdvanced", {"Indicado", false, true, false, false, true, 3}, 7, false, true, true, {1, 1, 1}, 1},
};
// The case name becomes the suffix of the test name, so GoogleTest needs it to be unique in the
// table and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(States, SkillCards, ::testing::ValuesIn(kCards),
                         [](const auto& info) { return std::string(info.param.name); });

// Both cards are blocked and differ only in the indication type, 0 against 13, so the single event
// received can only come from that difference.
TEST(SkillCardTaps, BlockedModuleOpensOnlyWithAnIndicationType) {
    SkinnedStage s;
    platform::events::EventDispatcher bus;
    std::vector<std::shared_ptr<ModuloVO>> opened;
    auto sub = bus.on(control::event::MenuEvent::MODULESELECTED, [&](platform::events::Event& e) {
        // The event carries the shared pointer itself, which lets the test check below that the
        // very same module object arrives.
        opened.push_back(std::any_cast<std::shared_ptr<ModuloVO>>(e.data));
    });
    auto& locked = s.stage->addChild(std::make_unique<MenuSkillItemRenderer>());
    auto& homework = s.stage->addChild(std::make_unique<MenuSkillItemRenderer>());
    locked.dispatcher = homework.dispatcher = &bus;
    locked.setData(std::any(moduleOf({"a", true})));
    auto hw = moduleOf({"b", true, false, false, false, false, 0, 0, false, 0, 13});
    homework.setData(std::any(hw));
    // Cards are 147 high, so an offset of 200 keeps the two from overlapping and each tap reaches
    // just one of them.
    homework.setY(200);
    s.frames(1);
    for (auto* card : {&locked, &homework}) {
        auto b = card->background()->bounds(nullptr);
        // 30 below the top of the card's background keeps the tap well above the bottom line,
        // which is centred at 125 and answers a press with a callout instead of opening the
        // module.
        platform::display::Point p{b.x + b.width / 2, b.y + 30};
        s.stage->processTouch(0, platform::display::TouchPhase::Began, p);
        s.stage->processTouch(0, platform::display::TouchPhase::Ended, p);
    }
    // Asserted before the element is read, since indexing an empty vector would be undefined.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], hw);
}

// The callout of a card's bottom line holds only information: the press that closes it reaches what
// it lands on (a button of the menu, another card's line); a press on its own line only closes it.
TEST(SkillCardTaps, ThePressThatClosesTheCalloutReachesItsTarget) {
    SkinnedStage s;
    platform::events::EventDispatcher bus;
    auto& first = s.stage->addChild(std::make_unique<MenuSkillItemRenderer>());
    auto& second = s.stage->addChild(std::make_unique<MenuSkillItemRenderer>());
    first.dispatcher = second.dispatcher = &bus;
    // Proficiency above 0 is needed here: a plain card at 0 has no bottom line and its hit area is
    // disabled, so there would be nothing to tap. The ids 7 and 8 tell the callouts apart later.
    first.setData(std::any(moduleOf({"Metades", false, false, false, false, false, 2, 1, false, 100}, 7)));
    second.setData(std::any(moduleOf({"Terços", false, false, false, false, false, 1, 0, false, 50}, 8)));
    first.setPosition(40, 100);
    second.setPosition(40, 500);
    auto& logout = s.stage->addChild(std::make_unique<platform::controls::Button>());
    // The quad gives the button its size to hit. It covers 940 to 1000 across and 20 to 80 down,
    // so the tap at 970, 50 lands in its centre.
    logout.setDefaultSkin(std::make_unique<platform::display::Quad>(60, 60, 0xffffff));
    logout.setPosition(940, 20);
    int loggedOut = 0;
    auto sub = logout.on(platform::controls::ControlEvents::TRIGGERED, [&](platform::events::Event&) { ++loggedOut; });
    s.frames(1);
    auto& popups = platform::controls::PopUpManager::forStage(*s.stage);
    // The frame after the touch lets the popup that was opened or closed settle before the next
    // tap computes its position.
    auto tap = [&](platform::display::Point p) {
        s.stage->processTouch(0, platform::display::TouchPhase::Began, p);
        s.stage->processTouch(0, platform::display::TouchPhase::Ended, p);
        s.frames(1);
    };
    // Measures at each call in stage coordinates, which is what processTouch takes.
    auto lineOf = [](MenuSkillItemRenderer& card) {
        auto b = card.proficiencyHitArea()->bounds(nullptr);
        return platform::display::Point{b.x + b.width / 2, b.y + b.height / 2};
    };
    // The popup layer holds the Callout frame and the skill panel is its content, hence the two
    // casts. The first Callout found decides the result: null means that no callout is open, or
    // that the first one holds something else.
    auto calloutOf = [&]() -> view::panels::MenuSkillCallout* {
        for (std::size_t i = 0; i < popups.layer().numChildren(); ++i)
            if (auto* c = dynamic_cast<platform::controls::Callout*>(popups.layer().childAt(i)))
                return dynamic_cast<view::panels::MenuSkillCallout*>(c->content());
        return nullptr;
    };

    tap(lineOf(first));
    ASSERT_TRUE(calloutOf());
    EXPECT_EQ(calloutOf()->module()->Id(), 7);
    // One press does two things: the button triggers and the callout goes away. Checking only one
    // of them would miss a callout that swallows the press, or one that stays open.
    tap({970, 50});
    EXPECT_EQ(loggedOut, 1) << "the press on the logout button only closed the callout";
    EXPECT_FALSE(calloutOf());

    // The second tap is made while the callout of the first card is still open. Ending with id 8
    // and a count of 1 shows that the old one was closed and the new one opened by the same press.
    tap(lineOf(first));
    tap(lineOf(second));
    ASSERT_TRUE(calloutOf());
    EXPECT_EQ(calloutOf()->module()->Id(), 8) << "another card's line opens its own callout at once";
    EXPECT_EQ(popups.popUpCount(), 1u);

    // The exception to passing the press on: if the card also handled it here, the callout would
    // close and reopen at once, and the count would stay at 1.
    tap(lineOf(second));
    EXPECT_EQ(popups.popUpCount(), 0u) << "its own line closes it";
    tap(lineOf(second));
    EXPECT_TRUE(calloutOf()) << "and opens it again at the next press";
}

TEST(SkillCardLayout, NameScoreAndBottomLineDoNotOverlap) {
    SkinnedStage s;
    auto& card = s.stage->addChild(std::make_unique<MenuSkillItemRenderer>());
    card.setData(std::any(moduleOf({"Adição sem reagrupamento", false, false, false, false, false, 2, 1, false, 1200})));
    s.frames(1);
    auto* name = card.background()->labelRenderer();
    ASSERT_TRUE(name);
    // Bounds relative to nullptr are in stage coordinates, so parts nested at different depths can
    // be compared directly. They are read after a frame, when the layout is done.
    const auto label = name->bounds(nullptr);
    const auto box = card.bounds(nullptr);
    EXPECT_GE(label.y, box.y) << "the name stays on the card";
    // 147 is the card height and 22 the distance of the line's centre from the bottom, which gives
    // y = 125. The card stands at the stage's origin, so card and stage coordinates agree.
    const double line = 147 - 22;
    // Listed from left to right. The neighbour check below depends on this order.
    platform::display::DisplayObject* bottom[] = {card.starAt(0), card.starAt(1), card.starAt(2), card.trophyImage(),
                                                  card.proficiencyImage(), card.scoreLbl()};
    for (auto* o : bottom) {
        const auto b = o->bounds(nullptr);
        EXPECT_NEAR(b.y + b.height / 2, line, 1) << "centred on the bottom line";
        EXPECT_LE(label.y + label.height, b.y) << "the name stands above the bottom line";
    }
    // Compares each part with its right neighbour, five pairs for six parts; i + 1 in the
    // condition keeps the last index in range.
    for (std::size_t i = 0; i + 1 < std::size(bottom); ++i)
        EXPECT_LE(bottom[i]->bounds(nullptr).right(), bottom[i + 1]->bounds(nullptr).x) << "left to right, apart: " << i;
    // The score is aligned by its right edge, at 266, so longer numbers grow to the left towards
    // the proficiency image.
    EXPECT_NEAR(card.scoreLbl()->bounds(nullptr).right(), 296 - 30, 1);
}

// The bird of a marked card at a row's start stands past the list's left edge; the list shows it whole.
TEST(SkillScreen, TheBirdOfARowsFirstCardShowsWhole) {
    SkinnedStage s;
    auto skill = std::make_shared<HabilidadeVO>();
    skill->Navigation = std::make_shared<NavigationVO>();
    skill->Navigation->ChildNode = std::make_shared<business::service::vo::navigation::NodeVO>();
    skill->Navigation->ChildNode->Description = "H01 - Reconhecer frações em figuras";
    // The indicated module goes first so that its card opens the row, the one place where the bird
    // reaches past the list's edge.
    skill->Children.push_back(moduleOf({"Metades", false, true, false, false, false, 1, 3, true, 1200}, 1));
    skill->Children.push_back(moduleOf({"Terços"}, 2));
    auto& screen = s.stage->addChild(std::make_unique<view::menus::MenuSkill>());
    screen.setSize(1024, 768);
    s.frames(1);
    // The width of 868 allows three cards, so both modules share one row and the second card has
    // no bird of its own in the way.
    screen.setFormatedProvider(view::menus::MenuSkill::formatGroups({skill}, 1024 - 78 * 2));
    s.frames(3);

    std::vector<MenuSkillItemRenderer*> cards;
    // Walks the tree depth first in child order, which puts the first row's first card at the
    // front. Cards that are not visible are left out, and the walk also goes into the cards
    // themselves. It is a std::function because the lambda has to call itself by name.
    std::function<void(platform::display::DisplayObject&)> find = [&](platform::display::DisplayObject& o) {
        if (auto* c = dynamic_cast<MenuSkillItemRenderer*>(&o); c && c->visible()) cards.push_back(c);
        if (auto* box = dynamic_cast<platform::display::DisplayObjectContainer*>(&o))
            for (std::size_t i = 0; i < box->numChildren(); ++i) find(*box->childAt(i));
    };
    find(screen);
    ASSERT_FALSE(cards.empty());
    auto* bird = cards.front()->background()->currentIcon();
    ASSERT_NE(bird, nullptr) << "the indicated module's card has its bird";
    const auto b = bird->bounds(nullptr);
    const auto card = cards.front()->bounds(nullptr);
    EXPECT_NEAR(b.x, card.x - 20, 1) << "the bird stands 20 left of its card";
    // What the clips of the bird's containers leave of the stage, as the drawing applies them.
    platform::display::Rectangle shown{-1e6, -1e6, 2e6, 2e6};
    // Starts from a rectangle far larger than the stage, which stands for no clipping. Each clip
    // is set in its owner's coordinates, so it is moved to stage coordinates before it is
    // intersected. One container that clips at the list's left edge would be enough to cut the
    // bird.
    for (auto* o = bird->parent(); o; o = o->parent())
        if (auto clip = o->clipRect()) shown = shown.intersected(o->transformationMatrixTo(nullptr).transformRect(*clip));
    EXPECT_LE(shown.x, b.x);
    EXPECT_GE(shown.bottom(), b.bottom());
    // 78 + 868 = 946, the right edge of the list. The clip may be wider on the left for the bird,
    // but not on this side.
    EXPECT_NEAR(shown.right(), 78 + 1024 - 78 * 2, 1) << "the clip reaches no further right";
    EXPECT_TRUE(s.snapshot("skill-screen-bird"));
}

// ---- Skill headers ---------------------------------------------------------------------------------

TEST(SkillHeader, ALongDescriptionIsCutAt95PercentOfTheHeader) {
    SkinnedStage s;
    struct Case { const char* description; bool cut; };
    const Case cases[] = {
        {"H01 - Reconhecer frações", false},
        {"H12 - Resolver problemas com números naturais envolvendo diferentes significados da adição e da subtração",
         true},
    };
    // The limit is 570 for a header 600 wide.
    const double w = 600, limit = 0.95 * w;
    // The stage owns the headers; these pointers stay valid until it removes its children.
    std::vector<view::renderers::MenuSkillHeaderItemRenderer*> headers;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto& header = s.stage->addChild(std::make_unique<view::renderers::MenuSkillHeaderItemRenderer>());
        header.setWidth(w);
        header.setPosition(78, 100 + 70.0 * i);
        // The data must hold a std::string, as a std::any made from the bare literal would hold a
        // char pointer, a different type.
        header.setData(std::any(std::string(cases[i].description)));
        headers.push_back(&header);
    }
    s.frames(2);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].description);
        auto& header = *headers[i];
        auto* label = header.nameSkill();
        auto* renderer = dynamic_cast<brevio::controls::text::CustomBitmapFontTextRenderer*>(label->textRenderer());
        ASSERT_NE(renderer, nullptr) << "the skin's renderer cuts at a limit";
        EXPECT_EQ(renderer->limitX, limit);
        const std::string shown = renderer->text();
        // The size is tested first because it is unsigned: with fewer than three characters the
        // subtraction would wrap round.
        const bool cut = shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "...") == 0;
        EXPECT_EQ(cut, cases[i].cut) << shown;
        // rfind with start position 0 can match only at the beginning, so 0 means "starts with".
        // The three dots are dropped first, as they belong to the renderer's text and not to the
        // label's.
        EXPECT_EQ(label->text().rfind(shown.substr(0, shown.size() - (cut ? 3 : 0)), 0), 0u) << "a prefix of " << label->text();
        // Glyphs stand at or before the limit: the label ends within one glyph of it, and a cut
        // text stops only a few characters short of it (room for the truncation text).
        EXPECT_LE(label->actualWidth(), limit + 20);
        if (cases[i].cut) EXPECT_GE(label->actualWidth(), limit - 60);
        // Glyph widths can carry the label past the limit, and the header then counts it as limit
        // less gap. The gap cancels out and the line is 600 - 570 = 30 long. A label 400 wide
        // instead leaves 200 less the gap.
        const double used = label->actualWidth() > limit ? limit - header.gap : label->actualWidth();
        EXPECT_DOUBLE_EQ(header.line()->width(), w - used - header.gap);
        EXPECT_DOUBLE_EQ(header.line()->x() + header.line()->width(), w) << "the line runs to the right edge";
    }
    EXPECT_TRUE(s.snapshot("skill-headers"));
}

// ---- The screen, headless ---------------------------------------------------------------------------

TEST(SkillScreen, ShowsSkillsWithTheirModuleRowsAndAFadeWhileScrolled) {
    SkinnedStage s;
    std::vector<std::shared_ptr<HabilidadeVO>> skills;
    const char* names[] = {"H01 - Reconhecer frações em figuras", "H02 - Comparar números decimais", "H03 - Sem módulos"};
    // Four, three and no modules, one list per name above. At three cards per row this gives two
    // rows, one row and none.
    const std::vector<ModuleShape> mods[] = {
        {{"Metades", false, false, false, false, false, 1, 3, true, 1200}, {"Terços", false, true, false, false, false, 2, 1, false, 450},
         {"Quartos", true}, {"Desafio", false, false, false, false, true, 3, 0, false, 80}},
        {{"Vírgula", false, false, true, false, false, 4, 3, true, 2000}, {"Ordem"}, {"Reta", true, false, false, false, true}},
        {}};
    // Runs on across the skills, so the ids 1 to 7 are unique on the whole screen.
    int id = 1;
    for (int i = 0; i < 3; ++i) {
        auto skill = std::make_shared<HabilidadeVO>();
        skill->Navigation = std::make_shared<NavigationVO>();
        skill->Navigation->ChildNode = std::make_shared<business::service::vo::navigation::NodeVO>();
        skill->Navigation->ChildNode->Description = names[i];
        for (auto& m : mods[i]) skill->Children.push_back(moduleOf(m, id++));
        skills.push_back(skill);
    }
    auto& screen = s.stage->addChild(std::make_unique<view::menus::MenuSkill>());
    screen.setSize(1024, 768);
    s.frames(1);
    const double listWidth = 1024 - 78 * 2;
    screen.setFormatedProvider(view::menus::MenuSkill::formatGroups(skills, listWidth));
    s.frames(3);

    auto* list = screen.groupedMenuList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(screen.isListOnScreen());
    // Index 0 keeps the list behind the screen's other children, so the gradient can be drawn over
    // it.
    EXPECT_EQ(screen.childIndex(*list), 0);
    EXPECT_EQ(list->x(), 78);
    EXPECT_EQ(list->y(), 115);
    ASSERT_EQ(list->groups().size(), 3u);
    EXPECT_EQ(list->groups()[0].items.size(), 2u);  // 4 modules, 3 per row
    EXPECT_TRUE(list->groups()[2].items.empty());
    EXPECT_FALSE(screen.gradientImage()->visible());
    // The skin's scroll bar is its track and thumb, the track along the whole bar.
    auto* bar = dynamic_cast<brevio::controls::TrackScrollBar*>(list->verticalScrollBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->numChildren(), 2u);
    // Compared by address: the bar must use the very buttons that the screen exposes, not a second
    // pair.
    EXPECT_EQ(bar->thumb(), screen.thumbButton);
    EXPECT_EQ(bar->track(), screen.trackButton);
    EXPECT_EQ(bar->track()->bounds(bar).height, bar->actualHeight());
    // The position is set in code and the handler is then called by hand, so the test doesn't
    // depend on a scroll event. Any offset from the top will do; 5 is enough to bring the gradient
    // in, and the return to 0 must take it away again.
    list->setVerticalScrollPosition(5);
    screen.onMenuScroll();
    EXPECT_TRUE(screen.gradientImage()->visible());
    EXPECT_TRUE(s.snapshot("skill-screen"));
    list->setVerticalScrollPosition(0);
    screen.onMenuScroll();
    EXPECT_FALSE(screen.gradientImage()->visible());
}

// ---- Callout and proficiency chart --------------------------------------------------------------------

struct BarCase {
    const char* name;
    double bad, regular, good, perfect;
    // Heights are running totals, each including the shares before it, at 0.7 pixels per percent
    // with each share cut to whole pixels. Partial: 20 gives 14, 10 more gives 21, 10 more 28, and
    // the open 60 percent adds 42 to make 70. Quarters: 17.5 becomes 17 four times, so the stack
    // ends at 68 and not 70. Over 100 percent nothing is left to add, and the last bar equals the
    // stack at 77.
    double hBad, hRegular, hGood, hPerfect, hUnfinished;
};
class ProficiencyBars : public ::testing::TestWithParam<BarCase> {};

TEST_P(ProficiencyBars, StackTheSharesFromTheBottom) {
    const auto& c = GetParam();
    // The chart needs neither stage nor theme. It is validated once empty and again after setData,
    // so the heights come from an update of an existing chart.
    view::panels::components::ProficiencyPieChart chart;
    chart.validate();
    chart.setData(c.bad, c.regular, c.good, c.perfect);
    chart.validate();
    EXPECT_EQ(chart.badHeight(), c.hBad);
    EXPECT_EQ(chart.regularHeight(), c.hRegular);
    EXPECT_EQ(chart.goodHeight(), c.hGood);
    EXPECT_EQ(chart.perfectHeight(), c.hPerfect);
    EXPECT_DOUBLE_EQ(chart.unfinishedHeight(), c.hUnfinished);
    // The bars share their bottom edge at 56 and overlap instead of standing on each other, so a
    // taller bar starts higher: one of 70 has its top at -14.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(chart.bar(i)->y() + chart.bar(i)->height(), 56) << "one baseline";
}
const BarCase kBars[] = {
    {"Partial", 20, 10, 10, 0, 14, 21, 28, 28, 70},
    {"Quarters", 25, 25, 25, 25, 17, 34, 51, 68, 68},
    {"Over100", 40, 40, 30, 0, 28, 56, 77, 77, 77},
    {"NothingDone", 0, 0, 0, 0, 0, 0, 0, 0, 70},
};
INSTANTIATE_TEST_SUITE_P(Table, ProficiencyBars, ::testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkillCallout, AsksOnItselfThenShowsChartsOrTheFailure) {
    SkinnedStage s;
    auto module = moduleOf({"Metades"}, 42);
    // Starts out without the module pointer, so the check below that it holds one also proves that
    // the request was sent.
    control::event::MenuEvent::Extra asked;
    auto callout = std::make_unique<view::panels::MenuSkillCallout>(module);
    // The listener goes on before the callout joins the stage. The request is already out after
    // the first frame, so one attached later could miss it. The cast relies on this event type
    // being sent as a MenuEvent.
    auto sub = callout->on(control::event::MenuEvent::MODULEPROFICIENCYCHARTREQUEST, [&](platform::events::Event& e) {
        asked = static_cast<control::event::MenuEvent&>(e).extra;
    });
    auto& c = s.stage->addChild(std::move(callout));
    c.setPosition(300, 200);
    s.frames(1);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<ModuloVO>>(asked));
    EXPECT_EQ(std::get<std::shared_ptr<ModuloVO>>(asked), module);
    EXPECT_TRUE(c.isLoading());
    EXPECT_FALSE(c.title()->visible());
    // The second chart gets no shares at all. It must then count as wholly unfinished, 100
    // percent, and not be left out.
    c.setChartsData(view::panels::ProficiencyShares{20, 10, 10, 0}, std::nullopt, view::panels::ProficiencyShares{25, 25, 25, 25});
    s.frames(1);
    EXPECT_FALSE(c.isLoading());
    EXPECT_TRUE(c.chart(0)->visible());
    EXPECT_DOUBLE_EQ(c.chart(1)->unfinishedPercent(), 100);
    // The first chart is centred at 15 percent of the callout's width of 310, which is 46.5.
    EXPECT_NEAR(c.chart(0)->x() + c.chart(0)->width() / 2, 310 * 0.15, 1);
    EXPECT_FALSE(c.title()->text().empty());
    // Indexed like the legend, perfect first, while the legend is drawn in the opposite order; the
    // loop below therefore counts down.
    const char* keys[4] = {"lbl_callout_proficiency_perfect_sub", "lbl_callout_proficiency_good_sub",
                           "lbl_callout_proficiency_regular_sub", "lbl_callout_proficiency_bad_sub"};
    double right = 0;
    for (int i = 3; i >= 0; --i) {  // drawn bad, regular, good, perfect
        auto* label = c.legendLabel(i);
        EXPECT_FALSE(label->text().empty()) << keys[i];
        EXPECT_EQ(label->text(), apptest::sharedLocale().getString("locale", keys[i]));
        // Measured in the callout's own space, so its position at 300, 200 doesn't enter into the
        // numbers.
        const auto square = c.legendSquare(i)->bounds(&c), text = label->bounds(&c);
        EXPECT_GT(text.width, 0) << keys[i];
        EXPECT_GE(square.x, right) << keys[i];
        EXPECT_GT(text.x, square.right()) << keys[i];
        // Carries the right edge of this label to the next entry, whose square must not start
        // before it. After the loop it is the end of the whole legend.
        right = text.right();
    }
    EXPECT_LE(right, 310) << "the legend fits the callout";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(c.chart(i)->title.empty()) << i;
    EXPECT_TRUE(s.snapshot("skill-callout"));
    // A failure that comes after the charts must still replace them, so the order of these two
    // calls is part of the test.
    c.showFailedMessage();
    EXPECT_TRUE(c.failedLabel()->visible());
    EXPECT_FALSE(c.chart(2)->visible());
}

TEST(SkillCallout, SpinnerIsTheCalloutSkeletonTurningItsLoopUntilTheChartsCome) {
    SkinnedStage s;
    auto& c = s.stage->addChild(std::make_unique<view::panels::MenuSkillCallout>(moduleOf({"Metades"}, 7)));
    s.frames(1);
    auto* spinner = dynamic_cast<platform::skeleton::SkeletonAnimation*>(c.spinner());
    ASSERT_TRUE(spinner) << "the skin gives the skeletal spinner, not a still picture";
    EXPECT_TRUE(spinner->visible());
    // The entry on track 0 is kept, since its time is read again after loading has ended.
    auto entry = spinner->state().current(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name(), "loop");
    EXPECT_TRUE(entry->loop);
    auto* root = spinner->skeleton().findBone("root");
    ASSERT_TRUE(root);
    // The root bone's angle is sampled before a quarter of a second of frames; a skeleton that was
    // merely drawn, and not advanced, would keep it.
    const float before = root->rotation;
    s.frames(15);
    EXPECT_NE(root->rotation, before) << "it turns on the stage's frames";
    const auto bounds = spinner->bounds(&c);
    EXPECT_NEAR(bounds.x + bounds.width / 2, c.width() / 2, 2) << "centred in the callout";
    EXPECT_NEAR(bounds.y + bounds.height / 2, c.height() / 2, 2);
    EXPECT_TRUE(s.snapshot("skill-callout-loading"));

    c.showFailedMessage();
    // Read after the failure message, so the comparison covers only the frames that follow. Hiding
    // alone would not be enough: a hidden spinner still on the clock would go on adding to this
    // time.
    const double played = entry->time;
    s.frames(15);
    EXPECT_FALSE(spinner->visible());
    EXPECT_DOUBLE_EQ(entry->time, played) << "off the frame clock once loading ended";
}
