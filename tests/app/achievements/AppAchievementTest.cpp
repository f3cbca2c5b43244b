// The achievements app and its bird tiles, styled with the real skin and drawn headless.

#include <gtest/gtest.h>

#include "AppsRig.h"
#include "app/view/AmbientJuggler.h"

#include "app/apps/achievement/AppAchievement.h"
#include "app/apps/achievement/AppAchievementsEvent.h"
#include "app/brevio/data/AListCollection.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/view/renderers/AppAchievementItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/TabBar.h"
#include "platform/display/Image.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::achievementstest {
namespace {

namespace ach = business::service::vo::apps::achievements;
using apps::achievement::AppAchievement;
using apps::achievement::AppAchievementsEvent;
using view::renderers::AppAchievementItemRenderer;

// The type number feeds three fields that tests compare later: bird(1, 2) gets the object code
// "M1", and bird(10, 1, true) is the one whose tile must wear skin "010". The viewed flag is off
// unless asked for, so a bird in state 2 counts as new by default.
std::shared_ptr<ach::AchievementVO> bird(int type, int state, bool viewed = false) {
    auto b = std::make_shared<ach::AchievementVO>();
    b->AchievementTypeId = type;
    b->AchievementStateTypeId = state;
    b->IsViewed = viewed;
    b->AchievementTypeName = "Pássaro " + std::to_string(type);
    b->ObjectCode = "M" + std::to_string(type);
    return b;
}

// The unlocked count is handed in and not worked out from the birds, so a caller sets both halves
// of the counter: level L1 passes 3 with six birds and the app must read "3/6".
std::shared_ptr<ach::AchievementsLevelVO> level(const std::string& code, const std::string& name, int unlocked,
                                                std::vector<std::shared_ptr<ach::AchievementVO>> birds) {
    auto l = std::make_shared<ach::AchievementsLevelVO>();
    l->LevelCode = code;
    l->LevelName = name;
    l->AchievementUnlockedCount = unlocked;
    l->setAchievements(std::move(birds));
    return l;
}

// Builds a new tree on each call, so a test that marks a bird as viewed can't disturb another one.
// Two calls also give two different collections, which matters where the same one has to be set
// twice.
std::shared_ptr<platform::controls::ListCollection> levels() {
    auto array = std::make_shared<platform::controls::Array>();
    // The order fixes what tile(i) returns under L1: index 0 is new, index 1 already viewed, index
    // 2 locked. Changing it breaks the tile tests.
    array->push_back(std::any(level("L1", "1º ano", 3,
                                    {bird(1, 2), bird(10, 1, true), bird(7, 3), bird(57, 1), bird(102, 2, true),
                                     bird(3, 3)})));
    array->push_back(std::any(level("L2", "2º ano", 1, {bird(20, 1), bird(21, 3)})));
    // A level without birds still counts as a level: the tab bar must show three tabs for this
    // data.
    array->push_back(std::any(level("L3", "3º ano", 0, {})));
    return std::make_shared<brevio::data::AListCollection>(std::any(array));
}

// An app in the frame's place, counting its own notices.
struct AppFixture : ::testing::Test {
    // The app is put on the stage without being activated or given data, and the handlers are
    // attached before the first frame runs, so a notice raised too early would be counted as well.
    AppFixture() {
        auto made = std::make_unique<AppAchievement>();
        made->setSize(1024, 700);
        made->setPaddingTop(55);
        app = &rig.stage->addChild(std::move(made));
        for (const auto* type : {&AppAchievementsEvent::REQUEST_ACHIEVEMENTS_EVENT,
                                 &AppAchievementsEvent::LIST_ANIMATION_FINISHED_EVENT,
                                 &AppAchievementsEvent::CLOSE_READY_EVENT})
            subs.push_back(app->on(*type, [this](platform::events::Event& e) { heard.push_back(e.type()); }));
        rig.advanceMs(50);
    }
    int count(const std::string& type) const { return static_cast<int>(std::count(heard.begin(), heard.end(), type)); }
    // Setting the flag is followed by 20 ms, longer than the rig's 16 ms step, so a frame has
    // passed before the test looks at the outcome.
    void activate() {
        app->invalidate(AppAchievement::INVALIDATION_FLAG_APP_ACTIVATE);
        rig.advanceMs(20);
    }
    // The level code goes in before the collection, because it decides which tab opens when the
    // new data is taken up in the following frames. The default argument is evaluated per call, so
    // each answer brings its own collection.
    void answer(const std::string& code, std::shared_ptr<platform::controls::ListCollection> data = levels()) {
        app->levelCode = code;
        app->setDataProvider(std::move(data));
        rig.advanceMs(20);
    }
    // Gives null when the list has no row at that index or the row is of another type, so tests
    // assert on the result before using it.
    AppAchievementItemRenderer* tile(std::size_t i) const {
        return dynamic_cast<AppAchievementItemRenderer*>(app->list()->rowForIndex(i));
    }

