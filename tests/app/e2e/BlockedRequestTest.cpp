// A session the server ends: the pupil's tap meets "NoSession", the app shows its alert and blocks
// requests until the next login. A request made while that alert is up (here one sent the way the
// mediators send theirs: overlay up, fault presented once the overlay is down) is answered with
// the "requests blocked" fault, so its caller takes its overlay down again. Left unanswered, that
// overlay would stay over the alert for good and the pupil could never close it. The session's end
// is told once: no second alert, and closing the one alert ends the session at the login screen.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AppUnderTest.h"
#include "app/Main.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/error/ServerError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/LoginEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/navigation/GetDisciplinesEvent.h"
#include "app/mediator/AbstractMediator.h"
#include "app/model/Model.h"
#include "app/view/Login.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/panels/BusyPanel.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"

namespace vindel::e2etest {
namespace {

using control::event::AppEvent;
using control::event::MenuEvent;
using view::menus::AbstractMenu;

constexpr const char* kTree = "/api/Navigation/v1/navigation/tree";


TEST(BlockedRequests, ARequestWhileTheSessionAlertIsUpIsAnsweredAndTheSessionEndsOnce) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    app.logIn("ana", "ana123");
    auto* menu = static_cast<view::menus::Menu*>(nullptr);
    ASSERT_TRUE(app.runUntil([&] {
        menu = app.menu();
        return menu && menu->visible() && menu->navigator->activeScreenID() == AbstractMenu::MENU_DISCIPLINE &&
               !menu->navigator->isTransitionActive() && menu->touchable();
    }));
    app.advanceMs(600);

    auto& bus = app.core->root()->container()->dispatcher();
    int invalidSessions = 0, logouts = 0;
    // Either channel: the bus, or the root view whose events the container also delivers.
    std::vector<platform::events::Subscription> subs;
    for (platform::events::EventDispatcher* channel :
         {&bus, static_cast<platform::events::EventDispatcher*>(app.core->root())}) {
        subs.push_back(channel->on(MenuEvent::INVALID_SESSION, [&](platform::events::Event&) { ++invalidSessions; }));
        subs.push_back(channel->on(control::event::LoginEvent::LOGOUT_EVENT, [&](platform::events::Event&) { ++logouts; }));
    }

    // The server has ended the session: the next tree request answers "NoSession".
    app.server->setFault(nlohmann::json{{"route", kTree}, {"kind", "coded"}, {"status", 500},
                                        {"code", "NoSession"}, {"message", "Sem sessão"}}
                             .dump());
    std::vector<view::renderers::MenuDisciplineItemRenderer*> cards;
    collect(*menu, cards);
    ASSERT_FALSE(cards.empty());
    app.tap(*cards[0]->btnGroup()->buttons().at(0));
    ASSERT_TRUE(app.runUntil([&] { return app.alerts().size() == 1; }));
    EXPECT_FALSE(app.core->model()->allowRequests) << "the session alert blocks requests";

    // While the alert is up, one more request goes out the way a mediator sends one.
    int heard = 0;
    auto responder = business::service::makeResponder(
        [&](const business::service::ServiceResult&) { ++heard; },
        [&](const business::service::ServiceFault& f) {
            ++heard;
            bus.dispatchEvent(AppEvent(AppEvent::REMOVE_BUSY));
            throw control::error::ServerError(f);
        });
    app.loop.atBoundary([&] {
        bus.dispatchEvent(AppEvent(AppEvent::SHOW_BUSY));
        control::event::navigation::GetDisciplinesEvent again(false, responder);
        bus.dispatchEvent(again);
    });
    app.advanceMs(2000);
    EXPECT_EQ(heard, 1) << "the blocked request is answered";
    EXPECT_EQ(app.alerts().size(), 1u) << "its fault raises no second session alert";
    EXPECT_FALSE(mediator::AbstractMediator::sharedBusyPanel(app.stage()).active())
        << "nothing covers the alerts";

    for (int i = 0; i < 3 && !app.alerts().empty(); ++i) app.closeAlert(*app.alerts().back());
    ASSERT_TRUE(app.runUntil([&] { return app.loginReady(); }, 20000));
    app.advanceMs(2000);
    EXPECT_EQ(invalidSessions, 1) << "the ended session is reported once";
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(app.alerts().empty());
    EXPECT_TRUE(app.core->model()->allowRequests) << "the logout lets requests out again";
    auto& busy = mediator::AbstractMediator::sharedBusyPanel(app.stage());
    EXPECT_FALSE(busy.active());
    EXPECT_FALSE(busy.stage()) << "the overlay has left the stage";
    EXPECT_TRUE(app.snapshot("blocked-request-login"));
}

}  // namespace
}  // namespace vindel::e2etest
