// The whole app against the school server where a step goes wrong: a deep link the server refuses,
// an evaluation whose viewer program cannot start, a re-check that keeps failing and an outside app
// that never takes the window. Each ends on a screen the pupil can use. Outside programs are real
// processes started from a temporary installation.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppUnderTest.h"
#include "TempDir.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/mediator/AbstractMediator.h"
#include "app/Main.h"
#include "app/mediator/MenuMediator.h"
#include "platform/ioc/Container.h"
#include "app/model/Constants.h"
#include "app/model/Features.h"
#include "app/model/Model.h"
#include "app/model/apps/ExternalApp.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/menus/MenuContent.h"
#include "app/view/menus/MenuInteractionPanel.h"
#include "app/view/panels/AppPanel.h"
#include "app/view/panels/BusyPanel.h"
#include "app/view/panels/MenuContentQuestionAreaPanel.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/List.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"

namespace vindel::e2etest {
namespace {

namespace fs = std::filesystem;
namespace nav = business::service::vo::navigation;
using model::Constants;
using nlohmann::json;
using view::menus::AbstractMenu;

// Ends in a slash, so a route is this prefix plus its tail: kNav + "navigation/tree" gives
// "/api/Navigation/v1/navigation/tree". The same full string sets the fault and is counted by
// asked().
const std::string kNav = "/api/Navigation/v1/";


// Common ground of every test below. gtest builds a new fixture object per test, so each one
// starts with its own running app and its own installation folder, and a start or stop mark from
// one test cannot reach the next.
struct ComeBack : ::testing::Test {
    AppUnderTest app{SchoolServer::Present};
    testsupport::TempDir install;  // where the outside programs are looked for

