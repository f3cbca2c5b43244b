// The whole app against the school server: from the level screen the pupil opens internal apps
// from the apps bar; each zooms in in its frame over the hidden menu, loads its data from the
// server and closes again with the frame's close button.

#include <gtest/gtest.h>

#include <vector>

#include "AppUnderTest.h"
#include "app/view/popups/AlertPopup.h"
#include "app/apps/performance/AppPerformance.h"
#include "app/apps/task/AppTask.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/view/App.h"
#include "app/model/apps/AbstractApp.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/panels/AppInteractionPanel.h"
#include "app/view/panels/AppPanel.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"

namespace vindel::e2etest {
namespace {


// Drives the apps bar by touch in a running app: one Bar holds the app and its school server for a
// whole test. toLevels comes first, because button and open read the bar that the level screen
// shows, and closeFrame needs a frame that open has brought up. Nothing is cached between these
// calls: menu and frame are looked up on the stage or in the app each time, so a null frame means
// that no app is open.
struct Bar {
    AppUnderTest app{SchoolServer::Present};

    // Dereferences the app's menu pointer, so it may be called only once that pointer is set.
    view::menus::Menu& menu() { return *app.menu(); }
    view::App* frame() { return first<view::App>(app.stage()); }
    // Logged in, on the level screen with the apps bar in place.
    void toLevels() {
        ASSERT_TRUE(app.reachLogin());
        app.logIn("ana", "ana123");
        ASSERT_TRUE(app.runUntil([&] {
            // The null check stands first because the later terms go through menu(), which
            // dereferences the same pointer.
            return app.menu() && app.menu()->visible() &&
                   menu().navigator->activeScreenID() == view::menus::AbstractMenu::MENU_DISCIPLINE &&
                   !menu().navigator->isTransitionActive() && menu().touchable();
        }));
        app.advanceMs(600);
        auto* card = first<view::renderers::MenuDisciplineItemRenderer>(app.stage());
        ASSERT_TRUE(card);
        const auto disciplines = card->disciplines();
        // Disciplines and buttons are paired by index: if "MAT" is the third discipline, the
        // button at index 2 is tapped. With no "MAT" nothing is tapped and the wait below fails.
        for (std::size_t i = 0; i < disciplines.size(); ++i)
            if (disciplines[i]->Codigo() == "MAT") app.tap(*card->btnGroup()->buttons().at(i));
        ASSERT_TRUE(app.runUntil([&] {
            auto* bar = menu().apps;
            return menu().navigator->activeScreenID() == view::menus::AbstractMenu::MENU_LEVEL && bar &&
                   bar->isShown() && bar->list() && bar->list()->dataProvider() &&
                   bar->list()->dataProvider()->length() > 0 && !menu().navigator->isTransitionActive() &&
                   menu().touchable();
        }));
        // The bar can count as shown while it still slides, and open() reads a button's position
        // only once, before it touches.
        app.advanceMs(600);
    }
    // Null when no renderer carries the id; renderers without an app are skipped.
    view::renderers::AppListItemRenderer* button(int appId) {
        std::vector<view::renderers::AppListItemRenderer*> all;
        collect(*menu().apps, all);
        for (auto* b : all)
            if (b->app() && b->app()->id == appId) return b;
        return nullptr;
    }
    // Taps the bar's button of the app and waits for its frame to be up with its control.
    template <class A>
    A* open(int appId) {
        auto* b = button(appId);
        if (!b) return nullptr;
        const auto r = b->button()->bounds(nullptr);
        // The centre of the button: x 100 and width 80 give a touch at x 140.
        const platform::display::Point p{r.x + r.width / 2, r.y + r.height / 2};
        // Both phases go out in one callback at the same point, so the touch is a tap without
        // movement.
        app.loop.atBoundary([&] {
            app.stage().processTouch(0, platform::display::TouchPhase::Began, p);
            app.stage().processTouch(0, platform::display::TouchPhase::Ended, p);
        });
        A* control = nullptr;
        app.runUntil([&] {
            auto* f = frame();
            // Evaluated afresh at each check; a frame holding a control of another type gives
            // null, so the wait goes on.
            control = f ? dynamic_cast<A*>(f->appControl()) : nullptr;
            return control && f->active && f->touchable();
        });
        return control;
    }
    bool closeFrame() {
        auto* f = frame();
        if (!f || !f->interaction() || !f->interaction()->btnClose) return false;
        app.tap(*f->interaction()->btnClose);
        // Closed means more than the frame being gone: the menu must also be visible and accept
        // touches again.
        return app.runUntil([&] { return !frame() && menu().visible() && menu().touchable(); });
    }
};

TEST(AppsFromTheBar, TheTaskAppOpensLoadsItsTasksAndClosesBackToTheMenu) {
    Bar b;
    b.toLevels();
    ASSERT_NE(b.button(5), nullptr) << "the task app is in the bar";
    auto* tasks = b.open<apps::task::AppTask>(5);
    ASSERT_NE(tasks, nullptr) << "the task app's frame zoomed in";
    EXPECT_FALSE(b.menu().visible()) << "the menu hides under the frame";
    // open() waits for the frame and its control, not for data, so the tasks need their own wait.
    ASSERT_TRUE(b.app.runUntil([&] { return tasks->dataProvider() && tasks->dataProvider()->length() > 0; }))
        << "the tasks came from the server";
    b.app.advanceMs(800);
    EXPECT_TRUE(b.app.snapshot("app-tasks"));
    EXPECT_TRUE(b.closeFrame());
    EXPECT_TRUE(b.app.snapshot("app-tasks-closed"));
}

TEST(AppsFromTheBar, ThePerformanceAppShowsThePupilsWeeks) {
    Bar b;
    b.toLevels();
    auto* performance = b.open<apps::performance::AppPerformance>(3);
    // Null covers both a missing bar button and a control that never appeared.
    ASSERT_NE(performance, nullptr);
    ASSERT_TRUE(b.app.runUntil([&] { return performance->weeklyPointsProvider() != nullptr; }))
        << "the weekly points came from the server";
    b.app.advanceMs(800);
    EXPECT_TRUE(b.app.snapshot("app-performance"));
    EXPECT_TRUE(b.closeFrame());
}

}  // namespace
}  // namespace vindel::e2etest
