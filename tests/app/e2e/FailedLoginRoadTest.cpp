// A login whose road to the menu fails after the login answer: the failure is told once, the
// session it began ends as a logout ends it, and the next pupil logs in with nothing of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "AppUnderTest.h"
#include "app/model/Constants.h"
#include "app/model/Features.h"
#include "app/model/Model.h"
#include "app/view/Login.h"
#include "app/view/menus/Menu.h"
#include "app/view/popups/AlertPopup.h"
#include "platform/controls/TextInput.h"

namespace vindel::e2etest {
namespace {

using model::Constants;

// Paths are compared whole, so the trailing slash belongs to the authentication route and has to
// match what the server logs.
constexpr const char* kAuthentication = "/api/User/v1/authentication/";
constexpr const char* kAppList = "/api/User/v1/app/list";
constexpr const char* kTree = "/api/Navigation/v1/navigation/tree";

// Compares the whole path, so a request to a longer or shorter one is not counted. The cast brings
// the signed difference type down to int, the type of RoadCase::sends.
int countOf(const std::vector<AppUnderTest::Request>& log, const std::string& path) {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& r) { return r.path == path; }));
}

struct RoadCase {
    // Becomes the last part of the test's name and of the snapshot's name, so it has to be unique
    // in the table and hold nothing but letters, digits and underscores, as gtest demands of
    // parameter names.
    const char* name;
    // The test also searches this text to learn which request to count: "app/list" means the app
    // list, anything else means the tree. A fault on a third route would need that choice
    // extended.
    const char* fault;    // installed on the school server before the first login
    const char* message;  // the alert's message (a prefix of it)
    int sends;            // how often the failing request reaches the server
};

// In the raw strings the backslashes reach the server's JSON parser untouched, and it removes
// them: the body written {\"Navigations\":\"x\"} is sent as {"Navigations":"x"}, valid JSON with a
// string as the value. The cases cover both requests that follow the login answer, and each
// expects one send, whether the answer is an error status, an unusable 200, a redirect or a 401.
const RoadCase kRoads[] = {
    {"CodedFaultOnTheAppList", R"({"route":"/api/User/v1/app/list","kind":"coded","code":"77","message":"Falhou"})",
     "Não foi possível completar a operação", 1},
    {"MalformedFirstTree", R"({"route":"/api/Navigation/v1/navigation/tree","kind":"malformed"})",
     "A resposta do servidor não foi compreendida.", 1},
    {"WrongTypedFirstTree",
     R"({"route":"/api/Navigation/v1/navigation/tree","kind":"status","status":200,"contentType":"application/json","body":"{\"Navigations\":\"x\"}"})",
     "A resposta do servidor não foi compreendida.", 1},
    {"EmptyFirstTree", R"({"route":"/api/Navigation/v1/navigation/tree","kind":"status","status":200,"body":""})",
     "A resposta do servidor não foi compreendida.", 1},
    {"HtmlServerErrorOnTheFirstTree",
     R"({"route":"/api/Navigation/v1/navigation/tree","kind":"status","status":500,"contentType":"text/html","body":"<html><body><h1>500 Internal Server Error</h1></body></html>"})",
     "O servidor encontrou um erro", 1},
    {"JsonServerErrorOnTheFirstTree",
     R"({"route":"/api/Navigation/v1/navigation/tree","kind":"status","status":500,"contentType":"application/json","body":"{\"Message\":\"Banco de dados fora do ar\"}"})",
     "O servidor encontrou um erro e não pôde responder:\n“Banco de dados fora do ar”\n", 1},
    {"PlainServerErrorOnTheAppList",
     R"({"route":"/api/User/v1/app/list","kind":"status","status":500,"body":"falha interna"})",
     "O servidor encontrou um erro", 1},
    {"EmptyAppList", R"({"route":"/api/User/v1/app/list","kind":"status","status":200,"body":""})",
     "A resposta do servidor não foi compreendida.", 1},
    {"AppListWithoutItsList",
     R"({"route":"/api/User/v1/app/list","kind":"status","status":200,"contentType":"application/json","body":"{}"})",
     "A resposta do servidor não foi compreendida.", 1},
    {"AppListAsAnArray",
     R"({"route":"/api/User/v1/app/list","kind":"status","status":200,"contentType":"application/json","body":"[]"})",
     "A resposta do servidor não foi compreendida.", 1},
    {"UnreadableAppCatalogue",
     R"({"route":"/api/User/v1/app/list","kind":"status","status":200,"contentType":"application/json","body":"{\"Apps\":[{\"Id\":7,\"TypeId\":2,\"ConfigurationJson\":\"<<nao>>\"}]}"})",
     "A resposta do servidor não foi compreendida.", 1},
    {"AppListRedirectedElsewhere",
     R"({"route":"/api/User/v1/app/list","kind":"redirect","status":302,"location":"http://example.invalid/app/list"})",
     "O servidor tentou enviar a requisição para outro endereço", 1},
    {"UnauthorizedFirstTree", R"({"route":"/api/Navigation/v1/navigation/tree","kind":"status","status":401,"body":""})",
     "Sua sessão expirou.", 1},
};

// Holds no state, since the test builds its own AppUnderTest for each case. Constants and Features
// are static and outlive that app, which is why the test checks them by hand.
class FailedLoginRoad : public ::testing::TestWithParam<RoadCase> {};

