// The whole app against the school server: start-up to the login screen, a typed login, the
// hand-over to the menu, the failures a pupil meets at the login screen, and the quit back.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "AppUnderTest.h"
#include "app/brevio/controls/navigation/NavigationBar.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/Main.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/view/Login.h"
#include "app/view/menus/Menu.h"
#include "app/view/menus/MenuInteractionPanel.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/popups/advancesettings/SettingsPopup.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace vindel::e2etest {
namespace {

using model::Constants;

constexpr const char* kAuthentication = "/api/User/v1/authentication/";
constexpr const char* kAppList = "/api/User/v1/app/list";
constexpr const char* kTree = "/api/Navigation/v1/navigation/tree";

// Returns the position of the first request to this path, or -1. The result is signed so that a
// missing request fails the order checks too: with the login at 2, a tree never asked for gives
// -1, which is not greater than 2.
std::ptrdiff_t indexOf(const std::vector<AppUnderTest::Request>& log, const std::string& path) {
    auto it = std::find_if(log.begin(), log.end(), [&](const auto& r) { return r.path == path; });
    return it == log.end() ? -1 : it - log.begin();
}

TEST(LoginToMenu, TypedLoginReachesTheServerAndOpensTheMenu) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    EXPECT_TRUE(app.alerts().empty());

    // Goes through the typed fields of the login screen, so the body checked below is what the
    // pupil's input became on the wire.
    app.logIn("ana", "ana123");
    ASSERT_TRUE(app.runUntil([&] { return app.menuShown(); }));

    const auto log = app.requests();
    const auto login = indexOf(log, kAuthentication);
    // Guards the indexing below, where -1 would read outside the log.
    ASSERT_GE(login, 0);
    // With exceptions off, text that is not JSON gives a discarded value instead of throwing here;
    // value() then throws, as it accepts objects only, so an unreadable body still fails the test.
    const auto body = nlohmann::json::parse(log[login].body, nullptr, false);
    EXPECT_EQ(body.value("lgn", ""), "ana");
    EXPECT_EQ(body.value("snh", ""), "ana123");
    // Both requests have to come after the login. Their order between themselves is left open.
    EXPECT_GT(indexOf(log, kAppList), login);
    EXPECT_GT(indexOf(log, kTree), login) << "the disciplines were not asked for";

    auto model = app.core->model();
    ASSERT_TRUE(model && model->loginData);
    // The token has to be the one the school server gives ana; later tests tell the sessions apart
    // by this value.
    EXPECT_EQ(Constants::TOKEN, "sess-ana-7f3a");
    EXPECT_EQ(model->loginUser.value_or(""), "ana");
    ASSERT_TRUE(model->apps);
    EXPECT_FALSE(model->apps->empty());
    EXPECT_TRUE(model->guid) << "every request id comes from the Model's generator";

    app.advanceMs(2000);  // the menu's entry
    auto* menu = app.menu();
    // Stops the test before the members are dereferenced, as the menu or its bar may be null.
    ASSERT_TRUE(menu && menu->interaction);
    EXPECT_TRUE(menu->interaction->stage());
    auto* breadcrumb = menu->interaction->navigationBar;
    ASSERT_TRUE(breadcrumb) << "the breadcrumb is part of the menu bar";
    EXPECT_TRUE(breadcrumb->stage() && breadcrumb->visible());
    EXPECT_TRUE(app.alerts().empty());
    EXPECT_TRUE(app.snapshot("menu-after-login"));
}

