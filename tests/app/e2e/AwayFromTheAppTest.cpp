// The whole app against the school server around the window leaving the foreground: an evaluation
// handed to the viewer app and an outside app started from the apps bar both wait for the window to
// come back (Core's deactivate and activate) before the menu carries on; and an answer in flight
// holds the back key until 2000 ms after the next question was asked. Outside processes are not
// started: the launcher records them.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "AppUnderTest.h"
#include "app/Main.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/ContentEvent.h"
#include "app/control/event/evaluation/AnswerEvaluationEvent.h"
#include "app/control/event/evaluation/NextEvaluationEvent.h"
#include "app/mediator/AbstractMediator.h"
#include "app/mediator/AppMediator.h"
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
#include "app/view/renderers/AppListItemRenderer.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/NativeEvents.h"

namespace vindel::e2etest {
namespace {

using control::event::AppEvent;
using model::Constants;
using view::menus::AbstractMenu;
namespace nav = business::service::vo::navigation;


struct Away : ::testing::Test {
    AppUnderTest app{SchoolServer::Present};
    std::vector<std::vector<std::string>> launched;  // the arguments of each outside process
    std::vector<std::function<void()>> ends;          // how each process tells of its end

    void SetUp() override {
        Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
        app.devices->supportsNativeProcess = [] { return true; };
        app.devices->startProcess = [this](const std::filesystem::path&, const std::vector<std::string>& args,
                                           std::function<void()> ended) {
            launched.push_back(args);
            ends.push_back(std::move(ended));
            return true;
        };
    }
    void TearDown() override {
        Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    }

    std::shared_ptr<model::Model> model() { return app.core->model(); }
    view::menus::Menu& menu() { return *app.menu(); }
    platform::events::EventDispatcher& bus() { return app.core->root()->container()->dispatcher(); }
    bool overlayUp() { return app.overlayUp(); }
    bool idleOn(const std::string& screen) { return app.idleOn(screen); }
    int asked(const std::string& tail) { return app.asked(tail); }
    void logIn() { app.logInToAreas(); }
    // Logs in and starts a module's evaluation, which the pupil's pack hands to the viewer app.
    void startEvaluationInViewer() {
        ASSERT_NO_FATAL_FAILURE(logIn());
        // The pupil's pack opens evaluations in the viewer app, which the catalogue holds.
        model::Features::PACK_CODE = "1111";
        auto viewer = std::make_shared<view::apps::ExternalApp>();
        viewer->id = 14;
        viewer->title = "Visualizador";
        viewer->type = view::apps::AbstractApp::APP_HIDDEN;
        viewer->windowsPath = "Vindel/Visualizador.exe";
        (*model()->apps)[14] = std::shared_ptr<view::apps::AbstractApp>(viewer);

        // A system indication of the module; its notification button leads there.
        ASSERT_NO_FATAL_FAILURE(app.tapBellTo(13111));
        ASSERT_TRUE(app.runUntil([&] { return idleOn(AbstractMenu::MENU_CONTENT); }));
        app.advanceMs(1000);  // the list settles
        auto* contents = dynamic_cast<view::menus::MenuContent*>(menu().navigator->activeScreen());
        ASSERT_TRUE(contents && contents->questionsPanel);
        auto* start = contents->questionsPanel->questionBtn();
        ASSERT_TRUE(start && start->visible() && start->isEnabled());

        std::vector<platform::display::Point> openings;  // the zoom anchor of each opening asked
        auto watch = bus().on(control::event::ContentEvent::CONTENT_OPEN_EVENT, [&](platform::events::Event& e) {
            const auto& at = static_cast<control::event::ContentEvent&>(e).anchorPoint;
            openings.push_back({at.x, at.y});
        });
        app.tap(*start);
        ASSERT_TRUE(app.runUntil([&] { return launched.size() == 1; }, 5000)) << "handed to the viewer app";
        ASSERT_EQ(openings.size(), 1u);
        const auto button = start->bounds(nullptr);
        EXPECT_NEAR(openings[0].x, button.x + button.width / 2, 0.5) << "the zoom starts at the button's centre";
        EXPECT_NEAR(openings[0].y, button.y + button.height / 2, 0.5);
        EXPECT_TRUE(overlayUp()) << "the menu waits under the overlay";
        EXPECT_EQ(contents->scrollDuration(), 0);
    }
    // The pupil leaves for the outside app and, a while later, comes back to the window.
    void awayAndBack(std::int64_t awayMs) {
        app.core->onDeactivate();
        app.advanceMs(awayMs);
        app.core->onActivate();
    }
};

TEST_F(Away, EvaluationInTheViewerIsReadAgainWhenThePupilComesBack) {
    ASSERT_NO_FATAL_FAILURE(startEvaluationInViewer());
    const int finds = asked("evaluation/find"), loads = asked("navigation/openModule");
    awayAndBack(8000);
    // Back in the window: the evaluation's state is read, and 0.5 s later the module's contents.
    ASSERT_TRUE(app.runUntil([&] {
        return asked("evaluation/find") > finds && asked("navigation/openModule") > loads &&
               idleOn(AbstractMenu::MENU_CONTENT);
    }, 4000)) << "the menu never heard the window come back";
    EXPECT_FALSE(Constants::ADD_ACTIVATE_EVENT_BLOCKED);
    EXPECT_TRUE(app.alerts().empty());
}

// Without a window manager the window never loses the focus: the viewer's end is the return.
TEST_F(Away, EvaluationInTheViewerIsReadAgainWhenTheViewerEndsAndOnlyOnce) {
    ASSERT_NO_FATAL_FAILURE(startEvaluationInViewer());
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_TRUE(ends[0]) << "the viewer's end must be heard";
    const int finds = asked("evaluation/find");
    app.advanceMs(3000);
    EXPECT_TRUE(overlayUp()) << "the menu waits while the viewer runs";
    app.loop.atBoundary([&] { ends[0](); });
    ASSERT_TRUE(app.runUntil([&] { return asked("evaluation/find") > finds && idleOn(AbstractMenu::MENU_CONTENT); }, 4000))
        << "the viewer's end left the menu waiting";
    EXPECT_FALSE(overlayUp());
    // The window coming back later reads nothing again.
    const int after = asked("evaluation/find");
    awayAndBack(100);
    app.advanceMs(1500);
    EXPECT_EQ(asked("evaluation/find"), after);
    EXPECT_TRUE(app.alerts().empty());
}

TEST_F(Away, OutsideAppFromTheAppsBarUnlocksTheMenuWhenThePupilComesBack) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    // This school lists the practice app in the bar.
    auto practice = view::apps::appAs<view::apps::ExternalApp>(model()->apps->at(17));
    ASSERT_TRUE(practice);
    practice->type = view::apps::AbstractApp::APP_BAR;
    // What the practice app is started for: a free practice (the desktop hands it its launch record).
    model()->vindelQuilloType = 5;

