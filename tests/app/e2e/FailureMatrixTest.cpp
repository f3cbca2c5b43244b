// The whole app against the school server, failing one request at a time: for each request of the
// menu walk and the apps bar, every kind of failed answer gives one send, one alert with its true
// text and a screen that still works; a cut answer is sent again once and then works. After the
// last kind the pupil logs out and the next pupil's login works and carries only his own session.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AppUnderTest.h"
#include "app/Main.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/view/popups/ConfirmPopup.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/view/App.h"
#include "app/view/Login.h"
#include "platform/controls/TextInput.h"
#include "app/model/apps/AbstractApp.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/panels/AppInteractionPanel.h"
#include "app/view/panels/AppPanel.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"

namespace vindel::e2etest {
namespace {

using nlohmann::json;
using view::menus::AbstractMenu;

constexpr const char* kTree = "/api/Navigation/v1/navigation/tree";
constexpr const char* kElsewhere = "/elsewhere/answer";
constexpr const char* kServerSaid = "O servidor encontrou um erro e não pôde responder:\n“Banco fora do ar”";
constexpr const char* kServerFailed = "O servidor encontrou um erro e não pôde responder.";
constexpr const char* kUnreadable = "A resposta do servidor não foi compreendida.";
constexpr const char* kRedirected = "O servidor tentou enviar a requisição para outro endereço";

// One kind of failed answer: the fault installed (route added), and the alert it gives; no alert
// and two sends for a cut answer, which is a lost connection the command base sends again.
struct Kind {
    const char* name;
    std::function<json(const AppUnderTest&)> fault;
    const char* message;
};

std::vector<Kind> kinds() {
    return {
        {"JsonServerError", [](const AppUnderTest&) {
             return json{{"kind", "status"}, {"status", 500}, {"contentType", "application/json"},
                         {"body", R"({"Message":"Banco fora do ar"})"}};
         }, kServerSaid},
        {"HtmlServerError", [](const AppUnderTest&) {
             return json{{"kind", "status"}, {"status", 503}, {"contentType", "text/html"},
                         {"body", "<html><body><h1>503 Service Unavailable</h1></body></html>"}};
         }, kServerFailed},
        {"Empty", [](const AppUnderTest&) { return json{{"kind", "status"}, {"status", 200}, {"body", ""}}; }, kUnreadable},
        {"EmptyObject", [](const AppUnderTest&) {
             return json{{"kind", "status"}, {"status", 200}, {"contentType", "application/json"}, {"body", "{}"}};
         }, kUnreadable},
        {"Malformed", [](const AppUnderTest&) { return json{{"kind", "malformed"}}; }, kUnreadable},
        {"WrongType", [](const AppUnderTest&) {
             return json{{"kind", "status"}, {"status", 200}, {"contentType", "application/json"}, {"body", "[1,2]"}};
         }, kUnreadable},
        {"Cut", [](const AppUnderTest&) { return json{{"kind", "cut"}, {"afterBytes", 8}}; }, nullptr},
        {"RedirectElsewhere", [](const AppUnderTest& app) {
             // The same server under another name is another origin.
             return json{{"kind", "redirect"}, {"status", 302},
                         {"location", "http://localhost:" + std::to_string(app.server->port()) + kElsewhere}};
         }, kRedirected},
    };
}

int countOf(const std::vector<AppUnderTest::Request>& log, const std::string& path) {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& r) { return r.path == path; }));
}

struct Pupil {
    AppUnderTest app{SchoolServer::Present};

