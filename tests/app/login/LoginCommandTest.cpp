// The login and token commands against the school server: what a login writes and asks in which
// order, what a logout clears, and the token service.

#include <gtest/gtest.h>

#include <set>

#include "LoginRig.h"
#include "RequestLog.h"
#include "app/business/service/vo/token/TokenRecords.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/command/LoginCommand.h"
#include "app/control/event/LoginEvent.h"
#include "app/control/event/TokenEvent.h"
#include "app/control/event/evaluation/OfflineCacheEvaluationEvent.h"
#include "app/control/event/navigation/GetDisciplinesEvent.h"
#include "app/control/event/navigation/OfflineCacheNavigationEvent.h"
#include "app/control/event/performance/OfflineCacheReportEvent.h"
#include "app/model/Constants.h"
#include "app/model/Features.h"

namespace vindel::logintest {
namespace {

using control::command::AbstractApp;
using control::command::ExternalApp;
using control::command::InternalApp;
using control::event::LoginEvent;
using control::event::TokenEvent;
using model::Constants;
namespace ev = control::event;

// Sends one login and turns the loop until its responder has heard a result or a fault. The answer
// of runUntil is dropped, so after a time-out the returned Answers is empty and the caller has to
// check its sizes before indexing. The responder also writes "answer" or "fault" into rig.events,
// which places the answer among the recorded bus events.
std::shared_ptr<Answers> login(LoginRig& rig, const std::string& user, const std::string& pass) {
    auto answers = std::make_shared<Answers>();
    LoginEvent e(LoginEvent::LOGIN_EVENT, user, pass, answers->responder(&rig.events));
    rig.dispatch(e);
    rig.runUntil([&] { return answers->total() > 0; });
    return answers;
}

const std::string kAuthV1 = "/api/authV1/";
const std::string kLocalAuth = "/api/User/v1/authentication/";

// ---- Login road -----------------------------------------------------------------------------

struct RoadCase {
    const char* name;
    Endpoint endpoint;
    std::string authPath;
    std::string clientId;
    std::vector<std::string> road;  // bus events and the answer, in order
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

class LoginRoad : public ::testing::TestWithParam<RoadCase> {};

// Runs one good login and checks it from three sides: the order on the bus, the requests in the
// server's log, and the state left in Constants, Features and the model. The size checks are
// ASSERTs because later lines index into those lists.
TEST_P(LoginRoad, FillsTheSessionAndCatalogueAndAnswersLast) {
    const auto& c = GetParam();
    LoginRig rig({.endpoint = c.endpoint});
    auto answers = login(rig, "ana", "ana123");
    ASSERT_EQ(answers->results.size(), 1u);
    ASSERT_TRUE(answers->faults.empty());
    EXPECT_EQ(rig.events, c.road);

    // The typed values went to the chosen service.
    auto auth = rig.requests(c.authPath);
    ASSERT_EQ(auth.size(), 1u);
    auto body = nlohmann::json::parse(auth[0].value("body", "{}"));
    EXPECT_EQ(body.value("lgn", ""), "ana");
    EXPECT_EQ(body.value("snh", ""), "ana123");
    EXPECT_NE(body.value("jds", "").find("ClientId: " + c.clientId), std::string::npos) << body.dump();
    EXPECT_NE(body.value("jds", "").find("Version: '4.0.7'"), std::string::npos) << body.dump();

    // What the answer left behind.
    auto data = business::service::answerRecord<business::service::vo::user::LoginResponseVO>(answers->results[0]);
    ASSERT_TRUE(data);
    EXPECT_EQ(data, rig.model->loginData);
    EXPECT_EQ(Constants::TOKEN, "sess-ana-7f3a");
    EXPECT_EQ(Constants::TKA, "content-ana-55e0");
    EXPECT_EQ(model::Features::PACK_CODE, "1101");
    EXPECT_TRUE(rig.model->allowRequests);
    EXPECT_EQ(rig.model->validTasks, 2);
    ASSERT_TRUE(rig.model->loginDisciplines);
    EXPECT_FALSE(rig.model->loginDisciplines->empty());

    ASSERT_TRUE(rig.model->apps);
    auto viewer = std::dynamic_pointer_cast<InternalApp>(rig.model->apps->at(7));
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->kind, "AppContentViewer");
    EXPECT_TRUE(viewer->popup);
    EXPECT_EQ(viewer->type, AbstractApp::APP_HIDDEN);
    // substr(7) cuts the seven characters of the plain http scheme prefix, leaving host and port
    // in front of the media path.
    EXPECT_EQ(Constants::AMAZON_HOST, rig.server.baseUrl().substr(7) + "/media/");
    auto achievements = std::dynamic_pointer_cast<InternalApp>(rig.model->apps->at(4));
    ASSERT_TRUE(achievements);
    EXPECT_TRUE(achievements->fullscreen);
    EXPECT_EQ(achievements->type, AbstractApp::APP_BAR);
    auto catalogue = rig.requests("/api/User/v1/app/list");
    ASSERT_EQ(catalogue.size(), 1u);

