// The login screen driven by touches and typing, with the login mediator, the real commands, the
// error presenter and the school server: the hand-over to the menu, the alerts of each failure,
// one login at a time, the clock check, and the remembered choices across a restart.

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "LoginRig.h"
#include "TempDir.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/LoginEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/ShowConnectionPopupEvent.h"
#include "app/model/Constants.h"
#include "app/settings/Settings.h"
#include "app/view/popups/AlertPopup.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/TextInput.h"

namespace vindel::logintest {
namespace {

using control::event::AppEvent;
using control::event::LoginEvent;
using control::event::MenuEvent;
using model::Constants;

const std::string kAuthV1 = "/api/authV1/";
const std::string kLocalAuth = "/api/User/v1/authentication/";

std::string authPath(Endpoint e) { return e == Endpoint::Online ? kAuthV1 : kLocalAuth; }

void typeLogin(LoginRig& rig, const std::string& user, const std::string& pass) {
    rig.view->inputUser->setText("");
    rig.view->inputPass->setText("");
    rig.type(*rig.view->inputUser, user);
    rig.type(*rig.view->inputPass, pass);
}

bool loginOnStage(LoginRig& rig) {
    for (std::size_t i = 0; i < rig.stage->numChildren(); ++i)
        if (dynamic_cast<view::Login*>(rig.stage->childAt(i))) return true;
    return false;
}

bool handedOver(LoginRig& rig, int times = 1) {
    return rig.runUntil([&] { return rig.count(MenuEvent::ACTIVATE) >= times; });
}

// ---- The good road ----------------------------------------------------------------------------

TEST(LoginScreen, TypedLoginReachesTheServerTrimmedAndHandsOverToTheMenu) {
    LoginRig rig;
    auto& v = rig.openLogin();
    typeLogin(rig, "  ana ", " ana123  ");
    rig.tapLogin();
    EXPECT_TRUE(rig.isBusy());
    EXPECT_EQ(v.inputUser->text(), "ana");
    EXPECT_EQ(v.inputPass->text(), "ana123");
    ASSERT_TRUE(handedOver(rig));
    EXPECT_FALSE(rig.isBusy());
    EXPECT_TRUE(rig.alerts().empty());

    auto auth = rig.requests(kAuthV1);
    ASSERT_EQ(auth.size(), 1u);
    auto body = nlohmann::json::parse(auth[0].value("body", "{}"));
    EXPECT_EQ(body.value("lgn", ""), "ana");
    EXPECT_EQ(body.value("snh", ""), "ana123");
    EXPECT_EQ(rig.model->loginUser.value_or(""), "ana");
    EXPECT_EQ(Constants::TOKEN, "sess-ana-7f3a");
    EXPECT_FALSE(rig.model->isFirstLogin);

    // The menu is ready: the screen hides and asks for its removal.
    AppEvent ready(AppEvent::MENU_READY);
    rig.dispatch(ready);
    ASSERT_TRUE(rig.runUntil([&] { return rig.count(AppEvent::REMOVEVIEW) == 1; }));
    rig.fastForward(50);
    EXPECT_FALSE(loginOnStage(rig));
    EXPECT_EQ(rig.mediator->view(), nullptr);
}

// A server turned off turns the login off: the label beside the gear says so and leads to the
// settings; the server's next answer turns both back.
TEST(LoginScreen, ALoginTurnedOffSaysWhyAndLeadsToTheSettings) {
    LoginRig rig;
    auto& v = rig.openLogin();
    const std::string mode = v.btServerMode->label();
    rig.fastForward(100);
    const double modeWidth = v.btServerMode->actualWidth();
    int settingsAsked = 0;
    auto sub = rig.ioc.dispatcher().on(control::event::ShowConnectionPopupEvent::ID,
                                       [&](platform::events::Event&) { ++settingsAsked; });
    AppEvent failed(AppEvent::ENDPOINT_FAILED);
    rig.dispatch(failed);
    EXPECT_FALSE(v.btLogin->isEnabled());
    EXPECT_EQ(v.btServerMode->label(), "Sem servidor - toque aqui para escolher");
    rig.fastForward(100);
    EXPECT_LE(v.btServerMode->bounds(nullptr).right(), rig.stage->stageWidth()) << "the whole text shows";
    rig.tap(*v.btServerMode);
    EXPECT_EQ(settingsAsked, 1) << "the label opens the settings";

    AppEvent connected(AppEvent::ENDPOINT_CONNECTED);
    rig.dispatch(connected);
    EXPECT_TRUE(v.btLogin->isEnabled());
    EXPECT_EQ(v.btServerMode->label(), mode);
    rig.fastForward(100);
    EXPECT_DOUBLE_EQ(v.btServerMode->actualWidth(), modeWidth) << "the label is as narrow as before";
    rig.tap(*v.btServerMode);
    EXPECT_EQ(settingsAsked, 1) << "a working login's label is only a label";
}

// ---- Failures: the alert, then the screen works again -----------------------------------------

struct FailureCase {
    const char* name;
    Endpoint endpoint;
    std::string user, pass;
    std::string fault;  // school-server fault on the login route ("" none; "stop": server gone)
    std::string title, message;
    bool waitsForTimeout = false;  // the answer is the local login time-out
    nlohmann::json faultFields = nlohmann::json::object();  // more of the fault; "PORT" in a text: the server's
    int sends = 0;  // > 0: the login requests the server must have had (no retry)
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class LoginFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LoginFailure, ShowsItsAlertAndTheNextLoginGoesOut) {
    const auto& c = GetParam();
    LoginRig rig({.endpoint = c.endpoint});
    rig.openLogin();
    const std::string route = authPath(c.endpoint);
    if (c.fault == "stop") rig.server.stop();
    else if (!c.fault.empty()) {
        nlohmann::json fault{{"route", route}, {"kind", c.fault}, {"times", 1}, {"afterBytes", 0}};
        for (const auto& [key, value] : c.faultFields.items()) {
            fault[key] = value;
            if (!value.is_string()) continue;
            std::string text = value.get<std::string>();
            if (auto at = text.find("PORT"); at != std::string::npos) text.replace(at, 4, std::to_string(rig.server.port()));
            fault[key] = text;
        }
        rig.server.setFault(fault.dump());
    }

    typeLogin(rig, c.user, c.pass);
    rig.tapLogin();
    if (c.waitsForTimeout) {
        rig.fastForward(3000);
        EXPECT_TRUE(rig.isBusy());  // no early answer: the time-out gives it
        rig.fastForward(13000);
    }
    ASSERT_TRUE(rig.runUntil([&] { return !rig.alerts().empty(); }, 30000)) << c.name;
    rig.fastForward(500);
    auto alerts = rig.alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title, c.title);
    EXPECT_EQ(alerts[0]->message.substr(0, c.message.size()), c.message) << alerts[0]->message;
    EXPECT_FALSE(rig.isBusy());
    EXPECT_EQ(rig.count(MenuEvent::ACTIVATE), 0);
    EXPECT_EQ(rig.view->inputUser->text(), c.user);  // the typed texts stay
    if (c.sends > 0) {
        EXPECT_EQ(rig.requests(route).size(), static_cast<std::size_t>(c.sends));
    }

