/*
 * Exercises the checks that ask the services whether they are online, and what the app does with
 * the outcome. A check event goes onto the bus, the command pings services from the registry, and
 * the effects show in the answers, the connection flag of each entry, the level of the
 * connectivity panel and the notices on the bus. The fixture points `heldPings` at its own list,
 * so a test plays the server by calling a held responder. The version tests set that pointer to
 * null and go over real HTTP, to a server process or to an address where nothing listens.
 */
#include "DiscoveryRig.h"

#include <nlohmann/json.hpp>

#include "RequestLog.h"
#include "SchoolServerProcess.h"
#include "app/business/service/OnlineResponseVO.h"
#include "app/business/service/ServiceResult.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/view/panels/ConnectivityIndicatorPanel.h"
#include "app/business/service/vo/endpoint/ServiceVersionVO.h"

namespace vindel::discoverytest {
namespace {

using business::service::OnlineResponseVO;
using business::service::ServiceResult;
using view::popups::vo::ServiceVersionPtr;

class EndpointChecks : public DiscoveryRig {
protected:
    EndpointChecks() { heldPings = &pings; }
    // Runs before the base destructor, which still moves the loop on by 20 seconds. `pings` is
    // already destroyed by then, so a ping started there would write into a dead list if the
    // pointer were still set.
    ~EndpointChecks() override { heldPings = nullptr; }

    // Sends one check and collects its outcome in `answers`. The outcome can be there before this
    // returns, as with the set-up errors, or can wait until a test answers the held ping.
    // `commandClass` is how a view check finds its service.
    void check(const std::string& type, bool onLoad, std::optional<std::type_index> commandClass) {
        auto responder = business::service::makeResponder(
            [this](const ServiceResult& r) { answers.push_back({true, r.result, std::nullopt}); },
            [this](const ServiceFault& f) { answers.push_back({false, {}, f}); });
        ev::CheckEndpointStatusEvent request(type, onLoad, commandClass, responder);
        bus().dispatchEvent(request);
    }

    // Builds the record that a healthy service answers with. Its three fields turn up in the
    // registry entry as versionDLL, versionMigration and extraData.
    static ServiceResult online(const std::string& version, const std::string& migration) {
        auto vo = std::make_shared<OnlineResponseVO>();
        vo->Version = version;
        vo->Migration = migration;
        vo->Data = "d";
        return ServiceResult(vo);
    }

    business::service::ServerPtr entry(const std::string& name) { return model->serverRouter->getServerByName(name); }

    // Call this after a check has begun pinging or after setting a panel by hand, since the Model
    // starts without one. In these tests an answered User ping gives 3 and a failed or overdue one
    // gives 0.
    int level() const {
        return model->connectivityPanel->Intensity();
    }

    // Holds something only if watchFailures() ran before the check; without it an expected empty
    // list would prove nothing.
    std::vector<std::string> failureNotices() {
        std::vector<std::string> urls;
        for (auto& n : statusNotices) urls.push_back(n);
        return urls;
    }

    // Listens beside the command mapped to the same event, so the app's own reaction still takes
    // place. The subscription lives in `subs`, which restart() clears, so call this again after a
    // restart.
    void watchFailures() {
        subs.push_back(bus().on(ev::UpdateServerStatusEvent::ID, [this](platform::events::Event& e) {
            statusNotices.push_back(static_cast<ev::UpdateServerStatusEvent&>(e).URLwithIp);
        }));
    }

