#pragma once
// A real loopback server, the loop and HTTP client that reach it, and a registry of the eight
// services whose ENDPOINT is the server.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/brevio/utils/Information.h"
#include "app/business/service/HTTPService.h"
#include "app/business/service/ServerRouter.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/ServiceResult.h"
#include "app/business/service/Services.h"
#include "app/base/Trace.h"
#include "app/model/Constants.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "support/LoopbackHttpServer.h"

namespace vindel::business::service::testing {

// What a responder heard, in order. An answer holds its call weakly, so the calls answered are
// kept here, as seen when the answer came.
struct Heard {
    std::vector<ServiceResult> results;
    std::vector<ServiceFault> faults;
    std::vector<ServiceCallPtr> calls;
    std::size_t count() const { return results.size() + faults.size(); }
};

inline ServiceResponderPtr recorder(Heard& heard) {
    return makeResponder(
        [&heard](const ServiceResult& r) {
            heard.results.push_back(r.copy());
            heard.calls.push_back(heard.results.back().call.lock());
        },
        [&heard](const ServiceFault& f) {
            heard.faults.push_back(f);
            heard.calls.push_back(f.call.lock());
        });
}

class ServiceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        model::Constants::reset();
        model::Constants::ENDPOINT = server.baseUrl();
        model::Constants::DATA_REFRESH_TIME = 15000;
        model::Constants::GUID_REFRESH_TIME = 15000;
        model::Constants::APP_NAME = "Vindel Escola";
        model::Constants::APP_VERSION_LABEL = "4.0.7";
        model::Constants::APP_VERSION_BUILD = "00000";
        brevio::utils::Information::setPlatformText("LNX 6.1");
        for (const auto& name : {ServerRouter::USER_SERVER, ServerRouter::NAVIGATION_SERVER})
            router.addServer(name, "v1", {}, {});
        router.addServer(ServerRouter::AUTHENTICATION_SERVER, "", {}, {});
        router.addServer(ServerRouter::TOKEN_SERVER, "", {}, {}, {.hasController = false});
        for (const auto& name : {ServerRouter::EVALUATION_SERVER, ServerRouter::REPORT_SERVER})
            router.addServer(name, "v1", {}, {});
        router.addServer(ServerRouter::VIEWER_SERVER, "v1", {}, {}, {.isInAPI = false});
        router.addServer(ServerRouter::BI_SERVER, "v1", {}, {});
    }
    void TearDown() override {
        brevio::utils::Information::resetOverrides();
        model::Constants::reset();
    }

    ServerPtr serverNamed(const std::string& name) { return router.getServerByName(name); }
    ConnectorPtr connector(const std::string& name) { return services.service(serverNamed(name)); }

    // Registers a recorder and turns the loop until it heard something (or 5 s passed).
    bool answer(const ServiceCallPtr& call, Heard& heard, int timeoutMs = 5000) {
        if (!call) return false;
        call->addResponder(recorder(heard));
        return loop.runUntil([&] { return heard.count() > 0; }, timeoutMs);
    }
    // Turns the loop a little longer, to see that nothing else arrives.
    void settle(int ms = 100) { loop.runUntil([] { return false; }, ms); }

    control::util::ScopedTraceSink quiet{[](std::string_view) {}};
    testsupport::LoopbackHttpServer server;
    platform::runtime::SystemClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::http::HttpClient client{loop};
    Services services{HttpTransport{client, loop}};
    ServerRouter router;
};

}  // namespace vindel::business::service::testing
