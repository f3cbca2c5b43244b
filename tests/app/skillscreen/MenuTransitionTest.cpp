/*
 * Drives the transitions between menu screens by hand-stepped frames and checks their order, their
 * end and what they announce. A rig joins a navigator, a transition manager and an event bus on
 * one stage; tests show or clear screens, advance the time, then read the positions of the lists,
 * the count of completed transitions and the log of background events.
 */
#include <gtest/gtest.h>

#include "app/control/event/AppEvent.h"
#include "app/view/menus/EmptyMenu.h"
#include "app/view/menus/MenuTransitionManager.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"

using namespace vindel;
using view::menus::EmptyMenu;

namespace {
// Short fixed timings make each transition last a known time: a delay of 0.25 s and a duration of
// 0.4 s. Background events from the bus go to the log and the navigator's completions to a
// counter.
struct NavRig {
    NavRig() : stage(std::make_shared<platform::display::Stage>(1024, 768)) {
        nav = &stage->addChild(std::make_unique<platform::controls::ScreenNavigator>());
        nav->setSize(1024, 768);
        manager = std::make_unique<view::menus::MenuTransitionManager>(nav);
        manager->dispatcher = &bus;
        manager->duration = 0.4;
        manager->delay = 0.25;
        manager->delayBackground = 0.25;
        // The number in the id is also the order given to the screen, which decides whether a move
        // goes deeper or back. Only S3 has its two flags set.
        for (int order : {1, 2, 3, 4})
            nav->addScreen("S" + std::to_string(order), {[order] { return std::make_unique<EmptyMenu>(order, order == 3, order == 3); }});
        for (const auto* t : {&control::event::AppEvent::BG_SHOWLOGINBG, &control::event::AppEvent::BG_SHOWMENUBG,
                              &control::event::AppEvent::BG_NAVIGATETO, &control::event::AppEvent::BG_NAVIGATENEXT})
            subs.push_back(bus.on(*t, [this](platform::events::Event& e) {
                // An integer payload is added after the type, as in "BG_NAVIGATETO 1"; events
                // without one are logged by type alone.
                std::string entry = e.type();
                if (auto* i = std::any_cast<int>(&e.data)) entry += " " + std::to_string(*i);
                log.push_back(entry);
            }));
        subs.push_back(nav->on(platform::controls::ControlEvents::TRANSITION_COMPLETE, [this](platform::events::Event&) { ++completes; }));
    }
    ~NavRig() { stage->removeChildren(platform::display::Dispose::Yes); }
    EmptyMenu& show(const std::string& id) {
        // The cast holds because every registered factory makes an EmptyMenu; the id must be one
        // of S1 to S4. Empty providers are enough for the screen to build its list on a following
        // frame.
        auto& s = static_cast<EmptyMenu&>(*nav->showScreen(id));
        s.setDataProvider(std::make_shared<platform::controls::ListCollection>());
        s.setFormatedProvider(std::make_shared<view::menus::GroupedItems>());
        return s;
    }
    void advance(double seconds) {
        // The small slack keeps rounding in the summed steps from adding a frame: 0.2 s runs 12
        // frames and not 13.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) stage->advanceTime(1.0 / 60);
    }
    std::shared_ptr<platform::display::Stage> stage;
    platform::controls::ScreenNavigator* nav = nullptr;
    platform::events::EventDispatcher bus;
    std::unique_ptr<view::menus::MenuTransitionManager> manager;
    // Kept for the life of the rig and declared after the bus, so the subscriptions are released
    // before it.
    std::vector<platform::events::Subscription> subs;
    std::vector<std::string> log;
    int completes = 0;
};
}  // namespace