    std::vector<HeldPing> pings;
    std::vector<std::string> statusNotices;
};

TEST_F(EndpointChecks, StartUpCheckPingsUserOnlyAndAnswersOnce) {
    check(ev::CheckEndpointStatusEvent::CHECK_ALL_ENDPOINTS_EVENT, true, typeid(StandInLoginCommand));
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_EQ(pings[0].service, "User");
    EXPECT_EQ(pings[0].timeOutMs, 15000);
    EXPECT_FALSE(entry("User")->connection) << "cleared while the ping runs";
    // The whole reaction runs inside this call, so the answer, the entry and the level can be
    // checked straight away without moving the loop.
    pings[0].responder->callResult(online("1.2.3", "42"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].isResult);
    EXPECT_TRUE(entry("User")->connection);
    EXPECT_EQ(entry("User")->versionDLL, "1.2.3");
    EXPECT_EQ(entry("User")->versionMigration, "42");
    EXPECT_EQ(entry("User")->extraData, "d");
    EXPECT_EQ(level(), 3);
    // Ten seconds go well past the five-second guard, which shows that the answer ended the guard
    // and that no second ping or answer follows.
    loop.advance(10000, 100);
    EXPECT_EQ(pings.size(), 1u);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(EndpointChecks, GuardEndsASlowPingAndTheLateAnswerOnlyUpdatesItsEntry) {
    check(ev::CheckEndpointStatusEvent::CHECK_ALL_ENDPOINTS_EVENT, true, typeid(StandInLoginCommand));
    // 4999 ms leave the check open and one more ends it, so the guard is exactly 5000 ms. That is
    // shorter than the 15000 ms time-out of the ping itself, so the ping is still open when the
    // check has already been answered.
    loop.advance(4999, 10);
    EXPECT_TRUE(answers.empty());
    loop.advance(1, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(entry("User")->connection);
    EXPECT_EQ(level(), 0);
    loop.advance(2000, 10);  // the answer at 7 s
    // Arrives at 5000 + 2000 = 7000 ms, after the check has ended. The flag, the version and the
    // level follow it, from 0 up to 3, but the requester is not answered a second time.
    pings[0].responder->callResult(online("9", "9"));
    EXPECT_TRUE(entry("User")->connection);
    EXPECT_EQ(entry("User")->versionDLL, "9");
    EXPECT_EQ(level(), 3);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(EndpointChecks, FaultMarksNotConnectedAndReportsTheServiceUrl) {
    watchFailures();
    // Set beforehand, so that the false below is a change and not the starting value.
    entry("User")->connection = true;
    check(ev::CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT, false, typeid(StandInLoginCommand));
    ASSERT_EQ(pings.size(), 1u);
    pings[0].responder->callFault(ServiceFault{});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].isResult) << "a failed ping is no error of the check";
    EXPECT_FALSE(entry("User")->connection);
    EXPECT_EQ(failureNotices(), (std::vector<std::string>{entry("User")->url()}));
}

TEST_F(EndpointChecks, AnswerThatIsNoPingRecordMarksNotConnectedWithoutNotice) {
    watchFailures();
    check(ev::CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT, false, typeid(StandInLoginCommand));
    // A plain text instead of an OnlineResponseVO, as when something other than the service
    // replies. Unlike a fault it sends no status event, so the chosen endpoint is not marked as
    // failed, yet the check still ends with its one answer.
    pings[0].responder->callResult(ServiceResult(std::string("http://x/")));
    EXPECT_FALSE(entry("User")->connection);
    EXPECT_TRUE(failureNotices().empty());
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(EndpointChecks, FullSweepPingsEachServiceWithADelegateInRegistryOrder) {
    check(ev::CheckEndpointStatusEvent::CHECK_ALL_ENDPOINTS_EVENT, false, typeid(StandInLoginCommand));
    std::vector<std::string> order;
    // The size is read again on each turn, so the loop works whether the next ping is sent at once
    // or only after the one before it was answered. The check must stay unanswered until the fifth
    // ping has its result. Fewer pings would leave `order` too short and fail the comparison
    // below.
    for (std::size_t i = 0; i < 5 && i < pings.size(); ++i) {
        order.push_back(pings[i].service);
        EXPECT_TRUE(answers.empty());
        pings[i].responder->callResult(online("v", "m"));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"User", "Navigation", "Evaluation", "Report", "Intelligence"}));
    ASSERT_EQ(answers.size(), 1u);
    // This entry has no delegate in bindings(), so the sweep passes it by and its flag stays off.
    EXPECT_FALSE(entry("authV1")->connection);
}

// A check that cannot start. `emptyRegistry` swaps in a router without entries, and `message` is
// the part of the fault text that follows the code.
struct SetupErrorCase {
    const char* name;
    std::string type;
    std::optional<std::type_index> commandClass;
    bool emptyRegistry;
    std::string message;
    // GoogleTest finds this through the argument's type and prints the case name where it would
    // otherwise print the raw bytes of the struct.
    friend void PrintTo(const SetupErrorCase& c, std::ostream* os) { *os << c.name; }
};

// EndpointChecks already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class CheckSetupErrors : public EndpointChecks, public ::testing::WithParamInterface<SetupErrorCase> {};

TEST_P(CheckSetupErrors, AnswerTheCodedFaultAndPingNothing) {
    // Has to happen before the check, which reads the router from the Model.
    if (GetParam().emptyRegistry) model->serverRouter = std::make_shared<business::service::ServerRouter>();
    check(GetParam().type, false, GetParam().commandClass);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].fault);
    EXPECT_EQ(answers[0].fault->faultCode, "EndpointPingRoutineFailed");
    // The text is the code, a '#' and the message, so a reader can split it at the first '#'.
    EXPECT_EQ(answers[0].fault->faultString, "EndpointPingRoutineFailed#" + GetParam().message);
    EXPECT_TRUE(pings.empty());
    // The panel is still missing, so a check that fails during set-up does not touch the
    // indicator.
    EXPECT_FALSE(model->connectivityPanel);
}