    view::menus::Menu& menu() { return *app.menu(); }
    view::App* frame() { return first<view::App>(app.stage()); }
    bool at(const std::string& id) {
        return app.runUntil([&] {
            return app.menu() && app.menu()->visible() && menu().navigator->activeScreenID() == id &&
                   !menu().navigator->isTransitionActive() && menu().touchable() && app.alerts().empty();
        });
    }
    void toAreas(const std::string& user = "ana", const std::string& password = "ana123") {
        ASSERT_TRUE(app.reachLogin());
        app.logIn(user, password);
        ASSERT_TRUE(at(AbstractMenu::MENU_DISCIPLINE));
        app.advanceMs(600);
    }
    void tapMath() {
        auto* card = first<view::renderers::MenuDisciplineItemRenderer>(app.stage());
        ASSERT_TRUE(card);
        const auto disciplines = card->disciplines();
        for (std::size_t i = 0; i < disciplines.size(); ++i)
            if (disciplines[i]->Codigo() == "MAT") app.tap(*card->btnGroup()->buttons().at(i));
    }
    bool barReady() {
        return app.runUntil([&] {
            auto* bar = menu().apps;
            return at(AbstractMenu::MENU_LEVEL) && bar && bar->isShown() && bar->list() && bar->list()->dataProvider() &&
                   bar->list()->dataProvider()->length() > 0;
        });
    }
    void tapApp(int appId) {
        std::vector<view::renderers::AppListItemRenderer*> all;
        collect(*menu().apps, all);
        for (auto* b : all)
            if (b->app() && b->app()->id == appId) {
                const auto r = b->button()->bounds(nullptr);
                const platform::display::Point p{r.x + r.width / 2, r.y + r.height / 2};
                app.loop.atBoundary([&] {
                    app.stage().processTouch(0, platform::display::TouchPhase::Began, p);
                    app.stage().processTouch(0, platform::display::TouchPhase::Ended, p);
                });
                return;
            }
        ADD_FAILURE() << "no button of app " << appId << " in the bar";
    }
    bool frameUp() {
        return app.runUntil([&] {
            auto* f = frame();
            return f && f->active && f->touchable() && app.alerts().empty() && !app.overlayUp();
        });
    }
    bool closeFrame() {
        if (!app.runUntil([&] { return frame() == nullptr || (frame()->interaction() && frame()->touchable()); }))
            return false;
        if (auto* f = frame(); f && f->interaction() && f->interaction()->btnClose) app.tap(*f->interaction()->btnClose);
        return app.runUntil([&] { return !frame() && menu().visible() && menu().touchable(); });
    }
    void logout() {
        auto* confirmation = app.askToQuit();
        ASSERT_NE(confirmation, nullptr);
        ASSERT_NO_FATAL_FAILURE(app.confirm(*confirmation));
        ASSERT_TRUE(app.runUntil([&] { return app.loginReady(); }, 20000)) << "the logout reached the login screen";
    }
};

// One request of the apps bar: where it goes, how the pupil sends it from the level screen, and how
// the screen is known to work again (after the alert, or at once). The login road's requests have
// their own table (FailedLoginRoad).
struct Step {
    const char* name;
    const char* route;
    std::function<void(Pupil&)> send;     // from the level screen at rest
    std::function<bool(Pupil&)> works;    // the screen the pupil is left on takes the pupil on
};

std::vector<Step> steps() {
    auto appStep = [](const char* name, const char* route, int appId) {
        return Step{name, route, [appId](Pupil& p) { p.tapApp(appId); },
                    [](Pupil& p) {
                        // The app is up and works, or it closed with the alert: either way the bar
                        // takes the pupil on.
                        const bool settled = p.app.runUntil([&] {
                            auto* f = p.frame();
                            return (!f && p.menu().visible() && p.menu().touchable()) ||
                                   (f && f->active && f->touchable() && !p.app.overlayUp());
                        });
                        if (!settled) return false;
                        if (p.frame() && !p.closeFrame()) return false;
                        return p.barReady();
                    }};
    };
    return {
        appStep("Achievements", "/api/User/v1/achievement/list", 4),
        appStep("Tasks", "/api/User/v1/task/listgroup", 5),
        appStep("Practices", "/api/Navigation/v1/practice/list64", 16),
        appStep("VindelIndex", "/api/Navigation/v1/index/listIndexVindelClient", 11),
        appStep("SchoolIndex", "/api/Navigation/v1/index/listIndexClient", 10),
        appStep("Performance", "/api/Intelligence/v1/widget/customcube", 3),
    };
}

class FailureMatrix : public ::testing::TestWithParam<Step> {};

