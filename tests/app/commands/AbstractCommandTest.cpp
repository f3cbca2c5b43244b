// The request gate, retries, built faults, server faults and the session flag, through real
// commands, the real HTTP stack and the school server.

#include <any>

#include <gtest/gtest.h>

#include <stdexcept>

#include "CommandHarness.h"
#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/control/command/AbstractCommand.h"
#include "app/error/VDLError.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/apps/CountTaskEvent.h"
#include "app/control/event/navigation/GetDisciplinesEvent.h"
#include "app/control/event/navigation/GetIndexNavigationEvent.h"
#include "app/model/Constants.h"

namespace vindel::testing {
namespace {

using business::service::ServiceResult;
using control::command::AbstractCommand;
using control::event::navigation::GetDisciplinesEvent;
using model::Constants;

const std::string kTree = "/api/Navigation/v1/navigation/tree";
const std::string kPing = "/api/Navigation/v1/online/";

// A 503: a transport-kind failure ("Send_Failed") on every request of the route.
// The connection closes mid-answer: a failure on the way, which is retried. (A 5xx is an
// answer, told at once.)
std::string unavailable(const std::string& route) {
    return nlohmann::json{{"route", route}, {"kind", "cut"}, {"afterBytes", 20}}.dump();
}

TEST(RequestGate, PingsAnUnconnectedServiceBeforeTheFirstSend) {
    CommandHarness h;
    GetDisciplinesEvent e(false);
    auto answers = h.request(e);
    ASSERT_EQ(answers->results.size(), 1u);
    EXPECT_EQ(h.checks, 1);
    EXPECT_EQ(h.paths(), (std::vector<std::string>{kPing, kTree}));
    EXPECT_TRUE(h.model->serverRouter->getServerByName("Navigation")->connection);
}

TEST(RequestGate, SendsAtOnceWhenTheServiceIsConnected) {
    CommandHarness h;
    h.markAllConnected(true);
    GetDisciplinesEvent e(false);
    auto answers = h.request(e);
    ASSERT_EQ(answers->results.size(), 1u);
    EXPECT_EQ(h.checks, 0);
    EXPECT_EQ(h.paths(), std::vector<std::string>{kTree});
}

// Blocked requests are answered with a fault instead of never, and nothing goes out, also when
// the service needed an endpoint check first. (Left unanswered, a caller's busy overlay would
// stay over the session alert for good; the whole app shows it in e2e BlockedRequests.)
TEST(RequestGate, BlockedRequestIsToldInsteadOfLeftWaiting) {
    for (bool connected : {true, false}) {
        SCOPED_TRACE(connected ? "connected" : "needs a check");
        CommandHarness h;
        h.markAllConnected(connected);
        h.model->allowRequests = false;
        GetDisciplinesEvent e(false);
        auto answers = h.request(e);
        ASSERT_EQ(answers->faults.size(), 1u);
        EXPECT_TRUE(answers->results.empty());
        EXPECT_EQ(answers->faults[0].faultCode, AbstractCommand::BLOCKED_CODE);
        EXPECT_EQ(answers->faults[0].faultDetail, AbstractCommand::BLOCKED_DETAIL);
        for (const auto& p : h.paths()) EXPECT_NE(p, kTree);
    }
}

// Shipped attempts (2): send, failure, check, resend, failure, resend, failure, time-out fault.
TEST(Retries, TransportFailuresAreRetriedWithOnePingThenTimeOut) {
    CommandHarness h;
    h.server.setFault(unavailable(kTree));
    GetDisciplinesEvent e(false);
    auto answers = h.request(e, 15000);
    ASSERT_EQ(answers->faults.size(), 1u);
    const auto& f = answers->faults[0];
    EXPECT_EQ(f.faultCode, "ServerTimeout");
    EXPECT_EQ(f.faultString, "");
    EXPECT_EQ(f.faultDetail, "ServerTimeout#Tentativas esgotadas e não houve resposta do servidor");
    EXPECT_EQ(h.paths(), (std::vector<std::string>{kPing, kTree, kPing, kTree, kTree}));
    EXPECT_EQ(h.checks, 2);  // the gate's and the first retry's
    EXPECT_EQ(h.analytics->count("event", "falha"), 1);
}

struct AttemptsCase {
    const char* name;
    int attempts;
    int sends;
    int retryChecks;
};
class RetryCounts : public ::testing::TestWithParam<AttemptsCase> {};

TEST_P(RetryCounts, SendsAndChecksFollowTheConfiguredAttempts) {
    CommandHarness h({}, GetParam().attempts);
    h.markAllConnected(true);
    h.server.setFault(unavailable(kTree));
    GetDisciplinesEvent e(false);
    auto answers = h.request(e, 15000);
    ASSERT_EQ(answers->faults.size(), 1u);
    EXPECT_EQ(answers->faults[0].faultCode, "ServerTimeout");
    int sends = 0;
    for (const auto& p : h.paths()) sends += p == kTree;
    EXPECT_EQ(sends, GetParam().sends);
    EXPECT_EQ(h.checks, GetParam().retryChecks);
}

INSTANTIATE_TEST_SUITE_P(Attempts, RetryCounts,
                         ::testing::Values(AttemptsCase{"none", 0, 1, 0}, AttemptsCase{"one", 1, 2, 1},
                                           AttemptsCase{"two", 2, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Retries, UnreachableServiceAtTheRetryCheckEndsWithNoConnection) {
    CommandHarness h;
    h.markAllConnected(true);
    h.server.setFault(unavailable(kTree));
    h.server.setFault(unavailable(kPing));
    GetDisciplinesEvent e(false);
    auto answers = h.request(e, 15000);
    ASSERT_EQ(answers->faults.size(), 1u);
    const auto& f = answers->faults[0];
    EXPECT_EQ(f.faultCode, "20");
    EXPECT_EQ(f.faultString, "NoConection");
    EXPECT_EQ(f.faultDetail, "NavigationCommand::Servidor não respondeu o ping");
    EXPECT_EQ(h.paths(), (std::vector<std::string>{kTree, kPing}));
    EXPECT_EQ(h.analytics->count("event", "falha"), 1);
}

struct CodedCase {
    const char* name;
    const char* code;
    bool endsSession;
};
class ServerFaults : public ::testing::TestWithParam<CodedCase> {};

// Server faults are relayed at once with their coded detail, never retried; only the three exact
// session codes set the logout flag. (A task request: the navigation command takes every "004"
// detail to its own session path.)
TEST_P(ServerFaults, AreRelayedAtOnceAndOnlySessionCodesEndTheSession) {
    CommandHarness h;
    h.markAllConnected(true);
    const std::string route = "/api/User/v1/task/count";
    h.server.setFault(nlohmann::json{{"route", route}, {"kind", "coded"}, {"status", 500},
                                     {"code", GetParam().code}, {"message", "Falhou"}}
                          .dump());
    control::event::apps::CountTaskEvent e;
    auto answers = h.request(e);
    ASSERT_EQ(answers->faults.size(), 1u);
    EXPECT_EQ(answers->faults[0].faultString, "Send_Sucess");
    EXPECT_EQ(answers->faults[0].faultDetail, std::string(GetParam().code) + "#Falhou");
    EXPECT_EQ(h.paths(), std::vector<std::string>{route});
    EXPECT_EQ(h.checks, 0);
    EXPECT_EQ(Constants::NEEDED_LOGOUT, GetParam().endsSession);
    EXPECT_EQ(h.analytics->count("event", "falha"), 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, ServerFaults,
                         ::testing::Values(CodedCase{"session_1", "004.1", true}, CodedCase{"session_2", "004.2", true},
                                           CodedCase{"session_3", "004.3", true}, CodedCase{"bare_004", "004", false},
                                           CodedCase{"other", "120.1", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NavigationSession, Any004DetailGoesToTheGlobalHandlerInsteadOfTheCaller) {
    CommandHarness h;
    h.markAllConnected(true);
    h.server.setFault(nlohmann::json{{"route", kTree}, {"kind", "coded"}, {"code", "004.2"}, {"message", "Timeout"}}
                          .dump());
    control::event::navigation::GetIndexNavigationEvent e(0, 3, "MAT", 1, 2);
    auto answers = h.request(e, 0);
    h.runUntil([&] { return !h.uncaught.empty(); }, 3000);
    EXPECT_EQ(answers->total(), 0);
    ASSERT_EQ(h.uncaught.size(), 1u);
    EXPECT_EQ(h.paths(), std::vector<std::string>{kTree});  // no retry
    EXPECT_EQ(h.analytics->count("event", "falha"), 0);
}

// The disciplines are the login's road to the menu: the login hears the ended session itself,
// to end the session its answer began.
TEST(NavigationSession, A004OnTheDisciplinesReachesTheLoginThatAskedForThem) {
    CommandHarness h;
    h.markAllConnected(true);
    h.server.setFault(nlohmann::json{{"route", kTree}, {"kind", "coded"}, {"code", "004.2"}, {"message", "Timeout"}}
                          .dump());
    GetDisciplinesEvent e(false);
    auto answers = h.request(e, 8000);
    ASSERT_EQ(answers->faults.size(), 1u);
    EXPECT_EQ(answers->faults[0].faultDetail, "004.2#Timeout");
    EXPECT_TRUE(h.uncaught.empty());
    EXPECT_EQ(h.paths(), std::vector<std::string>{kTree});
}

TEST(ResultRelay, AnErrorInTheCallersResultCallbackReachesItsFaultCallback) {
    CommandHarness h;
    h.markAllConnected(true);
    auto answers = std::make_shared<Answers>();
    auto responder = h.responder(answers);
    responder->result = [](const ServiceResult&) { throw control::error::VDLError("sem dados", 30); };
    GetDisciplinesEvent e(false, responder);
    h.request(e, 8000, answers);
    ASSERT_EQ(answers->faults.size(), 1u);
    EXPECT_EQ(answers->faults[0].faultCode, "30");
    EXPECT_EQ(answers->faults[0].faultString, "30#sem dados");
    EXPECT_EQ(answers->faults[0].faultDetail, "30#sem dados");
    EXPECT_FALSE(answers->faults[0].call.lock());
}

// The task and notification commands relay plainly: an error of the caller's result callback is
// neither made a fault for the caller nor retried; it reaches the loop's boundary as it was.
TEST(ResultRelay, PlainRelayLetsTheCallersErrorGoOnWithoutARetry) {
    CommandHarness h;
    h.markAllConnected(true);
    auto answers = std::make_shared<Answers>();
    auto responder = h.responder(answers);
    int results = 0;
    responder->result = [&](const ServiceResult&) {
        ++results;
        throw control::error::VDLError("lista ilegível", 30);
    };
    control::event::apps::CountTaskEvent e(responder);
    h.request(e, 0, answers);
    ASSERT_TRUE(h.runUntil([&] { return !h.uncaught.empty(); }, 5000));
    h.runUntil([] { return false; }, 300);
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(answers->faults.empty());
    EXPECT_EQ(h.uncaught, std::vector<std::string>{"lista ilegível"});
    EXPECT_EQ(h.paths(), std::vector<std::string>{"/api/User/v1/task/count"});
}

TEST(ResultRelay, AMissingObjectInTheCallbackGivesTheReferenceId) {
    CommandHarness h;
    h.markAllConnected(true);
    auto answers = std::make_shared<Answers>();
    auto responder = h.responder(answers);
    responder->result = [](const ServiceResult&) { (void)std::any_cast<int>(std::any()); };
    GetDisciplinesEvent e(false, responder);
    h.request(e, 8000, answers);
    ASSERT_EQ(answers->faults.size(), 1u);
    EXPECT_EQ(answers->faults[0].faultCode, "30");
    EXPECT_NE(answers->faults[0].faultDetail->find("Tipo: 1009"), std::string::npos);
}

// A C++ error carries no number: it is an unexpected error (the "Error" id has no texts of its own,
// so the pupil reads the unexpected error's), never id 0, whose texts tell of a lost connection.
TEST(ResultRelay, AnErrorWithoutANumberIsAnUnexpectedErrorNotALostConnection) {
    CommandHarness h;
    h.markAllConnected(true);
    auto answers = std::make_shared<Answers>();
    auto responder = h.responder(answers);
    responder->result = [](const ServiceResult&) { throw std::logic_error("estado inesperado"); };
    GetDisciplinesEvent e(false, responder);
    h.request(e, 8000, answers);
    ASSERT_EQ(answers->faults.size(), 1u);
    EXPECT_EQ(answers->faults[0].faultCode, "Error");
    EXPECT_EQ(control::command::faultCodeOf(answers->faults[0]), "Error");
    EXPECT_EQ(answers->faults[0].faultDetail->find("logic_error"), std::string::npos) << "the C++ type stays in the trace";
}

TEST(ResultRelay, TreeAnswersKeepTheirTotalScoreAfterTheCallerRan) {
    CommandHarness h;
    h.markAllConnected(true);
    h.model->totalScore = -5;
    auto answers = std::make_shared<Answers>();
    auto responder = h.responder(answers);
    int seenByCaller = 0;
    responder->result = [&, answers](const ServiceResult& answer) {
        seenByCaller = h.model->totalScore;
        answers->results.push_back(answer.result);
    };
    GetDisciplinesEvent e(false, responder);
    h.request(e, 8000, answers);
    EXPECT_EQ(seenByCaller, -5);
    ASSERT_EQ(answers->results.size(), 1u);
    EXPECT_TRUE(business::service::answerRecord<business::service::vo::navigation::NavigationResponseDisciplineVO>(
        answers->results[0]));
    EXPECT_NE(h.model->totalScore, -5);
}

}  // namespace
}  // namespace vindel::testing