// The first case keeps a valid command class, so the empty registry alone causes the fault. In the
// last one, `int` stands for a class that no binding lists. The messages are compared in full,
// accents included.
const SetupErrorCase kSetupErrors[] = {
    {"EmptyRegistry", ev::CheckEndpointStatusEvent::CHECK_ALL_ENDPOINTS_EVENT, typeid(StandInLoginCommand), true,
     "[ServerCommand.checkEndpoints] Não existem serviços definidos."},
    {"NoCommandClass", ev::CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT, std::nullopt, false,
     "[ServerCommand.checkViewEndpoint] Classe da view passada no evento é nula."},
    {"UnservedClass", ev::CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT, typeid(int), false,
     "[ServerCommand.checkViewEndpoint] A view passada não possui endpoint definido."},
};
INSTANTIATE_TEST_SUITE_P(Cases, CheckSetupErrors, ::testing::ValuesIn(kSetupErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// Turns the version records into plain text rows of name, service version and database version. A
// list that is not there yet gives no rows, so pumpUntil() can poll this from the start.
std::vector<std::vector<std::string>> rows(const std::shared_ptr<std::vector<ServiceVersionPtr>>& list) {
    std::vector<std::vector<std::string>> out;
    if (!list) return out;
    for (const auto& row : *list) {
        out.push_back({row->name, row->serviceVersion, row->databaseVersion});
    }
    return out;
}

TEST_F(EndpointChecks, VersionListFromTheSchoolServer) {
    heldPings = nullptr;  // the real connector
    server = std::make_unique<testsupport::SchoolServerProcess>();
    // Set before the event goes out, because the requests are built on this address.
    model::Constants::ENDPOINT = server->baseUrl();
    bus().dispatchEvent(ev::CheckEndpointStatusEvent(ev::CheckEndpointStatusEvent::GET_SERVICES_VERSION_INFO));
    // Four rows, not five: Report can be pinged but has no place in the version list. If the wait
    // runs out, the server's own output is added to the failure.
    ASSERT_TRUE(pumpUntil([&] { return rows(model->serviceInformation).size() == 4; })) << server->output();
    auto list = rows(model->serviceInformation);
    EXPECT_EQ(list[0][0], "User");
    EXPECT_EQ(list[1][0], "Navigation");
    EXPECT_EQ(list[2][0], "Evaluation");
    EXPECT_EQ(list[3][0], "Intelligence");
    // A dash stands for a version that was not received, so its absence means that the service
    // answered.
    for (const auto& row : list) EXPECT_NE(row[1], "-") << row[0];
    EXPECT_FALSE(entry("User")->connection) << "version requests touch no flag";
}

TEST_F(EndpointChecks, VersionListWithEveryServiceUnreachableHoldsDashes) {
    heldPings = nullptr;
    // The requests fail, but a failed one still adds its row. The wait for four rows therefore
    // ends here too, with the services in the same order as when they answer.
    model::Constants::ENDPOINT = "http://127.0.0.1:9";  // nothing listens there
    bus().dispatchEvent(ev::CheckEndpointStatusEvent(ev::CheckEndpointStatusEvent::GET_SERVICES_VERSION_INFO));
    ASSERT_TRUE(pumpUntil([&] { return rows(model->serviceInformation).size() == 4; }));
    EXPECT_EQ(rows(model->serviceInformation),
              (std::vector<std::vector<std::string>>{{"User", "-", "-"},
                                                     {"Navigation", "-", "-"},
                                                     {"Evaluation", "-", "-"},
                                                     {"Intelligence", "-", "-"}}));
}

TEST_F(EndpointChecks, VersionRequestCarriesNoRequestIdAndKeepsTheFlagsAndTheLevel) {
    heldPings = nullptr;
    server = std::make_unique<testsupport::SchoolServerProcess>();
    model::Constants::ENDPOINT = server->baseUrl();
    model->allowRequests = false;  // no login yet: the version asks go out all the same
    // No check has run that would make a panel, so the test supplies one. It must still show 0
    // after the successful answer, where an answered ping would have raised it.
    auto panel = std::make_shared<view::panels::ConnectivityIndicatorPanel>();
    model->connectivityPanel = panel;
    // Navigation does answer below, so a flag that is still off shows that a version request
    // leaves it alone.
    entry("Navigation")->connection = false;
    // Drops whatever was logged while the server started, so the count of one below covers this
    // request and nothing else.
    server->clearLog();

    bus().dispatchEvent(ev::ServiceInformationEvent(
        ev::ServiceInformationEvent::GET_NAVIGATION_SERVICE_VERSION_EVENT,
        business::service::makeResponder([this](const ServiceResult& r) { answers.push_back({true, r.result, std::nullopt}); },
                                         [this](const ServiceFault& f) { answers.push_back({false, {}, f}); })));
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); })) << server->output();
    ASSERT_TRUE(answers[0].isResult);
    auto online = business::service::answerRecord<OnlineResponseVO>(answers[0].value);
    ASSERT_TRUE(online);
    EXPECT_EQ(online->Version.value_or(""), "2.3.4");

    EXPECT_EQ(panel->Intensity(), 0);
    EXPECT_FALSE(entry("Navigation")->connection);
    auto log = nlohmann::json::parse(server->requestLog());
    ASSERT_EQ(log.size(), 1u) << log.dump();
    EXPECT_EQ(log[0].value("path", ""), "/api/Navigation/v1/online/");
    EXPECT_EQ(testsupport::loggedHeader(log[0], "GUID"), std::nullopt);  // sent empty: the log keeps no empty value
}