TEST_P(FailureMatrix, EveryFailedAnswerIsToldOnceTrueAndTheNextPupilStartsClean) {
    const Step& step = GetParam();
    Pupil p;
    p.toAreas();
    p.tapMath();
    ASSERT_TRUE(p.barReady());
    const std::string anaToken = model::Constants::TOKEN;
    ASSERT_FALSE(anaToken.empty());

    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(std::string(step.name) + " / " + kind.name);
        json fault = kind.fault(p.app);
        fault["route"] = step.route;
        fault["times"] = 1;
        ASSERT_NE(p.app.server->setFault(fault.dump()).find("\"ok\":true"), std::string::npos) << fault.dump();
        p.app.server->clearLog();

        step.send(p);
        if (kind.message) {
            ASSERT_TRUE(p.app.runUntil([&] { return !p.app.alerts().empty(); })) << "no alert";
            p.app.advanceMs(2500);  // room for a retry or a second alert
            ASSERT_EQ(p.app.alerts().size(), 1u) << "one failure, one alert";
            const std::string said = p.app.alerts().front()->message;
            EXPECT_EQ(said.rfind(kind.message, 0), 0u) << said;
            EXPECT_EQ(countOf(p.app.requests(), step.route), 1) << "an answered request is not sent again";
            EXPECT_EQ(countOf(p.app.requests(), kElsewhere), 0) << "nothing reaches another origin";
            p.app.snapshot(std::string("matrix-") + step.name + "-" + kind.name);
            p.app.closeAlert(*p.app.alerts().front());
        } else {
            p.app.advanceMs(2500);
            EXPECT_TRUE(p.app.alerts().empty()) << "a cut answer is sent again and then works";
            EXPECT_GE(countOf(p.app.requests(), step.route), 2) << "sent again after the cut";
        }
        p.app.server->clearFaults();
        EXPECT_TRUE(step.works(p)) << "the screen works again";
        ASSERT_TRUE(p.app.alerts().empty());
    }

    p.logout();
    p.app.server->clearLog();
    p.app.login()->inputUser->setText("");
    p.app.login()->inputPass->setText("");
    p.app.logIn("bruno", "prof123");
    ASSERT_TRUE(p.app.runUntil([&] { return p.app.menuShown(); }, 20000)) << "the next login was not sent or failed";
    p.app.advanceMs(1000);
    EXPECT_TRUE(p.app.alerts().empty());
    for (const auto& r : p.app.requests()) EXPECT_NE(r.token, anaToken) << r.path << " carried the previous session";
}

INSTANTIATE_TEST_SUITE_P(Steps, FailureMatrix, ::testing::ValuesIn(steps()),
                         [](const auto& info) { return std::string(info.param.name); });

// A later tree that holds nothing is as unreadable as the first: one alert, the areas stay, and the
// next tap goes on.
TEST(FailureMatrix, ALaterTreeThatHoldsNothingIsUnreadable) {
    Pupil p;
    p.toAreas();
    for (const char* body : {"", "{}", "{\"NavigationName\":\"x\"}"}) {
        SCOPED_TRACE(body);
        p.app.server->setFault(json{{"route", kTree}, {"kind", "status"}, {"status", 200}, {"times", 1},
                                    {"contentType", "application/json"}, {"body", body}}
                                   .dump());
        p.app.server->clearLog();
        p.tapMath();
        ASSERT_TRUE(p.app.runUntil([&] { return !p.app.alerts().empty(); }));
        p.app.advanceMs(2000);
        ASSERT_EQ(p.app.alerts().size(), 1u);
        EXPECT_EQ(p.app.alerts().front()->message.rfind(kUnreadable, 0), 0u) << p.app.alerts().front()->message;
        EXPECT_EQ(countOf(p.app.requests(), kTree), 1);
        p.app.closeAlert(*p.app.alerts().front());
        ASSERT_TRUE(p.at(AbstractMenu::MENU_DISCIPLINE)) << "the areas stay and take the pupil on";
    }
    p.tapMath();
    EXPECT_TRUE(p.barReady()) << "the next tap opens the levels";
}

// An answer that takes 5 s is waited for: the app's idle time-out is 15 s of its own clock, which
// keeps to real time while a request is out, so the levels open with no alert and one request.
TEST(FailureMatrix, ASlowAnswerIsWaitedFor) {
    Pupil p;
    p.toAreas();
    p.app.server->setFault(
        json{{"route", kTree}, {"kind", "delay"}, {"delayMs", 5000}, {"times", 1}}.dump());
    p.app.server->clearLog();
    const auto sent = std::chrono::steady_clock::now();
    p.tapMath();
    ASSERT_TRUE(p.barReady()) << "the levels did not open after the slow answer";
    EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(5000)) << "the answer was not slow";
    EXPECT_TRUE(p.app.alerts().empty());
    EXPECT_EQ(countOf(p.app.requests(), kTree), 1);
}

}  // namespace
}  // namespace vindel::e2etest