TEST(MenuTransition, GoingDeeperPlaysBothScreensAndEndsOnce) {
    NavRig rig;
    rig.show("S3");
    rig.advance(2);
    ASSERT_EQ(rig.completes, 1);
    // The first screen's own transition has ended and logged by now; clearing leaves only the
    // events of the deeper move.
    rig.log.clear();

    auto& modules = rig.show("S4");  // skills -> modules: deeper
    auto* skills = rig.manager->oldScreen();
    ASSERT_NE(skills, nullptr);
    EXPECT_LT(rig.nav->childIndex(modules), rig.nav->childIndex(*skills)) << "the deeper screen is drawn beneath";
    rig.stage->advanceTime(1.0 / 60);  // the new list is built and its entrance starts
    auto* list = modules.menu();
    ASSERT_NE(list, nullptr);
    const double h = list->height();
    EXPECT_NEAR(list->y(), -h, 1) << "the modules list waits above, its rest y less its height";
    rig.advance(0.2);
    // About 0.22 s have passed, less than even the delay. The next full second goes beyond delay
    // and duration together, 0.65 s.
    EXPECT_EQ(rig.completes, 1) << "still running";
    rig.advance(1.0);
    EXPECT_EQ(rig.completes, 2);
    EXPECT_NEAR(list->y(), 0, 1e-6);
    EXPECT_EQ(rig.manager->oldScreen(), nullptr);
    EXPECT_EQ(rig.manager->newScreen(), nullptr);
    EXPECT_EQ(rig.log, (std::vector<std::string>{"BG_SHOWMENUBG", "BG_NAVIGATENEXT"}));
    rig.advance(1.0);
    EXPECT_EQ(rig.completes, 2) << "ends once";
}

TEST(MenuTransition, ClearingExitsToTheBackAndRefusesNoScreens) {
    NavRig rig;
    rig.show("S3");  // the skills, over the menu's scenery
    rig.advance(2);
    rig.log.clear();
    const int before = rig.completes;
    // A weak reference turns false once the screen is destroyed, which a raw pointer could not
    // show.
    platform::events::WeakRef<platform::display::DisplayObject> skills(rig.nav->activeScreen());
    rig.nav->clearScreen();  // the logout
    // The navigator has no active screen at once, although the old one stays on the stage until
    // its exit has played.
    EXPECT_EQ(rig.nav->activeScreen(), nullptr);
    rig.advance(1);
    EXPECT_EQ(rig.completes, before + 1);
    EXPECT_FALSE(skills) << "the old screen leaves once it has played out";
    EXPECT_EQ(rig.log, (std::vector<std::string>{"BG_SHOWLOGINBG", "BG_NAVIGATETO 1"}))
        << "the scenery goes back to where the login starts";
    // With neither an old nor a new screen there is nothing to play, and the manager throws
    // instead of calling the completion function.
    EXPECT_THROW(rig.manager->transition(nullptr, nullptr, [] {}), std::invalid_argument);
    EXPECT_THROW(view::menus::MenuTransitionManager(nullptr), std::invalid_argument);
}

// The lists that scale or slide as one are drawn as pictures of themselves while they tween, and
// live again once their tween has ended.
TEST(MenuTransition, ListsTweenAsPicturesAndEndLive) {
    NavRig rig;
    auto& levels = rig.show("S2");
    rig.advance(2);
    ASSERT_NE(levels.menu(), nullptr);
    EXPECT_EQ(levels.menu()->picture(), nullptr) << "at rest, live";
    platform::events::WeakRef<platform::display::DisplayObject> levelList(levels.menu());

    auto& skills = rig.show("S3");  // levels -> skills: the levels scale up and fade, the skills slide in
    rig.stage->advanceTime(1.0 / 60);
    ASSERT_NE(skills.menu(), nullptr);
    ASSERT_TRUE(levelList);
    EXPECT_NE(levelList->picture(), nullptr);
    EXPECT_NE(skills.menu()->picture(), nullptr);
    rig.advance(2);
    EXPECT_EQ(rig.completes, 2);
    EXPECT_EQ(skills.menu()->picture(), nullptr);
    if (levelList) EXPECT_EQ(levelList->picture(), nullptr);
}