    void SetUp() override {
        // This flag is static and outlives the app of a single test, so it is cleared both before
        // and after: a test that ends in the middle of a hand-over must not change how the next
        // one starts.
        Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
        // A function, not a stored path: the folder is read when the app asks for it, so programs
        // may be written into it at any later step of the test.
        app.devices->installDirectory = [this] { return install.path(); };
    }
    void TearDown() override {
        // Runs even when an ASSERT has ended the test early, so a program left running still gets
        // its stop mark. The loop below then waits in real time, since the program is a separate
        // process: at most 300 turns of 10 ms, about 3 s, and not at all if there is no start
        // mark.
        release();
        // The program ends within a few of its turns; it takes its start mark with it.
        for (int i = 0; i < 300 && fs::exists(install / "started"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    }

    std::shared_ptr<model::Model> model() { return app.core->model(); }
    view::menus::Menu& menu() { return *app.menu(); }
    bool overlayUp() { return app.overlayUp(); }
    bool idleOn(const std::string& screen) { return app.idleOn(screen); }
    int asked(const std::string& tail) { return app.asked(tail); }
    void logIn() { app.logInToAreas(); }
    // The server's reply is checked too: if the fault were not accepted, the request would go
    // through and the test would fail later for a misleading reason. The reply is compared as
    // JSON, so spacing does not matter.
    void refuse(json fault) { ASSERT_EQ(json::parse(app.server->setFault(fault.dump())), json({{"ok", true}})); }
    void tapBell() { app.tapBellTo(13111); }
    // Relies on the card's buttons standing in the same order as its disciplines: the index found
    // in one list is used in the other. A code that no discipline has taps nothing and reports
    // nothing here; the caller notices it when the next screen does not come.
    void tapDiscipline(const std::string& code) {
        std::vector<view::renderers::MenuDisciplineItemRenderer*> cards;
        collect(app.stage(), cards);
        ASSERT_FALSE(cards.empty());
        const auto disciplines = cards[0]->disciplines();
        for (std::size_t i = 0; i < disciplines.size(); ++i)
            if (disciplines[i]->Codigo() == code) app.tap(*cards[0]->btnGroup()->buttons().at(i));
    }
    // The contents of module 13111, reached through the bell, with the evaluation's start button.
    platform::controls::Button* toEvaluation() {
        // Needs the login to be done. It returns a value, so gtest's ASSERT macros cannot be used
        // in this body; each step that fails gives nullptr instead, and the callers assert on
        // that.
        tapBell();
        if (!app.runUntil([&] { return idleOn(AbstractMenu::MENU_CONTENT); })) return nullptr;
        app.advanceMs(1000);  // the list settles
        auto* contents = dynamic_cast<view::menus::MenuContent*>(menu().navigator->activeScreen());
        if (!contents || !contents->questionsPanel) return nullptr;
        auto* start = contents->questionsPanel->questionBtn();
        // A hidden or disabled button counts as none, so the test stops at the caller's ASSERT and
        // does not tap something that cannot answer.
        return start && start->visible() && start->isEnabled() ? start : nullptr;
    }
    // The pupil's pack opens evaluations in the viewer app, found at Vindel/Visualizador.sh.
    void viewerInTheCatalogue() {
        // Works on the model of the running app, so both callers log in first. An entry that
        // already has the number 14 is replaced.
        model::Features::PACK_CODE = "1111";
        auto viewer = std::make_shared<view::apps::ExternalApp>();
        viewer->id = 14;
        viewer->title = "Visualizador";
        viewer->type = view::apps::AbstractApp::APP_HIDDEN;
        viewer->windowsPath = "Vindel/Visualizador.sh";
        (*model()->apps)[14] = std::shared_ptr<view::apps::AbstractApp>(viewer);
        // Only the folder is made, not the program. Each test then decides what stands at the
        // path: nothing, a file that cannot be run, or a script from program(). The folder must
        // exist because an ofstream does not create directories.
        fs::create_directories(install / "Vindel");
    }
    // An outside program that marks its start and runs until release() (or its folder is gone).
    void program(const std::string& relative) {
        // The script writes "started", looks for "stop" about every 0.05 s and deletes "started"
        // on its way out. The presence of that one file therefore means "running". It also leaves
        // the loop when the installation folder vanishes, so it cannot outlive the test for long.
        const fs::path path = install / relative;
        fs::create_directories(path.parent_path());
        const std::string dir = install.path().string(), started = (install / "started").string(),
                          stop = (install / "stop").string();
        // The stream is a temporary and closes at the end of this statement, so the whole script
        // is on disk before it is made executable or started.
        std::ofstream(path) << "#!/bin/sh\n: > '" << started << "'\nwhile [ ! -e '" << stop << "' ] && [ -d '" << dir
                            << "' ]; do sleep 0.05; done\nrm -f '" << started << "'\n";
        // A file written by a stream has no execute permission. Without this step the program
        // would be just the "NotExecutable" case of the viewer tests.
        fs::permissions(path, fs::perms::owner_all);
    }
    // Waits up to 5000 ms for the mark while the app goes on running; running() below looks only
    // once, at this moment.
    bool started() { return app.runUntil([&] { return fs::exists(install / "started"); }, 5000); }
    bool running() { return fs::exists(install / "started"); }
    // The stop mark stays in the folder. A program started after it in the same test would
    // therefore end at once.
    void release() { std::ofstream(install / "stop") << ""; }
    // Calls the app's window handlers directly, with the app's time running on between them, so a
    // test decides exactly when the window is lost and given back.
    void awayAndBack(std::int64_t awayMs) {
        app.core->onDeactivate();
        app.advanceMs(awayMs);
        app.core->onActivate();
    }
};

// ---- A deep link the server refuses ----------------------------------------------------------------

struct RefusedCase {
    // Becomes part of the gtest name and of the snapshot's file name, so it may hold only letters,
    // digits and underscores.
    const char* name;
    std::string route;
    json match;  // the request of the deep link, not the ones of the pupil's own steps
};

// gtest finds this by the argument's type and prints the name in its messages; without it the
// parameter would appear as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedDeepLink : public ComeBack, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDeepLink, TakesTheOverlayAwayShowsTheAlertAndLeavesThePupilWhereTheyWere) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(logIn());
    // Set after the login, so that the login's own requests are answered normally. The test does
    // not take the fault back before it taps Mathematics at the end.
    refuse({{"route", c.route}, {"match", c.match}, {"kind", "coded"}, {"code", "Navigation5"},
            {"message", "Módulo não encontrado"}});
    ASSERT_NO_FATAL_FAILURE(tapBell());
    ASSERT_TRUE(app.runUntil([&] { return asked(c.route) > 0; }, 5000));
    // All three must hold in the same moment. The alert alone would not be enough: it could stand
    // there while the overlay still covers a locked menu.
    ASSERT_TRUE(app.runUntil([&] { return app.alerts().size() == 1 && !overlayUp() && menu().touchable(); }, 5000))
        << "the menu stayed locked under the overlay";
    EXPECT_EQ(menu().navigator->activeScreenID(), AbstractMenu::MENU_DISCIPLINE);
    EXPECT_TRUE(app.snapshot(std::string("deep-link-refused-") + c.name));

    app.closeAlert(*app.alerts().front());
    EXPECT_TRUE(app.alerts().empty());
    // Touchable is not yet usable: one more real step shows that the menu can still load and
    // change screens after the refusal.
    ASSERT_NO_FATAL_FAILURE(tapDiscipline("MAT"));
    EXPECT_TRUE(app.runUntil([&] { return idleOn(AbstractMenu::MENU_LEVEL); })) << "the menu goes on as before";
}

// The link can be refused at either of two requests, the one for the module's parent nodes or the
// one for the level nodes, and both must end the same way. The lambda puts the case name in place
// of gtest's running number.
INSTANTIATE_TEST_SUITE_P(
    Requests, RefusedDeepLink,
    ::testing::Values(RefusedCase{"Ancestry", kNav + "navigation/ParentNodesByNode", {{"NodeId", 13111}}},
                      RefusedCase{"Levels", kNav + "navigation/tree", {{"MinDepth", 2}, {"MaxDepth", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- An evaluation whose viewer program cannot start ------------------------------------------------

struct ViewerCase {
    const char* name;
    bool present;  // the file is there, but it cannot be run
};

void PrintTo(const ViewerCase& c, std::ostream* os) { *os << c.name; }

class ViewerThatCannotStart : public ComeBack, public ::testing::WithParamInterface<ViewerCase> {};

TEST_P(ViewerThatCannotStart, ShowsItsAlertAndWaitsForNoReturn) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    viewerInTheCatalogue();
    // Has to follow viewerInTheCatalogue(), which makes the folder. The script itself is valid; it
    // lacks only the execute permission.
    if (GetParam().present) std::ofstream(install / "Vindel/Visualizador.sh") << "#!/bin/sh\n";
    auto* start = toEvaluation();
    ASSERT_TRUE(start);

    app.tap(*start);
    ASSERT_TRUE(app.runUntil([&] { return app.alerts().size() == 1; }, 5000)) << "the native-process alert";
    app.advanceMs(1500);
    // Looked at 1500 ms after the alert, so an overlay that comes up late is caught as well.
    EXPECT_FALSE(overlayUp()) << "the overlay waits for a window that no program will hand back";
    EXPECT_EQ(app.alerts().front()->title, "Aviso!");
    EXPECT_EQ(app.alerts().front()->message,
              "Não foi possível encontrar o Vindel Lumet instalado em seu dispositivo. Verifique se ele foi instalado "
              "corretamente e/ou se o Vindel tem permissão de acesso ao lumet.");
    EXPECT_TRUE(app.snapshot(std::string("viewer-cannot-start-") + GetParam().name));
    app.closeAlert(*app.alerts().front());
    EXPECT_TRUE(app.runUntil([&] { return idleOn(AbstractMenu::MENU_CONTENT); }, 2000));
    EXPECT_FALSE(Constants::ADD_ACTIVATE_EVENT_BLOCKED) << "the next hand-over arms its wait again";
}

INSTANTIATE_TEST_SUITE_P(Programs, ViewerThatCannotStart,
                         ::testing::Values(ViewerCase{"Missing", false}, ViewerCase{"NotExecutable", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A re-check that keeps failing ---------------------------------------------------------------

TEST_F(ComeBack, ReCheckThatKeepsFailingOffersAWayBackToTheContents) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    viewerInTheCatalogue();
    program("Vindel/Visualizador.sh");
    auto* start = toEvaluation();
    ASSERT_TRUE(start);
    app.tap(*start);
    ASSERT_TRUE(started()) << "handed to the viewer app";
    // Only after the start mark has been seen: with the stop mark already in place the script
    // would end at once and the mark could be missed.
    release();

    // Placed between the hand-over and the return, so opening the evaluation succeeds and only the
    // check made on coming back is refused.
    refuse({{"route", "/api/Evaluation/v1/evaluation/find"}, {"kind", "coded"}, {"code", "Eval9"},
            {"message", "Sem conexão"}});
    awayAndBack(3000);
    ASSERT_TRUE(app.runUntil([&] { return app.alerts().size() == 1; }, 5000)) << "the lost-connection alert";
    auto buttons = app.alerts().front()->buttons();
    ASSERT_EQ(buttons.size(), 2u) << "try again, and a way out";
    EXPECT_EQ(buttons[0]->label(), "Tentar novamente");
    EXPECT_EQ(buttons[1]->label(), "Voltar");
    EXPECT_TRUE(app.snapshot("recheck-failed"));

    // A starting count, since finds may have been sent before. If it is 2, the retry must bring it
    // to 3, and the last line of the test demands that it is still 3 after leaving.
    const int finds = asked("evaluation/find");
    app.closeAlert(*app.alerts().front());  // try again: it fails again
    ASSERT_TRUE(app.runUntil([&] { return asked("evaluation/find") > finds && app.alerts().size() == 1; }, 5000));
    EXPECT_TRUE(overlayUp()) << "the overlay stays while the pupil may try again";

    app.advanceMs(400);
    app.tap(*app.alerts().front()->buttons().at(1));
    ASSERT_TRUE(app.runUntil([&] { return app.alerts().empty() && idleOn(AbstractMenu::MENU_CONTENT); }, 3000))
        << "the contents screen never came back";
    EXPECT_FALSE(Constants::ADD_ACTIVATE_EVENT_BLOCKED);
    EXPECT_EQ(asked("evaluation/find"), finds + 1) << "leaving asks nothing more";
}

// ---- An outside app from the apps bar --------------------------------------------------------------

enum class Outside { CannotStart, Ends, NeverTakesTheWindow };

struct OutsideCase {
    const char* name;
    Outside what;
};

void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }

class OutsideAppFromTheBar : public ComeBack, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideAppFromTheBar, UnlocksTheMenuWithoutTheWindowComingBack) {
    const auto& c = GetParam();
    // The wait set below is in seconds: the 6 is the 6000 ms that the cases measure against. It is
    // put into the container before the program is tapped, so that the hand-over uses it.
    ASSERT_NO_FATAL_FAILURE(logIn());
    // A shorter bound keeps the test short.
    app.core->root()->container()->addBean(
        std::make_shared<mediator::MenuMediator::OutsideAppWait>(mediator::MenuMediator::OutsideAppWait{6}));
    // This school lists the practice app in the bar, here as a program of the installation.
    auto practice = view::apps::appAs<view::apps::ExternalApp>(model()->apps->at(17));
    ASSERT_TRUE(practice);
    // Type and path are changed before a discipline is tapped, because the bar is first needed on
    // the level screen that the tap opens.
    practice->type = view::apps::AbstractApp::APP_BAR;
    practice->windowsPath = "Vindel/Pratica.sh";
    if (c.what != Outside::CannotStart) program(practice->windowsPath);
    model()->vindelQuilloType = 5;

    ASSERT_NO_FATAL_FAILURE(tapDiscipline("MAT"));
    // Looks the button up anew on each call and keeps no pointer, so the answer still holds after
    // the bar has been filled or scrolled. Null means no bar, or no visible button for app 17.
    auto button = [&]() -> view::renderers::AppListItemRenderer* {
        std::vector<view::renderers::AppListItemRenderer*> buttons;
        if (menu().apps) collect(*menu().apps, buttons);
        for (auto* b : buttons)
            if (b->visible() && b->app() && b->app()->id == 17) return b;
        return nullptr;
    };
    ASSERT_TRUE(app.runUntil([&] { return button() && menu().apps->isShown() && idleOn(AbstractMenu::MENU_LEVEL); }));
    app.advanceMs(600);
    auto* list = menu().apps->list();
    // Scrolls the bar to its far end before the tap; the button is then looked up again, as it
    // must be visible there.
    app.loop.atBoundary([&] { list->setHorizontalScrollPosition(list->maxHorizontalScrollPosition()); });
    app.advanceMs(100);
    ASSERT_TRUE(button());

    // Taken before the tap and on the app's own clock, so the times below include the start of the
    // program.
    const std::int64_t tappedMs = app.loop.nowMs();
    app.tap(*button());
    switch (c.what) {
        case Outside::CannotStart:
            // The limit of 3000 ms is below the bound of 6000, so the menu must have been unlocked
            // by the failed start and not by the bound running out.
            ASSERT_TRUE(app.runUntil([&] { return app.alerts().size() == 1 && menu().touchable(); }, 3000));
            // The alert names the program that did not start, not the viewer.
            EXPECT_EQ(app.alerts().front()->message,
                      "Não foi possível encontrar o app “" + practice->title +
                          "” instalado em seu dispositivo. Verifique se ele foi instalado corretamente e/ou se o "
                          "Vindel tem permissão de acesso a ele.");
            // Pins the title used in the expected message above; otherwise an empty title on both
            // sides would pass.
            EXPECT_EQ(practice->title, "Prática");
            app.advanceMs(600);  // the alert's opening
            EXPECT_TRUE(app.snapshot("practice-app-cannot-start"));
            app.closeAlert(*app.alerts().front());
            // A window event long after the failed start finds nothing waiting.
            awayAndBack(500);
            app.advanceMs(200);
            EXPECT_TRUE(idleOn(AbstractMenu::MENU_LEVEL));
            break;
        case Outside::Ends:
            ASSERT_TRUE(started());
            app.advanceMs(1000);
            EXPECT_FALSE(menu().touchable()) << "locked while the program runs";
            release();
            ASSERT_TRUE(app.runUntil([&] { return menu().touchable(); }, 3000)) << "the program's end went unheard";
            // Needed besides the wait above: started() alone may take up to 5000 ms, and with the
            // 1000 ms after it the bound could have unlocked the menu instead.
            EXPECT_LT(app.loop.nowMs() - tappedMs, 6000) << "before the bound";
            break;
        case Outside::NeverTakesTheWindow:
            ASSERT_TRUE(started());
            // Brings the clock to 5000 ms after the tap, however long the start took: after 700 ms
            // it advances 4300. The wait below then reaches to about 7000, so the bound at 6000
            // falls inside it.
            app.advanceMs(5000 - (app.loop.nowMs() - tappedMs));
            EXPECT_FALSE(menu().touchable()) << "the bound is not over yet";
            ASSERT_TRUE(app.runUntil([&] { return menu().touchable(); }, 2000)) << "locked past the bound";
            // The start mark is still there, so the unlocking cannot have come from the program's
            // end. TearDown() stops it.
            EXPECT_TRUE(running()) << "the program still runs";
            break;
    }
    // Holds for all three cases: the failed start has closed its one alert, and the other two must
    // not have raised any.
    EXPECT_TRUE(app.alerts().empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, OutsideAppFromTheBar,
                         ::testing::Values(OutsideCase{"CannotStart", Outside::CannotStart},
                                           OutsideCase{"Ends", Outside::Ends},
                                           OutsideCase{"NeverTakesTheWindow", Outside::NeverTakesTheWindow}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vindel::e2etest