    std::vector<view::renderers::MenuDisciplineItemRenderer*> cards;
    collect(app.stage(), cards);
    ASSERT_FALSE(cards.empty());
    const auto disciplines = cards[0]->disciplines();
    for (std::size_t i = 0; i < disciplines.size(); ++i)
        if (disciplines[i]->Codigo() == "MAT") app.tap(*cards[0]->btnGroup()->buttons().at(i));
    auto practiceButton = [&]() -> view::renderers::AppListItemRenderer* {
        std::vector<view::renderers::AppListItemRenderer*> buttons;
        if (menu().apps) collect(*menu().apps, buttons);
        for (auto* b : buttons)
            if (b->visible() && b->app() && b->app()->id == 17) return b;
        return nullptr;
    };
    ASSERT_TRUE(app.runUntil([&] { return practiceButton() && menu().apps->isShown() && idleOn(AbstractMenu::MENU_LEVEL); }));
    app.advanceMs(600);  // the bar's slide
    // The catalogue's last app: the pupil scrolls the bar to its end.
    auto* list = menu().apps->list();
    app.loop.atBoundary([&] { list->setHorizontalScrollPosition(list->maxHorizontalScrollPosition()); });
    app.advanceMs(100);
    auto* button = practiceButton();
    ASSERT_TRUE(button);
    ASSERT_LT(button->bounds(nullptr).right(), app.stage().stageWidth() + 0.5) << "on screen";

    app.tap(*button);
    ASSERT_TRUE(app.runUntil([&] { return launched.size() == 1; }, 3000)) << "started as a process";
    EXPECT_EQ(launched[0].back(), "QUILLO");
    app.advanceMs(500);
    EXPECT_FALSE(menu().touchable()) << "locked while the pupil is in the other app";

    awayAndBack(3000);
    EXPECT_TRUE(app.runUntil([&] { return menu().touchable(); }, 1000)) << "the menu never heard the window come back";
    EXPECT_TRUE(app.alerts().empty());
}

TEST_F(Away, AnswerInFlightHoldsTheBackKeyUntilTwoSecondsAfterTheNextQuestion) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(app.core->root()->container());
    auto host = app.core->root()->container()->find<mediator::AppMediator>();
    ASSERT_TRUE(host);
    // The back key as the root view relays it from the window.
    auto backSwallowed = [&] {
        platform::runtime::NativeKeyboardEvent key(platform::runtime::NativeKeyboardEvent::KEY_DOWN,
                                                  mediator::AppMediator::BACK_KEY);
        app.loop.atBoundary([&] { app.core->root()->dispatchEvent(AppEvent(AppEvent::KEYDOWN, false, std::any(&key))); });
        return key.isDefaultPrevented();
    };
    auto send = [&](platform::events::Event& request) { app.loop.atBoundary([&] { bus().dispatchEvent(request); }); };

    EXPECT_FALSE(backSwallowed());
    control::event::evaluation::AnswerEvaluationEvent answer(1, "B", 12);
    send(answer);
    EXPECT_TRUE(host->isBusy) << "at the send, before any answer";
    EXPECT_TRUE(backSwallowed());

    app.advanceMs(1000);
    control::event::evaluation::NextEvaluationEvent next(1);
    send(next);
    app.advanceMs(1800);
    EXPECT_TRUE(backSwallowed()) << "still inside the 2000 ms after the next question";
    app.advanceMs(400);
    EXPECT_FALSE(host->isBusy);
    EXPECT_FALSE(backSwallowed());
}

}  // namespace
}  // namespace vindel::e2etest