    AppsRig rig;
    // Not owned here: the stage holds the app, and the rig's destructor disposes of it.
    AppAchievement* app = nullptr;
    std::vector<std::string> heard;
    // Declared last and therefore destroyed first, while the app and the heard list that the
    // handlers write to still exist.
    std::vector<platform::events::Subscription> subs;
};

// A plain invalidate() must not pass for the activation flag: the request count stays 0 after it,
// then goes to 1 and 2 with the two activations. The list is null at first and has to exist, like
// the tab bar, once the app has been activated.
TEST_F(AppFixture, AsksForDataOnEachActivationButNeverOnAFullRedraw) {
    EXPECT_EQ(count(AppAchievementsEvent::REQUEST_ACHIEVEMENTS_EVENT), 0);
    EXPECT_EQ(app->list(), nullptr);
    app->invalidate();
    rig.advanceMs(20);
    EXPECT_EQ(count(AppAchievementsEvent::REQUEST_ACHIEVEMENTS_EVENT), 0);
    activate();
    EXPECT_EQ(count(AppAchievementsEvent::REQUEST_ACHIEVEMENTS_EVENT), 1);
    ASSERT_NE(app->list(), nullptr);
    ASSERT_NE(app->tabBar(), nullptr);
    activate();
    EXPECT_EQ(count(AppAchievementsEvent::REQUEST_ACHIEVEMENTS_EVENT), 2);
}

// The counter reads unlocked/total for the level that opens, so "1/2" is one unlocked out of two
// birds.
struct OpeningCase {
    const char* name;
    const char* levelCode;
    int tab;
    const char* counter;
};
class OpensOnTab : public AppFixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpensOnTab, SlidesInOnceAndSaysSo) {
    activate();
    answer(GetParam().levelCode);
    EXPECT_EQ(app->tabBar()->selectedIndex(), GetParam().tab);
    // Only 20 ms after the data arrived, the app may not be both touchable and at its resting
    // place. Either one alone is accepted, since the slide may be at any point.
    EXPECT_FALSE(app->touchable() && app->list()->y() == app->achievementDisplayPosY());  // still sliding
    rig.advanceMs(1000);
    EXPECT_EQ(count(AppAchievementsEvent::LIST_ANIMATION_FINISHED_EVENT), 1);
    EXPECT_DOUBLE_EQ(app->list()->y(), app->achievementDisplayPosY());
    EXPECT_TRUE(app->touchable());
    EXPECT_EQ(app->counterLabel()->text(), GetParam().counter);
    // Two more seconds without a second notice show that the opening slide doesn't repeat.
    rig.advanceMs(2000);
    EXPECT_EQ(count(AppAchievementsEvent::LIST_ANIMATION_FINISHED_EVENT), 1);
}