TEST(LoginToMenu, WrongPasswordAlertsAndTheScreenStaysUsable) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());

    app.logIn("ana", "errada");
    ASSERT_TRUE(app.runUntil([&] { return !app.alerts().empty(); }));
    auto* alert = app.alerts().front();
    EXPECT_EQ(alert->title, "Aviso!");
    // Compared whole, unlike the connection alert further down, of which only the beginning is
    // checked.
    EXPECT_EQ(alert->message, "Usuário ou senha inválidos.");
    EXPECT_FALSE(app.core->model()->loginData);
    app.advanceMs(500);  // the alert's opening
    app.snapshot("login-wrong-password");

    app.closeAlert(*alert);
    EXPECT_TRUE(app.alerts().empty());
    // Closing the alert is not enough: the screen has to be ready before the fields are filled
    // again.
    ASSERT_TRUE(app.runUntil([&] { return app.loginReady(); }));

    // Usable again: the same screen logs in with the right password.
    app.login()->inputUser->setText("");
    // The refused attempt typed into both fields, so they are emptied first; otherwise the new
    // password could be added to "errada".
    app.login()->inputPass->setText("");
    app.logIn("ana", "ana123");
    EXPECT_TRUE(app.runUntil([&] { return app.menuShown(); }));
}

TEST(LoginToMenu, TheLoginScreensServerButtonOpensTheSettingsPopup) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    auto* v = app.login();
    ASSERT_TRUE(v && v->btServerPopup);
    app.tap(*v->btServerPopup);
    // Filled from inside the wait below: popup boxes hold panels of several kinds, and the
    // dynamic_cast picks out the settings one. It stays null until that box exists.
    view::popups::advancesettings::SettingsPopup* popup = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        for (auto* box : app.popupBoxes())
            if (auto* p = dynamic_cast<view::popups::advancesettings::SettingsPopup*>(box->panel())) popup = p;
        return popup != nullptr;
    }));
    app.advanceMs(1000);  // the opening animation
    ASSERT_TRUE(popup->settings());
    EXPECT_FALSE(popup->settings()->stayConnected) << "opens with the stored choices";
    EXPECT_FALSE(popup->settings()->rememberUser);
    EXPECT_TRUE(app.snapshot("settings-popup-from-login"));
    // The popup may be destroyed by closing, so the pointer is not used after this tap; the test
    // looks at the list of boxes instead.
    app.tap(*popup->closeButton());
    EXPECT_TRUE(app.runUntil([&] { return app.popupBoxes().empty(); }));
}

TEST(LoginToMenu, WithoutAServerStartUpEndsAtTheLoginScreenWithTheConnectionPopup) {
    AppUnderTest app(SchoolServer::Absent);
    // The login screen is expected with its controls disabled, so the helper is told not to wait
    // for them to become enabled.
    ASSERT_TRUE(app.reachLogin(/*enabled=*/false)) << "start-up must not stay behind the loading screen";
    app.advanceMs(1000);
    EXPECT_FALSE(app.popupBoxes().empty()) << "the connection settings are offered";
    auto* v = app.login();
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->btLogin->isEnabled()) << "no server: nothing to log in to";
    EXPECT_FALSE(v->inputUser->isEnabled());
    app.snapshot("login-without-server");
    // With no school server present, the request log has to stay empty.
    EXPECT_TRUE(app.requests().empty());
}