    // The catalogue is asked for under the login's id; the caches and the tree are requests of
    // their own, each with its own id.
    const auto loginId = testsupport::loggedHeader(auth[0], "GUID");
    // Two absent headers would compare equal in the next check, so the id must first be shown to
    // be present and non-empty.
    ASSERT_TRUE(loginId && !loginId->empty());
    EXPECT_EQ(testsupport::loggedHeader(catalogue[0], "GUID"), loginId);
    auto all = nlohmann::json::parse(rig.server.requestLog());
    std::set<std::string> others;
    for (const auto& entry : all) {
        const std::string path = entry.value("path", "");
        if (path == c.authPath || path == "/api/User/v1/app/list") continue;
        const auto id = testsupport::loggedHeader(entry, "GUID");
        ASSERT_TRUE(id && !id->empty()) << path;
        EXPECT_NE(id, loginId) << path;
        others.insert(*id);
    }
    // The road less the login and the answer: Online has 3 entries, so 1 id; Local has 6, so 4
    // ids, for three caches and the tree. The set folds equal ids together, so two events sharing
    // one id would leave the count short.
    EXPECT_EQ(others.size(), c.road.size() - 2) << all.dump();  // one per request event after the login
}

const std::string kLogin = LoginEvent::LOGIN_EVENT;
const std::string kDisciplines = ev::navigation::GetDisciplinesEvent::ID;

// The last argument turns each case into a test name. GoogleTest accepts only letters, digits and
// underscores there and needs the names to differ, so a new case name has to keep to that.
INSTANTIATE_TEST_SUITE_P(
    Endpoints, LoginRoad,
    ::testing::Values(
        RoadCase{"Online", Endpoint::Online, kAuthV1, "6", {kLogin, kDisciplines, "answer"}},
        RoadCase{"LocalServerFillsTheThreeCachesFirst",
                 Endpoint::Local,
                 kLocalAuth,
                 "7",
                 {kLogin, ev::navigation::OfflineCacheNavigationEvent::ID, ev::evaluation::OfflineCacheEvaluationEvent::ID,
                  ev::performance::OfflineCacheReportEvent::ID, kDisciplines, "answer"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoginCommand, AWrongPasswordEndsInOneFaultWithTheServersCode) {
    for (Endpoint endpoint : {Endpoint::Online, Endpoint::Local}) {
        // A new rig per round resets Constants, so the token check of the second round cannot see
        // what the first one left.
        LoginRig rig({.endpoint = endpoint});
        auto answers = login(rig, "ana", "errada");
        // login() returned at the first answer; these extra frames give a second one the chance to
        // show before the count is checked.
        rig.fastForward(200);
        ASSERT_EQ(answers->faults.size(), 1u);
        EXPECT_TRUE(answers->results.empty());
        // rfind with position 0 is a prefix test: the detail must start with the code, and the
        // text after the # is left open.
        EXPECT_EQ(answers->faults[0].faultDetail.value_or("").rfind("Auth4#", 0), 0u)
            << answers->faults[0].faultDetail.value_or("");
        EXPECT_EQ(rig.count(kDisciplines), 0);
        EXPECT_TRUE(Constants::TOKEN.empty());
    }
}

// ---- Time-out -------------------------------------------------------------------------------

TEST(LoginCommand, LocalTimeOutEndsTheLoginWithItsFaultAndALateAnswerCompletesNothing) {
    LoginRig rig({.endpoint = Endpoint::Local});
    rig.server.setFault(
        nlohmann::json{{"route", kLocalAuth}, {"kind", "stall"}, {"times", 1}, {"afterBytes", 0}}.dump());
    auto answers = std::make_shared<Answers>();
    LoginEvent e(LoginEvent::LOGIN_EVENT, "ana", "ana123", answers->responder());
    // Taken before the dispatch, because waiting for the request to arrive already uses up loop
    // time.
    const std::int64_t sentMs = rig.loop.nowMs();
    rig.dispatch(e);
    ASSERT_TRUE(rig.runUntil([&] { return rig.requests(kLocalAuth).size() == 1; }));
    // Tops the loop time up to about 14000 ms since the dispatch: if the request took 300 ms to
    // show in the log, 13700 remain. No answer may exist yet, and after 2000 more there must be
    // one, which puts the time-out between roughly 14 and 16 seconds.
    rig.fastForward(14000 - (rig.loop.nowMs() - sentMs));
    EXPECT_EQ(answers->total(), 0);
    rig.fastForward(2000);
    ASSERT_EQ(answers->faults.size(), 1u) << "the time-out is the login's one answer";
    EXPECT_EQ(answers->faults[0].faultDetail.value_or(""), "0#Timeout - authentication");
    EXPECT_TRUE(rig.uncaught.empty());

    rig.server.releaseStalls();
    rig.fastForward(3000);
    // Fast-forwarding moves loop time, but the released answer travels in real time. The predicate
    // never holds, so this turns the loop for the full 500 real milliseconds before the checks.
    rig.runUntil([] { return false; }, 500);
    EXPECT_EQ(answers->total(), 1) << "the given-up login answers nothing more";
    EXPECT_TRUE(Constants::TOKEN.empty());
    EXPECT_EQ(rig.requests(kLocalAuth).size(), 1u) << "and is not sent again";
    EXPECT_EQ(rig.count(kDisciplines), 0);
}

TEST(LoginCommand, AnAnswerBeforeTheTimeOutStopsIt) {
    LoginRig rig({.endpoint = Endpoint::Local});
    ASSERT_EQ(login(rig, "ana", "ana123")->results.size(), 1u);
    // Goes past the 14 to 16 second span in which the stalled login above gets its fault, so a
    // timer left running would have fired by now.
    rig.fastForward(16000);
    EXPECT_TRUE(rig.uncaught.empty());
}

// ---- App catalogue faults -------------------------------------------------------------------

struct CatalogueCase {
    const char* name;
    Endpoint endpoint;
    std::string configuration;  // of the content viewer (Id 7, type 2) or of an external app (Id 17, type 3)
    int typeId;
    bool loginGoesOn;
};

void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.name; }

class CatalogueFault : public ::testing::TestWithParam<CatalogueCase> {};

// The login itself is answered normally and just the catalogue is replaced, so the fault arises
// after the session has begun. The replaced answer has status 200 and well-formed outer JSON; what
// the app cannot use is the text inside ConfigurationJson.
TEST_P(CatalogueFault, ReachesTheCallerFromAnyServerAndEndsTheSession) {
    const auto& c = GetParam();
    LoginRig rig({.endpoint = c.endpoint});
    // App 4 has a usable configuration and stands beside the broken one, so one unreadable entry
    // is shown to fail the whole catalogue. With typeId 2 the second entry becomes app 7, the
    // content viewer; with 3 it becomes app 17, an external app.
    nlohmann::json apps = {{"Apps",
                            {{{"Id", 4}, {"Name", "Conquistas"}, {"IsVisibleBar", true}, {"TypeId", 2}, {"ConfigurationJson", "{}"}},
                             {{"Id", c.typeId == 2 ? 7 : 17},
                              {"Name", "X"},
                              {"IsVisibleBar", true},
                              {"TypeId", c.typeId},
                              {"ConfigurationJson", c.configuration}}}}};
    rig.server.setFault(nlohmann::json{{"route", "/api/User/v1/app/list"},
                                       {"kind", "status"},
                                       {"status", 200},
                                       {"contentType", "application/json"},
                                       {"body", apps.dump()}}
                            .dump());
    auto answers = login(rig, "ana", "ana123");
    rig.fastForward(200);
    ASSERT_EQ(answers->total(), 1);
    if (c.loginGoesOn) {
        ASSERT_EQ(answers->results.size(), 1u);
        ASSERT_TRUE(rig.model->apps);
        EXPECT_TRUE(rig.model->apps->empty()) << "the catalogue of an empty answer";
        EXPECT_EQ(rig.count(kDisciplines), 1);
    } else {
        ASSERT_EQ(answers->faults.size(), 1u);
        // A catalogue the app cannot read is an unreadable answer, never a lost connection.
        EXPECT_EQ(answers->faults[0].faultString, "Send_Sucess");
        EXPECT_EQ(answers->faults[0].faultDetail.value_or("").rfind("UnreadableAnswer#", 0), 0u);
        EXPECT_EQ(rig.count(kDisciplines), 0);
        EXPECT_EQ(Constants::TOKEN, "") << "the session the login answer began is over";
        EXPECT_FALSE(rig.model->loginData);
    }
}

// Two configurations are not JSON at all; the other two parse but lack the viewer's content
// address. Online, Local and ThisMachine all appear because the fault has to be the same from each
// of them.
INSTANTIATE_TEST_SUITE_P(
    Configurations, CatalogueFault,
    ::testing::Values(CatalogueCase{"ExternalNotJsonOnline", Endpoint::Online, "{scheme:", 3, false},
                      CatalogueCase{"ViewerWithoutAmazonUrlLocal", Endpoint::Local, R"({"cmIndex":"x"})", 2, false},
                      CatalogueCase{"ViewerNotJsonOnThisMachine", Endpoint::ThisMachine, "not json", 2, false},
                      CatalogueCase{"ViewerWithoutAmazonUrlOnThisMachine", Endpoint::ThisMachine, "{}", 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Logout ---------------------------------------------------------------------------------

// The "Token" header a logged request carried ("" without one).
std::string tokenHeader(const nlohmann::json& entry) {
    // A logged header is a pair of name and value, and entries of another shape are passed over.
    // The name is compared with its case, the first match wins, and an absent header gives the
    // same empty text as an empty one.
    for (const auto& h : entry.value("headers", nlohmann::json::array()))
        if (h.is_array() && h.size() == 2 && h[0] == "Token") return h[1].get<std::string>();
    return {};
}

TEST(LoginCommand, LogoutResetsAtOnceAndTheNextPupilCarriesNoTokenOfTheLast) {
    LoginRig rig;
    ASSERT_EQ(login(rig, "ana", "ana123")->results.size(), 1u);
    ASSERT_EQ(Constants::TOKEN, "sess-ana-7f3a");
    const std::string host = Constants::AMAZON_HOST;

    // "User" is not marked connected: the reset does not wait for a ping that might never answer.
    for (const auto& s : rig.model->serverRouter->servers()) s->connection = false;
    rig.server.clearLog();
    LoginEvent logout(LoginEvent::LOGOUT_EVENT);
    rig.dispatch(logout);
    // No loop turn lies between the dispatch and these checks, so the reset must be finished
    // inside the dispatch itself.
    EXPECT_FALSE(rig.model->loginData);
    EXPECT_FALSE(rig.model->apps);
    EXPECT_FALSE(rig.model->loginDisciplines);
    EXPECT_TRUE(rig.model->allowRequests);
    EXPECT_EQ(Constants::TOKEN, "");
    EXPECT_EQ(Constants::TKA, "");
    EXPECT_EQ(model::Features::PACK_CODE, "");
    EXPECT_EQ(Constants::AMAZON_HOST, host) << "the school's content addresses stay";
    rig.fastForward(200);
    EXPECT_TRUE(nlohmann::json::parse(rig.server.requestLog()).empty()) << "a logout calls no service";

    // The next pupil: the gate's ping and the login carry no token; what follows carries the new one.
    auto next = login(rig, "bruno", "prof123");
    ASSERT_EQ(next->results.size(), 1u);
    EXPECT_EQ(Constants::TOKEN, "sess-bruno-0b71");
    const auto log = nlohmann::json::parse(rig.server.requestLog());
    bool pinged = false, loggedIn = false;
    // Walks the log in order with loggedIn as the switch. It flips after the token check of the
    // login entry, so that entry still belongs to the side without a token: ping and login carry
    // none, then the catalogue and the tree carry the new one. A token of the last pupil would
    // fail on either side.
    for (const auto& entry : log) {
        const std::string path = entry.value("path", "");
        if (!loggedIn) {
            pinged = pinged || path.find("online") != std::string::npos;
            EXPECT_EQ(tokenHeader(entry), "") << entry.dump();
            loggedIn = path == kAuthV1;
        } else {
            EXPECT_EQ(tokenHeader(entry), "sess-bruno-0b71") << entry.dump();
        }
    }
    EXPECT_TRUE(pinged) << "the login was gated on a ping";
    EXPECT_TRUE(loggedIn);
}

// ---- Token service --------------------------------------------------------------------------

struct TokenCase {
    const char* name;
    std::string type;
    std::string tk;
    std::string path, bodyKey;
    // Expected fields of the answer. An empty text also matches a field the record does not carry,
    // since the test reads them with value_or.
    std::string sta, token, tka, msg;
};

void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.name; }

class TokenService : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenService, AnswersTheServersTokenRecord) {
    const auto& c = GetParam();
    LoginRig rig;
    auto answers = std::make_shared<Answers>();
    TokenEvent e(c.type, c.tk, answers->responder());
    rig.dispatch(e);
    ASSERT_TRUE(rig.runUntil([&] { return answers->total() > 0; }));
    ASSERT_EQ(answers->results.size(), 1u);
    auto r = business::service::answerRecord<business::service::vo::token::TokenResponseVO>(answers->results[0]);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sta.value_or(""), c.sta);
    EXPECT_EQ(r->token.value_or(""), c.token);
    EXPECT_EQ(r->tka.value_or(""), c.tka);
    EXPECT_EQ(r->msg.value_or(""), c.msg);
    auto sent = rig.requests(c.path);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sent[0].value("body", "{}")).value(c.bodyKey, ""), c.tk);
}

// An unknown token is no fault: the service still answers with a result, holding sta "0", the sent
// token echoed back and a message. The refresh gives the same session token as the validation but
// another content token.
INSTANTIATE_TEST_SUITE_P(
    Operations, TokenService,
    ::testing::Values(TokenCase{"ValidateAKnownToken", TokenEvent::VALIDATE_EVENT, "sess-ana-7f3a", "/api/validarTokenV1/",
                                "token", "1", "sess-ana-7f3a", "content-ana-55e0", ""},
                      TokenCase{"ValidateAnUnknownToken", TokenEvent::VALIDATE_EVENT, "bogus", "/api/validarTokenV1/",
                                "token", "0", "bogus", "", "Token inválido"},
                      TokenCase{"RefreshGivesANewContentToken", TokenEvent::REFRESH_EVENT, "refresh-ana-19c2",
                                "/api/tokenRefreshV1/", "tkr", "1", "sess-ana-7f3a", "content-ana-55e0-r", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameterised cases are registered under Operations/TokenService, so this plain test can use
// the bare suite name without sharing their fixture.
TEST(TokenService, AServerThatIsGoneEndsInTheNoConnectionFault) {
    LoginRig rig;
    rig.server.stop();
    auto answers = std::make_shared<Answers>();
    TokenEvent e(TokenEvent::VALIDATE_EVENT, "sess-ana-7f3a", answers->responder());
    rig.dispatch(e);
    ASSERT_TRUE(rig.runUntil([&] { return answers->total() > 0; }));
    rig.fastForward(200);
    ASSERT_EQ(answers->faults.size(), 1u);
    EXPECT_TRUE(answers->results.empty());
    EXPECT_EQ(answers->faults[0].faultCode, "20");
    EXPECT_EQ(answers->faults[0].faultString, "NoConection");
}

}  // namespace
}  // namespace vindel::logintest
