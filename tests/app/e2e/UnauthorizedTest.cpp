// The server answers 401 to a pupil's tap: the session is over. The request is not sent again (no
// pings, no "server unreachable" after the attempts); the pupil sees the ended session's alert and
// closing it leads back to the login screen, with requests let out again for the next login.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "AppUnderTest.h"
#include "app/Main.h"
#include "app/control/event/LoginEvent.h"
#include "app/mediator/AbstractMediator.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/panels/BusyPanel.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/ioc/Container.h"

namespace vindel::e2etest {
namespace {

using view::menus::AbstractMenu;

// Used both as the route that gets the fault and as the path counted in the log, so the two cannot
// drift apart.
constexpr const char* kTree = "/api/Navigation/v1/navigation/tree";


// Matches any part of the path, so "online" counts the ping of whichever service was asked.
int countOf(const std::vector<AppUnderTest::Request>& log, const std::string& needle) {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const auto& r) { return r.path.find(needle) != std::string::npos; }));
}

TEST(Unauthorized, A401EndsTheSessionAtOnceWithoutRetries) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    app.logIn("ana", "ana123");
    view::menus::Menu* menu = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        menu = app.menu();
        // The menu must be on its first screen, at rest and touchable, or the tap on a card could
        // be lost. The pointer set in this condition is the one used afterwards.
        return menu && menu->visible() && menu->navigator->activeScreenID() == AbstractMenu::MENU_DISCIPLINE &&
               !menu->navigator->isTransitionActive() && menu->touchable();
    }));
    app.advanceMs(600);

    int logouts = 0;
    auto& bus = app.core->root()->container()->dispatcher();
    auto sub = bus.on(control::event::LoginEvent::LOGOUT_EVENT, [&](platform::events::Event&) { ++logouts; });

    app.server->setFault(nlohmann::json{{"route", kTree}, {"kind", "status"}, {"status", 401}, {"body", ""}}.dump());
    // Cleared after the menu has loaded, because loading may have asked for the tree itself. From
    // here the tap should account for a single request.
    app.server->clearLog();
    std::vector<view::renderers::MenuDisciplineItemRenderer*> cards;
    collect(*menu, cards);
    ASSERT_FALSE(cards.empty());
    app.tap(*cards[0]->btnGroup()->buttons().at(0));
    ASSERT_TRUE(app.runUntil([&] { return app.alerts().size() == 1; }));
    // Time for a retry, a ping or a second alert to turn up, so the counts below show that none
    // was made.
    app.advanceMs(3000);
    const auto log = app.requests();
    EXPECT_EQ(countOf(log, kTree), 1) << "a 401 is not sent again";
    EXPECT_EQ(countOf(log, "online"), 0) << "nor checked with a ping";
    EXPECT_EQ(app.alerts().size(), 1u);
    EXPECT_EQ(logouts, 0) << "the pupil reads the alert first";
    EXPECT_TRUE(app.snapshot("unauthorized-alert"));

    // The server is healthy again before the alert closes, so the way back to the login does not
    // meet the 401.
    app.server->clearFaults();
    app.closeAlert(*app.alerts().back());
    ASSERT_TRUE(app.runUntil([&] { return app.loginReady(); }, 20000));
    app.advanceMs(1000);
    // None while the alert stood and one after it closed: closing it is what logs out, and it does
    // so once.
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(app.alerts().empty());
    EXPECT_FALSE(app.core->model()->loginData);
    EXPECT_TRUE(app.core->model()->allowRequests);
    EXPECT_FALSE(model::Constants::NEEDED_LOGOUT);
    // A static value that does not go away with the session's objects, so it has to be emptied
    // explicitly.
    EXPECT_EQ(model::Constants::TOKEN, "") << "the ended session's token is gone";
    EXPECT_FALSE(mediator::AbstractMediator::sharedBusyPanel(app.stage()).active());
}

}  // namespace
}  // namespace vindel::e2etest
