#pragma once
// The request commands wired as the app wires them, against a real school server over the real
// HTTP stack: Model, Services, a Tracker that records, the command table, and a stand-in for the
// endpoint check that pings the serving service with its own connector.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/error/ServiceFault.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/Services.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "platform/analytics/AnalyticsBackend.h"
#include "platform/http/HttpClient.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "support/SchoolServerProcess.h"

namespace vindel::testing {

struct RecordingAnalytics final : platform::analytics::AnalyticsBackend {
    struct Hit {
        std::string kind, category, action;
        std::optional<std::string> label;
        std::optional<std::int64_t> value;
    };
    std::vector<Hit> hits;
    bool isSupported() const override { return true; }
    void initialize(const std::string&, const std::string&, const std::string&, int) override {}
    void trackView(const std::string&) override {}
    void trackEvent(const std::string& c, const std::string& a, const std::optional<std::string>& l,
                    const std::optional<std::int64_t>& v) override {
        hits.push_back({"event", c, a, l, v});
    }
    void trackException(bool, const std::optional<std::string>&) override {}
    void trackTiming(const std::string& c, std::int64_t d, const std::optional<std::string>& n,
                     const std::optional<std::string>& l) override {
        hits.push_back({"timing", c, n.value_or(""), l, d});
    }
    void setCustomDimension(int, const std::string&) override {}
    void setCustomMetric(int, std::int64_t) override {}
    void clearCustomDimension(int) override {}
    void clearCustomMetric(int) override {}

    int count(const std::string& kind, const std::string& label) const {
        int n = 0;
        for (const auto& h : hits) n += h.kind == kind && h.label == label;
        return n;
    }
};

// What the caller's responder heard.
struct Answers {
    std::vector<business::service::ServiceAnswer> results;
    std::vector<business::service::ServiceFault> faults;
    int total() const { return static_cast<int>(results.size() + faults.size()); }
};

class CommandHarness {
public:
    explicit CommandHarness(std::vector<std::string> serverArgs = {}, int attempts = 2);
    ~CommandHarness();

    business::service::ServiceResponderPtr responder(const std::shared_ptr<Answers>& answers);
    // Dispatches on the bus and turns the loop until the responder answered (or timeoutMs passed).
    // An event without a responder gets one that records into the answers returned; pass the
    // answers its own responder records into otherwise.
    std::shared_ptr<Answers> request(platform::events::Event& event, int timeoutMs = 8000,
                                     std::shared_ptr<Answers> answers = nullptr);
    bool runUntil(const std::function<bool()>& pred, int timeoutMs = 8000);

    void markAllConnected(bool connected);
    nlohmann::json log();
    // Paths of the logged requests, in order.
    std::vector<std::string> paths();

    // The server first: it stops after the client closed its kept-alive connections.
    testsupport::SchoolServerProcess server;
    platform::runtime::SystemClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::http::HttpClient http{loop};
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<tracker::Tracker> tracker;
    std::shared_ptr<model::Model> model;
    std::shared_ptr<business::service::Services> services;
    platform::ioc::Container ioc;
    int checks = 0;                   // endpoint checks asked for
    std::vector<std::string> uncaught;  // messages that reached the loop's boundary
};

}  // namespace vindel::testing