TEST(LoginToMenu, ServerGoneAfterStartUpGivesTheConnectionAlert) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    // Stopped only once the login screen is ready, so start-up has found a server and the loss is
    // first noticed by the login itself.
    app.server->stop();

    app.logIn("ana", "ana123");
    // The limit is long because the alert comes only after the app has given up on the connection.
    ASSERT_TRUE(app.runUntil([&] { return !app.alerts().empty(); }, 60'000));
    auto* alert = app.alerts().front();
    EXPECT_EQ(alert->title, "Aviso!");
    EXPECT_EQ(alert->message.rfind("Não foi possível conectar-se ao servidor", 0), 0u) << alert->message;
    EXPECT_FALSE(app.core->model()->loginData);
    app.advanceMs(500);
    app.snapshot("login-server-gone");

    app.closeAlert(*alert);
    EXPECT_TRUE(app.alerts().empty());
    // The server is still down, so the test asks only that the screen exists and takes touches,
    // not that a login works.
    EXPECT_TRUE(app.login() && app.login()->touchable()) << "the screen is not left locked";
}

TEST(LoginToMenu, QuitAsksAndReturnsToTheLoginScreen) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    app.logIn("ana", "ana123");
    ASSERT_TRUE(app.runUntil([&] { return app.menuShown(); }));
    app.advanceMs(2000);
    auto model = app.core->model();
    // Switched on by hand so that the check after the quit has something to prove: the logout has
    // to turn it off again.
    model->stayConnected = true;

    auto* confirmation = app.askToQuit();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(app.login() == nullptr) << "nothing happens before the answer";
    // A failed ASSERT inside a helper only leaves that helper. This wrapper makes the test stop as
    // well instead of going on without a confirmed quit.
    ASSERT_NO_FATAL_FAILURE(app.confirm(*confirmation));

    ASSERT_TRUE(app.runUntil([&] { return app.loginReady(); }));
    EXPECT_FALSE(model->stayConnected);
    EXPECT_FALSE(model->loginData);
    app.advanceMs(1000);
    // The menu may be removed or merely hidden after a quit; either counts as gone.
    EXPECT_TRUE(!app.menu() || !app.menu()->visible());
}

// Ends at the login screen after the quit's confirmation.
void quit(AppUnderTest& app) {
    // ASSERT macros need a function returning void, so failures are not reported by a return
    // value; callers wrap quit in ASSERT_NO_FATAL_FAILURE.
    auto* confirmation = app.askToQuit();
    ASSERT_NE(confirmation, nullptr);
    ASSERT_NO_FATAL_FAILURE(app.confirm(*confirmation));
    ASSERT_TRUE(app.runUntil([&] { return app.loginReady(); }));
}

TEST(LoginToMenu, AfterAQuitTheNextPupilsPingsAndLoginCarryNoTokenOfTheLast) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    app.logIn("ana", "ana123");
    ASSERT_TRUE(app.runUntil([&] { return app.menuShown(); }));
    app.advanceMs(2000);
    const auto during = app.requests();
    // Proves that ana's token was really sent while she was logged in. Without this, its absence
    // later would hold even if no request ever carried one.
    ASSERT_TRUE(std::any_of(during.begin(), during.end(), [](const auto& r) { return r.token == "sess-ana-7f3a"; }));

    ASSERT_NO_FATAL_FAILURE(quit(app));
    app.advanceMs(1000);
    // The connection dropped meanwhile: the next login is gated on a ping.
    for (const auto& s : app.core->model()->serverRouter->servers()) s->connection = false;
    // Cleared after the quit and the dropped connections, so the first entry can be the ping that
    // the next login waits for.
    app.server->clearLog();
    app.loop.atBoundary([&] {
        app.login()->inputUser->setText("");  // the screen offers the last name typed
        app.login()->inputPass->setText("");
    });
    app.logIn("bruno", "prof123");
    ASSERT_TRUE(app.runUntil([&] { return app.menuShown(); }));
    app.advanceMs(1000);

    const auto log = app.requests();
    const auto login = indexOf(log, kAuthentication);
    // An index of at least 1 means something was sent before the login, and the next check shows
    // that this first request went to an "online" path.
    ASSERT_GE(login, 1) << "a ping comes first";
    EXPECT_NE(log[0].path.find("online"), std::string::npos) << log[0].path;
    // The size is cast to a signed type so that i and login compare without mixing signs.
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(log.size()); ++i) {
        EXPECT_NE(log[i].token, "sess-ana-7f3a") << log[i].path;
        // Up to and including the login the token has to be empty, and after it bruno's. With a
        // ping at 0, the login at 1 and the app list at 2, entries 0 and 1 carry "" and entry 2
        // carries "sess-bruno-0b71".
        if (i <= login) EXPECT_EQ(log[i].token, "") << log[i].path;
        else EXPECT_EQ(log[i].token, "sess-bruno-0b71") << log[i].path;
    }
}

}  // namespace
}  // namespace vindel::e2etest