TEST_F(EndpointChecks, LateFailureNoticeMarksOnlyTheEndpointItBelongsTo) {
    auto selected = std::make_shared<view::popups::vo::ConnectionEndpointVO>();
    selected->ip = "10.0.0.1";
    selected->selected = true;
    model->selectedEndpoint = selected;
    bus().dispatchEvent(ev::UpdateServerStatusEvent("http://10.0.0.12:62827/api/User/v1/"));
    EXPECT_TRUE(selected->selected);
    EXPECT_FALSE(selected->failed);
    EXPECT_TRUE(notices.empty());
    bus().dispatchEvent(ev::UpdateServerStatusEvent("http://10.0.0.1:62827/api/User/v1/"));
    EXPECT_FALSE(selected->selected);
    EXPECT_TRUE(selected->failed);
    EXPECT_EQ(notices, (std::vector<std::string>{ev::AppEvent::ENDPOINT_FAILED}));
}

// The performance app's ping (or any other) that fails once inside a pupil's session leaves the
// school's server chosen, so the next pupil's login is not dead. On the login screen a failed ping
// turns it off, and the next answer of that server turns it on again.
TEST_F(EndpointChecks, AFailedPingKeepsTheServerInASessionAndItsNextAnswerChoosesItAgain) {
    model::Constants::OFFLINE = true;
    model::Constants::SERVICE_ADDRESS = "10.0.0.1";
    model::Constants::ENDPOINT = "http://10.0.0.1:62827";
    auto school = std::make_shared<view::popups::vo::ConnectionEndpointVO>();
    school->ip = "10.0.0.1";
    school->name = "ESCOLA MODELO";
    school->selected = true;
    model->offlineEndpoints = std::make_shared<std::vector<ConnectionEndpointPtr>>(1, school);
    // The list and the selection share one object, so a change made through either can be read
    // from `school`.
    model->selectedEndpoint = school;
    // Inside this lambda `answers` is the parameter, which says whether the server replies, and
    // not the fixture's list. An ASSERT here leaves the lambda alone, not the test.
    auto ping = [&](bool answers) {
        check(ev::CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT, false, typeid(StandInLoginCommand));
        ASSERT_FALSE(pings.empty());
        if (answers) {
            // The newest ping is the last one, as the list also keeps those of earlier calls.
            pings.back().responder->callResult(online("1.2.3", "42"));
        } else {
            ServiceFault f;
            f.faultCode = "500";
            f.faultString = ServiceFault::SEND_SUCCESS;
            f.faultDetail = "500#Erro interno";
            pings.back().responder->callFault(f);
        }
    };

    // A login record that is set is what makes this a session; its contents play no part here.
    model->loginData = std::make_shared<business::service::vo::user::LoginResponseVO>();
    ping(false);
    EXPECT_TRUE(school->selected);
    EXPECT_FALSE(school->failed);
    EXPECT_TRUE(notices.empty()) << "the login is not turned off behind the session";
    EXPECT_FALSE(entry("User")->connection) << "the indicator still says the ping failed";

    model->loginData = nullptr;  // the login screen
    ping(false);
    EXPECT_FALSE(school->selected);
    EXPECT_TRUE(school->failed);
    EXPECT_EQ(notices, (std::vector<std::string>{ev::AppEvent::ENDPOINT_FAILED}));
    // The endpoint was turned off above, but its ping still goes out and the answer selects it
    // again. The flags selected and failed go from true and false to false and true, and back.
    ping(true);
    EXPECT_TRUE(school->selected);
    EXPECT_FALSE(school->failed);
    EXPECT_EQ(notices, (std::vector<std::string>{ev::AppEvent::ENDPOINT_FAILED, ev::AppEvent::ENDPOINT_CONNECTED}));
    EXPECT_EQ(model::Constants::ENDPOINT, "http://10.0.0.1:62827") << "the addresses stayed";
    ping(true);
    // A notice marks a change of state and not an answer, so the count stays at one failure and
    // one return.
    EXPECT_EQ(notices.size(), 2u) << "an answer of a working server changes nothing";
}

}  // namespace
}  // namespace vindel::discoverytest