// The code selects the tab by level: L2 is the second level, so index 1. An empty code and one
// that matches no level both fall back to tab 0, whose counter is "3/6".
const OpeningCase kOpenings[] = {
    {"FirstLevel", "L1", 0, "3/6"},
    {"LaterLevel", "L2", 1, "1/2"},
    {"NoCode", "", 0, "3/6"},
    {"UnknownCode", "L9", 0, "3/6"},
};
// The case name becomes part of the test name, where GoogleTest takes letters and digits but no
// spaces.
INSTANTIATE_TEST_SUITE_P(Codes, OpensOnTab, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one tab change along the clock: the old list slides out, the new one is filled in during
// a pause, then slides in. The app must refuse touches until the end, or a second tab could be
// picked halfway.
TEST_F(AppFixture, ATabChangeSlidesOutThenInAndRefusesTouchesMeanwhile) {
    activate();
    answer("L1");
    rig.advanceMs(1000);
    ASSERT_EQ(app->tabBar()->tabs().size(), 3u);
    EXPECT_LE(app->tabBar()->actualWidth(), 1024);
    EXPECT_DOUBLE_EQ(app->tabBar()->actualWidth(), 360);  // three tabs of 120; the filler covers the rest

    rig.tapCentreOf(*app->tabBar()->tabs()[1]);
    EXPECT_EQ(app->tabBar()->selectedIndex(), 1);
    EXPECT_FALSE(app->touchable());
    rig.advanceMs(200);
    rig.tapCentreOf(*app->tabBar()->tabs()[2]);  // refused while sliding
    EXPECT_EQ(app->tabBar()->selectedIndex(), 1);
    // It is now 500 ms since the tap, between the end of the slide out at 400 ms and the end of
    // the pause at 650 ms. The counter therefore already belongs to the second level, while the
    // finished notice still stands at 1 from the opening.
    rig.advanceMs(300);  // out (0.4 s) is over: refilled, paused 0.25 s
    EXPECT_EQ(app->counterLabel()->text(), "1/2");
    EXPECT_EQ(count(AppAchievementsEvent::LIST_ANIMATION_FINISHED_EVENT), 1);
    rig.advanceMs(1000);
    EXPECT_EQ(count(AppAchievementsEvent::LIST_ANIMATION_FINISHED_EVENT), 2);
    EXPECT_TRUE(app->touchable());
    EXPECT_DOUBLE_EQ(app->list()->y(), app->achievementDisplayPosY());
    EXPECT_TRUE(rig.snapshot("achievements_second_level"));
}

// The tab bar itself exists after activation, but an empty collection gives it no tabs. The wait
// of 2 s is twice what the other tests allow for an opening slide.
TEST_F(AppFixture, AnEmptyAnswerShowsNoTabsAndNeverSlides) {
    activate();
    answer("", std::make_shared<brevio::data::AListCollection>());
    rig.advanceMs(2000);
    EXPECT_TRUE(app->tabBar()->tabs().empty());
    EXPECT_EQ(count(AppAchievementsEvent::LIST_ANIMATION_FINISHED_EVENT), 0);
}

// The app finds the count and the list of a level by property name. With unknown names the tab
// change still runs through, but the count reads 0 and the previous birds stay, so the counter is
// "0/6" and not the "1/2" of the second level.
TEST_F(AppFixture, MissingPropertiesCountZeroAndKeepTheList) {
    activate();
    answer("L1");
    rig.advanceMs(1000);
    app->achievementCountData = "NoSuchCount";
    app->levelTabProviderData = "NoSuchList";
    rig.tapCentreOf(*app->tabBar()->tabs()[1]);
    rig.advanceMs(1500);
    EXPECT_EQ(app->counterLabel()->text(), "0/6");  // the first level's six birds are still shown
}

TEST_F(AppFixture, SettingTheSameCollectionAgainDoesNothing) {
    activate();
    // Kept in a variable because the rule is about the very same object: calling levels() twice
    // would give two collections.
    auto data = levels();
    answer("L1", data);
    rig.advanceMs(1000);
    app->setDataProvider(data);
    rig.advanceMs(1000);
    // If the second set were taken as new data, the list would slide again and this count would be
    // 2.
    EXPECT_EQ(count(AppAchievementsEvent::LIST_ANIMATION_FINISHED_EVENT), 1);
}

// Closing cuts the slide short: touches are refused at once, the ready notice comes a single time,
// and the interrupted slide is not reported as finished.
TEST_F(AppFixture, ClosingMidSlideStopsItAndIsReadyOnce) {
    activate();
    answer("L1");
    rig.advanceMs(100);
    const double stoppedAt = app->list()->y();
    app->deactivate();
    EXPECT_FALSE(app->touchable());
    rig.advanceMs(2000);
    EXPECT_EQ(count(AppAchievementsEvent::CLOSE_READY_EVENT), 1);
    EXPECT_EQ(count(AppAchievementsEvent::LIST_ANIMATION_FINISHED_EVENT), 0);
    EXPECT_NEAR(app->list()->y(), stoppedAt, 30);  // at most one more frame of movement
    // The tolerance above would also accept a list that had been close to its goal, so this makes
    // sure the slide was not simply completed.
    EXPECT_NE(app->list()->y(), app->achievementDisplayPosY());
}

// Clipping is off while the app is in use and switched on when it closes. Nothing is sliding here,
// so 20 ms are enough for the ready notice, and by then the clip must have exactly the list's
// size.
TEST_F(AppFixture, TheListDrawsPastItsEdgesUntilTheClosingStepClipsIt) {
    activate();
    answer("L1");
    rig.advanceMs(1000);
    auto* list = app->list();
    ASSERT_NE(tile(0), nullptr);
    auto* port = tile(0)->parent();  // the list's scrolled content
    EXPECT_FALSE(list->clipContent);
    EXPECT_FALSE(port->clipRect().has_value());
    EXPECT_TRUE(rig.snapshot("achievements_unclipped"));

    app->deactivate();
    rig.advanceMs(20);
    EXPECT_EQ(count(AppAchievementsEvent::CLOSE_READY_EVENT), 1);
    EXPECT_TRUE(list->clipContent);
    ASSERT_TRUE(port->clipRect().has_value());
    EXPECT_DOUBLE_EQ(port->clipRect()->width, list->actualWidth());
    EXPECT_DOUBLE_EQ(port->clipRect()->height, list->actualHeight());
}

// ---- Bird tiles -------------------------------------------------------------------------------

TEST(BirdTileNames, SkinAndBranchFollowIdAndPosition) {
    // The id is padded to three digits. The pairs sit on both sides of each change in length: 9
    // and 10, 99 and 100.
    const std::pair<int, const char*> skins[] = {{1, "001"}, {9, "009"}, {10, "010"}, {99, "099"}, {100, "100"}, {102, "102"}};
    for (auto [id, name] : skins) EXPECT_EQ(AppAchievementItemRenderer::skinNameOf(id), name) << id;
    std::vector<std::string> six;
    for (int i = 0; i < 6; ++i) six.push_back(AppAchievementItemRenderer::branchTypeOf(i, 6));
    // The last tile has a name of its own, here "tipo_bb" at position 5 of 6.
    EXPECT_EQ(six, (std::vector<std::string>{"tipo_a", "tipo_b", "tipo_c", "tipo_d", "tipo_e", "tipo_bb"}));
    EXPECT_EQ(AppAchievementItemRenderer::branchTypeOf(0, 1), "tipo_ab");
    // The expected names fit "tipo_a" for the first tile only, followed by b, c, d, e in turn:
    // position 8 gives (8 - 1) % 4 = 3, which is e. Counting all five letters in turn would give
    // d.
    EXPECT_EQ(AppAchievementItemRenderer::branchTypeOf(8, 20), "tipo_e");
}

TEST_F(AppFixture, TilesShowBirdEggAndBadgeByState) {
    activate();
    answer("L1");
    rig.advanceMs(1000);
    auto* fresh = tile(0);  // state 2, not viewed
    auto* seen = tile(1);   // state 1, viewed
    auto* locked = tile(2); // state 3
    // The tiles are used without further checks below, so a missing one has to end the test here.
    ASSERT_TRUE(fresh && seen && locked);
    ASSERT_NE(fresh->bird(), nullptr) << "the bird skeleton comes from the generated assets";

    EXPECT_EQ(fresh->currentItemType(), AppAchievementItemRenderer::TYPE_NEW);
    EXPECT_TRUE(fresh->bird()->visible());
    // A tile's bird is on the clock only if it is shown: the locked tile further down keeps its
    // bird hidden and off the clock.
    EXPECT_TRUE(fresh->isBirdOnClock());
    EXPECT_EQ(fresh->bird()->skeleton().skin()->name(), "001");
    EXPECT_TRUE(fresh->badge()->visible());
    EXPECT_FALSE(fresh->egg()->visible());
    EXPECT_EQ(fresh->currentBGType(), "tipo_a");
    // The idle animation is drawn at random, so only its prefix can be checked; rfind with
    // position 0 is a "starts with" test.
    const auto idle = fresh->bird()->state().current(0)->name();
    EXPECT_EQ(idle.rfind("default", 0), 0u) << idle;

    EXPECT_EQ(seen->currentItemType(), AppAchievementItemRenderer::TYPE_OLD);
    EXPECT_FALSE(seen->badge()->visible());
    EXPECT_EQ(seen->bird()->skeleton().skin()->name(), "010");

    EXPECT_EQ(locked->currentItemType(), AppAchievementItemRenderer::TYPE_BLOCK);
    EXPECT_FALSE(locked->bird()->visible());
    EXPECT_FALSE(locked->isBirdOnClock());
    EXPECT_TRUE(locked->egg()->visible());
    EXPECT_FALSE(locked->badge()->visible());

    // Reads the texture off the skin the button wears now, or null if that skin isn't an image.
    // The gold picture is expected on the new bird alone; the viewed and the locked one share the
    // plain picture.
    auto pictureOf = [](AppAchievementItemRenderer* t) {
        auto* image = dynamic_cast<platform::display::Image*>(t->infoButton()->currentSkin());
        return image ? image->texture() : nullptr;
    };
    EXPECT_EQ(pictureOf(fresh), rig.theme->assets->texture("apps/achievement/bt_info_gold"));
    EXPECT_EQ(pictureOf(seen), rig.theme->assets->texture("apps/achievement/bt_info"));
    EXPECT_EQ(pictureOf(locked), rig.theme->assets->texture("apps/achievement/bt_info"));
    EXPECT_TRUE(rig.snapshot("achievements_first_level"));
}

// The event has to carry the viewed flag as it was before the tap. The first tap sends false and
// marks the bird, so the second tap sends true.
TEST_F(AppFixture, InfoTapRaisesTheEventWithTheOldViewedFlagAndDropsTheBadge) {
    activate();
    answer("L1");
    rig.advanceMs(1000);
    auto* fresh = tile(0);
    ASSERT_NE(fresh, nullptr);
    rig.tapCentreOf(*fresh->infoButton());
    rig.advanceMs(20);
    rig.tapCentreOf(*fresh->infoButton());
    ASSERT_EQ(rig.busLog, (std::vector<std::string>{control::event::AppEvent::ACHIEVEMENT_INFO,
                                                    control::event::AppEvent::ACHIEVEMENT_INFO}));
    EXPECT_FALSE(rig.busExtra[0]);
    EXPECT_TRUE(rig.busExtra[1]);
    // any_cast needs the exact stored type, so this also pins down that the event carries the
    // shared pointer itself.
    auto sent = std::any_cast<std::shared_ptr<ach::AchievementVO>>(rig.busData[0]);
    EXPECT_EQ(sent->ObjectCode, std::optional<std::string>("M1"));
    EXPECT_FALSE(fresh->badge()->visible());

    rig.tapCentreOf(*tile(2)->infoButton());  // a locked bird answers too
    EXPECT_EQ(rig.busLog.size(), 3u);
}

TEST_F(AppFixture, TouchingABirdPlaysATouchAnimationThenIdlesAgain) {
    // Lowest draws: the second idle pick fires at once, before the touch.
    auto kept = AppAchievementItemRenderer::random;
    // Set before activation, because idle animations are already picked while the tiles are
    // filled. Taking the lower bound each time makes the final "default1" predictable.
    AppAchievementItemRenderer::random = [](int lo, int) { return lo; };
    // The random source is static and shared by all tiles, so the destructor puts it back even
    // when an ASSERT leaves the test early.
    struct Restore {
        std::function<int(int, int)> fn;
        ~Restore() { AppAchievementItemRenderer::random = fn; }
    } restore{kept};
    activate();
    answer("L1");
    rig.advanceMs(1000);
    auto* t = tile(1);
    ASSERT_TRUE(t && t->bird());
    // The touch goes to the middle of the bird's width and a third of the way down its bounds, in
    // stage coordinates.
    auto b = t->bird()->bounds(nullptr);
    rig.stage->processTouch(0, platform::display::TouchPhase::Began, {b.x + b.width / 2, b.y + b.height / 3});
    rig.stage->processTouch(0, platform::display::TouchPhase::Ended, {b.x + b.width / 2, b.y + b.height / 3});
    // Read without advancing the clock: the tap must change the animation at once.
    const auto touched = t->bird()->state().current(0)->name();
    EXPECT_EQ(touched.rfind("toque", 0), 0u) << touched;
    // The answer to the tap plays on every frame, the idle loop on the ambient clock.
    auto& ambient = view::AmbientJuggler::forStage(*rig.stage);
    EXPECT_TRUE(rig.stage->juggler().contains(t->bird()));
    EXPECT_FALSE(ambient.contains(t->bird()));
    // After 1.5 s the touch animation is over, so the bird must be looping its idle animation and
    // back on the ambient clock alone. Being on both clocks would advance it twice.
    rig.advanceMs(1500);  // the longest touch animation is 0.8 s
    const auto after = t->bird()->state().current(0)->name();
    EXPECT_EQ(after, "default1");
    EXPECT_TRUE(t->bird()->state().current(0)->loop);
    EXPECT_TRUE(ambient.contains(t->bird()));
    EXPECT_FALSE(rig.stage->juggler().contains(t->bird()));
}

TEST_F(AppFixture, WrongDataRaisesTheTypeErrorEveryTime) {
    auto tileOwner = std::make_unique<AppAchievementItemRenderer>();
    auto& t = rig.stage->addChild(std::move(tileOwner));
    // Two rounds with different texts show that the first error doesn't silence the second.
    for (int attempt = 0; attempt < 2; ++attempt) {
        t.setData(std::any(std::string("not a bird ") + std::to_string(attempt)));
        try {
            // Called directly rather than through a frame, so the exception arrives in this try
            // block.
            t.validate();
            // Records the failure without leaving the loop, so the second attempt still runs.
            ADD_FAILURE() << "no error";
        } catch (const control::error::VDLError& e) {
            EXPECT_EQ(e.errorID, 40);
            EXPECT_NE(e.message.find("ConquistaVO"), std::string::npos);
        }
    }
    EXPECT_FALSE(AppAchievementItemRenderer::ERROR_ISSHOWING);
}

// A level with a single achievement has one tile, both first and last ("tipo_ab"): it stands on
// its branch with the bird, or the egg and its "i" button, inside the tile and the list.
TEST_F(AppFixture, ALevelsOnlyAchievementSitsOnItsBranchInsideItsTile) {
    // Both rounds use the same app: the second collection replaces the first one, so the tile has
    // to change from egg to bird as well.
    for (const int state : {3, 1}) {
        SCOPED_TRACE(state == 3 ? "an egg" : "a bird");
        auto array = std::make_shared<platform::controls::Array>();
        array->push_back(std::any(level("L1", "3º ano", state == 3 ? 0 : 1, {bird(13, state)})));
        activate();
        answer("L1", std::make_shared<brevio::data::AListCollection>(std::any(array)));
        rig.advanceMs(1500);
        auto* t = tile(0);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->currentBGType(), AppAchievementItemRenderer::BG_TYPE_A_FINAL);
        ASSERT_NE(t->branch(), nullptr);
        EXPECT_TRUE(t->branch()->visible() && t->branch()->texture()) << "no branch is drawn";
        // Bounds taken against nullptr are all in stage coordinates, so those of the tile, the
        // list and the parts can be compared directly.
        const auto box = t->bounds(nullptr), list = app->list()->bounds(nullptr);
        // The cast gives both branches of the conditional a common pointer type.
        platform::display::DisplayObject* shown = state == 3 ? t->egg() : static_cast<platform::display::DisplayObject*>(t->bird());
        ASSERT_NE(shown, nullptr);
        for (auto* part : {shown, static_cast<platform::display::DisplayObject*>(t->infoButton())}) {
            const auto b = part->bounds(nullptr);
            EXPECT_GE(b.x, box.x) << "cut at the tile's left edge";
            EXPECT_GE(b.x, list.x) << "cut at the list's left edge";
            EXPECT_LE(b.right(), box.right());
        }
        EXPECT_TRUE(rig.snapshot(std::string("achievements_single_") + (state == 3 ? "egg" : "bird")));
    }
}

}  // namespace
}  // namespace vindel::achievementstest