    rig.closeAlert(*alerts[0]);
    EXPECT_TRUE(rig.alerts().empty());
    // ENTRAR works again at once, also after the time-out: the given-up login holds nothing.
    const int loginsBefore = rig.count(LoginEvent::LOGIN_EVENT);
    typeLogin(rig, "ana", "ana123");
    rig.tapLogin();
    EXPECT_EQ(rig.count(LoginEvent::LOGIN_EVENT), loginsBefore + 1);
    if (c.fault != "stop") {
        ASSERT_TRUE(handedOver(rig));
        rig.server.releaseStalls();  // a late answer of the first login completes nothing
        rig.fastForward(1000);
        EXPECT_EQ(rig.count(MenuEvent::ACTIVATE), 1);
    }
}

const char* kNoServer = "Não foi possível conectar-se ao servidor!";

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginFailure,
    ::testing::Values(
        FailureCase{"WrongPasswordOnline", Endpoint::Online, "ana", "errada", "", "Aviso!", "Usuário ou senha inválidos."},
        FailureCase{"WrongPasswordLocal", Endpoint::Local, "ana", "errada", "", "Aviso!", "Usuário ou senha inválidos."},
        FailureCase{"EmptyPassword", Endpoint::Online, "ana", "   ", "", "Informação Inválida",
                    "Todos os campos devem ser preenchidos."},
        FailureCase{"EmptyUser", Endpoint::Local, "", "ana123", "", "Informação Inválida",
                    "Todos os campos devem ser preenchidos."},
        FailureCase{"ServerDownOnline", Endpoint::Online, "ana", "ana123", "stop", "Aviso!", kNoServer},
        FailureCase{"ServerDownLocal", Endpoint::Local, "ana", "ana123", "stop", "Aviso!", kNoServer},
        FailureCase{"TimeOutLocal", Endpoint::Local, "ana", "ana123", "stall", "Aviso!", kNoServer, true},
        FailureCase{"StreamErrorLocal", Endpoint::Local, "ana", "ana123", "close", "Aviso!", kNoServer},
        FailureCase{"ServerDownOnThisMachine", Endpoint::ThisMachine, "ana", "ana123", "stop", "Aviso!", kNoServer},
        // A server that answers wrongly is not an absent one: one send, and an alert that says what happened.
        // "localhost" is another origin of the same server: a followed redirect would log the user in.
        FailureCase{"RedirectToAnotherOrigin", Endpoint::Online, "ana", "ana123", "redirect", "Aviso!",
                    "O servidor tentou enviar a requisição para outro endereço, e por segurança ela não foi enviada.",
                    false, {{"location", "http://localhost:PORT/api/authV1/"}, {"status", 302}}, 1},
        FailureCase{"AnswerNotUnderstood", Endpoint::Online, "ana", "ana123", "garbage", "Aviso!",
                    "A resposta do servidor não foi compreendida.", false, {}, 1},
        FailureCase{"EmptyAnswerLocal", Endpoint::Local, "ana", "ana123", "status", "Aviso!",
                    "A resposta do servidor não foi compreendida.", false, {{"status", 200}, {"body", ""}}, 1},
        FailureCase{"AnswerTooLarge", Endpoint::Online, "ana", "ana123", "huge", "Aviso!",
                    "A resposta do servidor é grande demais e foi recusada.", false, {{"chunked", true}}, 1},
        FailureCase{"Forbidden", Endpoint::Online, "ana", "ana123", "status", "Aviso!", "", false, {{"status", 403}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoginScreen, AnEmptyFieldChangesNoStateAndSendsNothing) {
    LoginRig rig;
    rig.openLogin();
    typeLogin(rig, "ana", "");
    rig.tapLogin();
    rig.fastForward(300);
    EXPECT_TRUE(rig.model->isFirstLogin);
    EXPECT_FALSE(rig.model->loginPassword);
    EXPECT_EQ(rig.count(LoginEvent::LOGIN_EVENT), 0);
    EXPECT_TRUE(rig.requests(kAuthV1).empty());
}

// ---- One login at a time ------------------------------------------------------------------------

TEST(LoginScreen, TapsAndEnterWhileALoginRunsSendNoSecondLogin) {
    LoginRig rig;
    rig.openLogin();
    rig.server.setFault(nlohmann::json{{"route", kAuthV1}, {"kind", "stall"}, {"times", 1}, {"afterBytes", 0}}.dump());
    typeLogin(rig, "ana", "ana123");
    rig.tapLogin();
    rig.runUntil([&] { return rig.requests(kAuthV1).size() == 1; }, 3000);
    rig.fastForward(600);  // the overlay is fully in
    rig.tapLogin();
    platform::events::Event enter(platform::controls::ControlEvents::ENTER, true);
    rig.loop.atBoundary([&] { rig.view->inputPass->dispatchEvent(enter); });
    rig.fastForward(300);
    EXPECT_EQ(rig.count(LoginEvent::LOGIN_EVENT), 1);

    rig.server.releaseStalls();
    ASSERT_TRUE(handedOver(rig));
    rig.fastForward(500);
    EXPECT_EQ(rig.count(MenuEvent::ACTIVATE), 1);
    EXPECT_EQ(rig.requests(kAuthV1).size(), 1u);
}

// ---- Clock check --------------------------------------------------------------------------------

TEST(LoginScreen, ADeviceClockEightDaysBehindShowsTheClockAlertBeforeTheMenu) {
    LoginRig rig;
    rig.openLogin();
    const double lag = 8.0 * 24 * 3600 * 1000;
    rig.devices->wallClockMs = [lag] {
        using namespace std::chrono;
        return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()) - lag;
    };
    typeLogin(rig, "ana", "ana123");
    rig.tapLogin();
    ASSERT_TRUE(rig.runUntil([&] { return !rig.alerts().empty(); }));
    auto* alert = rig.alerts().at(0);
    EXPECT_EQ(alert->title, "Aviso!");
    EXPECT_EQ(alert->message.rfind("Ops! Verifique a data do seu dispositivo", 0), 0u) << alert->message;
    EXPECT_NE(alert->message.find("\n" + std::string(32, ' ')), std::string::npos);
    rig.fastForward(1000);
    EXPECT_EQ(rig.count(MenuEvent::ACTIVATE), 0);
    EXPECT_TRUE(rig.isBusy());

    rig.closeAlert(*alert);
    ASSERT_TRUE(handedOver(rig));
    EXPECT_FALSE(rig.isBusy());
}

// ---- Remembered choices across a restart ---------------------------------------------------------

settings::StoreDirectories storeIn(const testsupport::TempDir& tmp) {
    std::filesystem::create_directories(tmp.path() / "storage");
    std::filesystem::create_directories(tmp.path() / "install");
    return {tmp.path() / "storage", tmp.path() / "install"};
}

// A first run: the choices are set (as the settings popup saves them) and one typed login succeeds.
void firstRun(const settings::StoreDirectories& dirs, bool stayConnected) {
    LoginRig rig({.store = dirs});
    rig.model->rememberUser = true;
    rig.model->settings->saveRemeberUser(true);
    rig.model->stayConnected = stayConnected;
    rig.model->settings->saveStayConnected(stayConnected);
    rig.openLogin();
    EXPECT_EQ(rig.count(LoginEvent::LOGIN_EVENT), 0);  // nothing stored yet: no automatic login
    typeLogin(rig, "ana", "ana123");
    rig.tapLogin();
    ASSERT_TRUE(handedOver(rig));
}

TEST(LoginScreen, StayConnectedLogsInByItselfAfterARestartButNotAfterALogout) {
    testsupport::TempDir tmp;
    const auto dirs = storeIn(tmp);
    firstRun(dirs, true);

    // The store is encrypted: the password is nowhere in the file's bytes.
    std::ifstream file(dirs.storage / std::string(settings::Settings::FILE_NAME), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find("ana123"), std::string::npos);

    LoginRig rig({.store = dirs});
    EXPECT_TRUE(rig.model->rememberUser);
    EXPECT_TRUE(rig.model->stayConnected);
    EXPECT_EQ(rig.model->loginUser.value_or(""), "ana");
    rig.openLogin();
    ASSERT_TRUE(handedOver(rig));
    auto auth = rig.requests(kAuthV1);
    ASSERT_EQ(auth.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(auth[0].value("body", "{}")).value("snh", ""), "ana123");

    // Logout, and the next login screen of the same run waits for the user.
    AppEvent ready(AppEvent::MENU_READY);
    rig.dispatch(ready);
    ASSERT_TRUE(rig.runUntil([&] { return !loginOnStage(rig); }));
    LoginEvent logout(LoginEvent::LOGOUT_EVENT);
    rig.dispatch(logout);
    auto& again = rig.openLogin();
    rig.fastForward(1000);
    EXPECT_EQ(rig.count(LoginEvent::LOGIN_EVENT), 1);
    EXPECT_EQ(again.inputUser->text(), "ana");
}

TEST(LoginScreen, RememberUserAloneFillsTheNameAfterARestartAndLogsInOnlyOnATap) {
    testsupport::TempDir tmp;
    const auto dirs = storeIn(tmp);
    firstRun(dirs, false);

    LoginRig rig({.store = dirs});
    EXPECT_TRUE(rig.model->rememberUser);
    EXPECT_FALSE(rig.model->stayConnected);
    auto& v = rig.openLogin();
    rig.fastForward(1000);
    EXPECT_EQ(rig.count(LoginEvent::LOGIN_EVENT), 0);
    EXPECT_TRUE(rig.requests(kAuthV1).empty());
    EXPECT_EQ(v.inputUser->text(), "ana");
    rig.type(*v.inputPass, "ana123");
    rig.tapLogin();
    ASSERT_TRUE(handedOver(rig));
}

}  // namespace
}  // namespace vindel::logintest
