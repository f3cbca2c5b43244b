// Delegates send through the connector of their endpoint and register their responder.

#include <gtest/gtest.h>

#include <type_traits>

#include "app/business/delegate/LoginDelegate.h"
#include "app/business/delegate/ModuleDelegate.h"
#include "app/business/delegate/NavigationDelegate.h"
#include "app/business/delegate/TaskDelegate.h"
#include "app/business/service/ServerRouter.h"
#include "app/business/service/ServiceResult.h"
#include "app/business/service/vo/navigation/LegacyRecords.h"
#include "app/business/service/vo/user/AppRecords.h"
#include "app/base/Trace.h"
#include "app/model/Constants.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/EventLoop.h"
#include "support/LoopbackHttpServer.h"

namespace vindel::business::delegate {
namespace {

using service::ServiceFault;
using service::ServiceResult;
using testsupport::ScriptedAnswer;

// The trait is evaluated from outside the class, so it states that the base cannot be built
// directly from these arguments; the tests go through its derived classes.
static_assert(!std::is_constructible_v<AbstractDelegate, service::Services&, ServerPtr, ServiceResponderPtr>);

class DelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Constants are static and shared by the whole process, so they are reset before and after
        // each test to keep an endpoint from leaking into the next one.
        model::Constants::reset();
        model::Constants::ENDPOINT = server.baseUrl();
        model::Constants::DATA_REFRESH_TIME = 15000;
        user = router.addServer("User", "v1", {}, delegateClass<LoginDelegate>("LoginDelegate"));
        navigation = router.addServer("Navigation", "v1", {}, delegateClass<NavigationDelegate>("NavigationDelegate"));
        responder = service::makeResponder([this](const ServiceResult& r) { results.push_back(r.copy()); },
                                           [this](const ServiceFault& f) { faults.push_back(f); });
    }
    void TearDown() override { model::Constants::reset(); }
    // True as soon as anything has been heard, old entries included. Clear results and faults
    // before waiting a second time, or it returns at once on the earlier answer.
    bool heard() { return loop.runUntil([&] { return !results.empty() || !faults.empty(); }, 5000); }

    control::util::ScopedTraceSink quiet{[](std::string_view) {}};
    testsupport::LoopbackHttpServer server;
    platform::runtime::SystemClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::http::HttpClient client{loop};
    service::Services services{service::HttpTransport{client, loop}};
    service::ServerRouter router;
    ServerPtr user, navigation;
    ServiceResponderPtr responder;
    std::vector<ServiceResult> results;
    std::vector<ServiceFault> faults;
};

TEST_F(DelegateTest, PingClassOfTheRegistryPingsItsService) {
    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{200, {}, R"({"Version":"3"})"});
    auto ping = user->OnlineDelegateClass.make(services, user, responder);
    ping->online();
    EXPECT_TRUE(results.empty());  // never inside the call
    ASSERT_TRUE(heard());
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(server.requests().at(0).target, "/api/User/v1/online/");
}

TEST_F(DelegateTest, OperationsGoToTheDelegatesEndpointAtEachCall) {
    server.answer("GET", "/api/User/v1/app/list", ScriptedAnswer{200, {}, R"({"Apps":[]})"});
    server.answer("GET", "/api/User/v2/app/list", ScriptedAnswer{200, {}, R"({"Apps":[]})"});
    LoginDelegate login(services, user, responder);
    login.apps(std::make_shared<service::vo::user::AppRequestVO>());
    ASSERT_TRUE(heard());
    // The delegate shares this server object and builds its address at each call, so changing the
    // version moves the next request from v1 to v2 without making a new delegate.
    user->version = "v2";
    model::Constants::ENDPOINT = server.baseUrl() + "";  // same text: same connector, url read anew
    results.clear();
    // A null request is still sent, and its target carries no query.
    login.apps(nullptr);
    ASSERT_TRUE(heard());
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].target, "/api/User/v2/app/list");
}

TEST_F(DelegateTest, NonPingingDelegatesAndMissingOperationsNeverHang) {
    TaskDelegate tasks(services, user, responder);
    tasks.online();  // the base pings nothing
    // The condition stays false, so the loop runs for the full 100 ms and an unwanted late answer
    // would show.
    loop.runUntil([] { return false; }, 100);
    EXPECT_TRUE(results.empty() && faults.empty());
    EXPECT_EQ(server.requestCount(), 0u);

    ModuleDelegate module(services, navigation, responder);
    module.moduleOpen(std::make_shared<service::vo::navigation::ModuloRequisicaoVO>());  // HTTP does not serve it
    // The connector gives no call for this operation, so the delegate itself supplies the fault.
    // It still comes through the loop, not inside the call, as callers expect from a real answer.
    EXPECT_TRUE(faults.empty());
    ASSERT_TRUE(heard());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].faultString, "Send_Sucess");
    EXPECT_EQ(faults[0].faultDetail, AbstractDelegate::kNoOperationDetail);
}

// Before an endpoint is chosen (a start-up that found none, a certificate refused) nothing is
// sent: neither the ping nor an operation goes out as a path without a host, and each tells why.
TEST_F(DelegateTest, NothingIsSentWithoutAnEndpoint) {
    model::Constants::ENDPOINT.clear();
    std::vector<std::string> traced;
    // traced is declared first because the sink writes into it until the sink is destroyed. The
    // lines are searched below for a path without a host.
    control::util::ScopedTraceSink capture([&](std::string_view line) { traced.emplace_back(line); });
    user->OnlineDelegateClass.make(services, user, responder)->online();
    // This delegate is a temporary and is gone at the end of the statement; its fault must reach
    // the responder all the same.
    LoginDelegate(services, user, responder).apps(std::make_shared<service::vo::user::AppRequestVO>());
    EXPECT_EQ(client.activeCount(), 0u) << "no request started";
    // One fault from the ping and one from the operation. The extra 100 ms afterwards would reveal
    // a retry or a repeated fault.
    ASSERT_TRUE(loop.runUntil([&] { return faults.size() == 2; }, 5000));
    loop.runUntil([] { return false; }, 100);
    EXPECT_TRUE(results.empty());
    for (const auto& f : faults) {
        EXPECT_EQ(f.faultString, "Send_Sucess") << "refused here, never retried";
        EXPECT_EQ(f.faultDetail.value_or(""), "UdpRountineFailed#Nenhum servidor está configurado!");
    }
    for (const auto& line : traced) EXPECT_EQ(line.find(" /api/"), std::string::npos) << line;
    EXPECT_EQ(server.requestCount(), 0u);

    // A service with a host of its own (the login servers) still goes there.
    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{200, {}, R"({"Version":"3"})"});
    // ENDPOINT is still empty here, so the request can reach the server just through the service's
    // own address.
    user->ip = server.baseUrl();
    // The two earlier faults must go, otherwise heard() would return before the new answer.
    faults.clear();
    user->OnlineDelegateClass.make(services, user, responder)->online();
    ASSERT_TRUE(heard());
    EXPECT_EQ(results.size(), 1u);
}

}  // namespace
}  // namespace vindel::business::delegate