TEST_P(FailedLoginRoad, EndsTheSessionAndTheNextPupilLogsInWithOnlyHisOwn) {
    const RoadCase& road = GetParam();
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    // The server's reply has to confirm the fault. Were it not installed, the login would simply
    // succeed and the case would test nothing.
    ASSERT_NE(app.server->setFault(road.fault).find("\"ok\":true"), std::string::npos) << road.fault;
    // Drops what start-up sent, so the counts below cover this login alone; a ping from start-up
    // would break the check for zero online requests.
    app.server->clearLog();

    app.logIn("ana", "ana123");
    // Waiting for either outcome lets a login that wrongly opens the menu fail at the next line
    // with its own message, not as a time-out.
    ASSERT_TRUE(app.runUntil([&] { return !app.alerts().empty() || app.menuShown(); }));
    ASSERT_FALSE(app.menuShown()) << "a road that failed opened the menu";
    app.advanceMs(3000);  // room for retries, pings or a second alert
    ASSERT_EQ(app.alerts().size(), 1u) << "one failure, one alert";
    auto* alert = app.alerts().front();
    // rfind with position 0 can match only at the start, so this is a "starts with" test; the rest
    // of the message is left open.
    EXPECT_EQ(alert->message.rfind(road.message, 0), 0u) << alert->message;
    EXPECT_EQ(alert->message.find("vindel::"), std::string::npos) << "no C++ name reaches a pupil";

    const auto failed = app.requests();
    // For example, EmptyAppList names "app/list" in its route and counts kAppList, while
    // MalformedFirstTree does not and counts kTree.
    const std::string path = std::string(road.fault).find("app/list") != std::string::npos ? kAppList : kTree;
    EXPECT_EQ(countOf(failed, path), road.sends) << "an answered request is not sent again";
    EXPECT_EQ(countOf(failed, "/api/User/v1/online/"), 0) << "an answer is no reason to check the server";
    app.snapshot(std::string("failed-road-") + road.name);

    // The session this login began is over before the pupil reads on.
    EXPECT_EQ(Constants::TOKEN, "");
    // Read while the alert is still open: the values have to be gone when the failure is told, not
    // only once the pupil closes it.
    EXPECT_EQ(Constants::TKA, "");
    EXPECT_EQ(model::Features::PACK_CODE, "");
    EXPECT_FALSE(app.core->model()->loginData);

    // The fault goes before the alert is closed, so that whatever the app sends from here on, the
    // second login included, gets a normal answer.
    app.server->clearFaults();
    app.closeAlert(*alert);
    ASSERT_TRUE(app.runUntil([&] { return app.loginReady(); }, 20000));
    // Both are looked at before the second login, so a flag left over from the failed one shows up
    // here and not just as a login that never opens the menu.
    EXPECT_FALSE(Constants::NEEDED_LOGOUT);
    EXPECT_TRUE(app.core->model()->allowRequests);

    // From here the log belongs to bruno's login alone, which the count of one authentication and
    // the token checks rely on.
    app.server->clearLog();
    // The screen may still hold the name and password typed for ana, so both fields are emptied
    // before logIn types the new ones.
    app.login()->inputUser->setText("");
    app.login()->inputPass->setText("");
    app.logIn("bruno", "prof123");
    ASSERT_TRUE(app.runUntil([&] { return app.menuShown(); }, 20000)) << "the next login was not sent or failed";
    EXPECT_TRUE(app.alerts().empty());
    const auto next = app.requests();
    ASSERT_EQ(countOf(next, kAuthentication), 1);
    for (const auto& r : next) {
        // The login itself has to go out with an empty token; each other request may carry none or
        // bruno's. EXPECT_EQ expands to a complete if/else, so the else below belongs to this if.
        if (r.path == kAuthentication) EXPECT_EQ(r.token, "") << "the login carries no earlier session";
        else EXPECT_TRUE(r.token.empty() || r.token == "sess-bruno-0b71") << r.path << " carried " << r.token;
        // Looks for a part of the token, so it would catch "sess-ana-7f3a" and any other session
        // value with that name in it.
        EXPECT_EQ(r.token.find("ana"), std::string::npos) << r.path;
    }
    EXPECT_EQ(Constants::TOKEN, "sess-bruno-0b71");
}

// The lambda names each case after its row, as in Roads/FailedLoginRoad.<test>/EmptyAppList;
// without it the cases would be numbered.
INSTANTIATE_TEST_SUITE_P(Roads, FailedLoginRoad, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

// A 401 to the login itself is a refused login, not an ended session.
TEST(FailedLoginRoad, AnUnauthorizedLoginIsARefusedLogin) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    // The credentials below are the right ones, so the refusal comes from this fault alone and the
    // same pair can log in once it is cleared.
    ASSERT_NE(app.server->setFault(R"({"route":"/api/User/v1/authentication/","kind":"status","status":401,"body":""})")
                  .find("\"ok\":true"),
              std::string::npos);
    app.logIn("ana", "ana123");
    ASSERT_TRUE(app.runUntil([&] { return !app.alerts().empty(); }));
    app.advanceMs(2000);
    ASSERT_EQ(app.alerts().size(), 1u);
    // The table's 401 on the tree gives "Sua sessão expirou."; the same status on the login must
    // not mention a session, as none has begun.
    EXPECT_EQ(app.alerts().front()->message.find("sessão"), std::string::npos) << app.alerts().front()->message;
    EXPECT_EQ(app.alerts().front()->message.rfind("Usuário ou senha inválidos", 0), 0u) << app.alerts().front()->message;
    EXPECT_EQ(countOf(app.requests(), kAuthentication), 1);

    // Repeats the login with unchanged credentials to show that the refusal left the screen
    // usable.
    app.server->clearFaults();
    app.closeAlert(*app.alerts().front());
    ASSERT_TRUE(app.runUntil([&] { return app.loginReady(); }));
    app.login()->inputUser->setText("");
    app.login()->inputPass->setText("");
    app.logIn("ana", "ana123");
    EXPECT_TRUE(app.runUntil([&] { return app.menuShown(); }, 20000));
}

}  // namespace
}  // namespace vindel::e2etest
