// The tracker's hits reach a real collection server, batched by the dispatch interval.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "LoopbackHttpServer.h"
#include "app/base/Trace.h"
#include "app/tracker/Tracker.h"
#include "app/tracker/TrackerEvent.h"
#include "platform/analytics/HttpAnalyticsBackend.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::tracker {
namespace {

using namespace platform;
using testsupport::LoopbackHttpServer;
using testsupport::ScriptedAnswer;

// Splits a hit at each & and then at the first =, so "t=event&ec=login" gives t and ec. Values
// stay percent-encoded, a piece without = becomes a key with an empty value, and a repeated key
// keeps its last value.
std::map<std::string, std::string> fieldsOf(const std::string& hit) {
    std::map<std::string, std::string> out;
    std::istringstream in(hit);
    std::string pair;
    while (std::getline(in, pair, '&')) {
        auto eq = pair.find('=');
        out[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
    }
    return out;
}

// One hit per line of the batch body; blank lines are skipped and don't count as hits.
std::vector<std::map<std::string, std::string>> hitsOf(const std::string& body) {
    std::vector<std::map<std::string, std::string>> hits;
    std::istringstream in(body);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) hits.push_back(fieldsOf(line));
    return hits;
}

TEST(TrackerCollection, MobileHitsArriveInOneBatchAfterTheDispatchInterval) {
    LoopbackHttpServer server;
    // The settings below name only /collect; the backend adds /batch itself when it posts several
    // hits together.
    server.answer("POST", "/collect/batch", ScriptedAnswer{.status = 200});
    runtime::ManualClock clock;
    runtime::EventLoop loop(clock);
    http::HttpClient client(loop);
    auto backend = std::make_shared<analytics::HttpAnalyticsBackend>(
        loop, client, analytics::HttpAnalyticsSettings{.collectionUrl = server.url("/collect"), .clientId = "cid-7"});
    const Tracker::Properties properties = {{"appName", std::string("Vindel EF")},
                                            {"appVersion", std::string("4.0.7_407")},
                                            {"trackingId", std::string("VA-1")},
                                            {"dispatchInterval", 5}};
    control::util::ScopedTraceSink quiet{[](std::string_view) {}};
    // ARM with AND selects the Android kind, which is where the _Android suffix of the app name
    // comes from.
    Tracker tracker(backend, clock, "ARM", "AND", properties);

    tracker.trackView(std::string(TrackerEvent::SCR_LOGIN));
    tracker.trackEvent(TrackEventVO("login", "logout"));
    // Stops 100 ms short of the 5 s dispatch interval; the next advance reaches it exactly.
    loop.advance(4'900, 100);
    EXPECT_EQ(server.requestCount(), 0u) << "nothing goes out before the interval";

    loop.advance(100, 100);
    // The manual clock only triggers the dispatch, while the request travels over a real socket
    // and has to be waited for. No batch in flight is also true before anything is sent, so the
    // request count is checked as well.
    ASSERT_TRUE(loop.runUntil([&] { return backend->batchesInFlight() == 0 && server.requestCount() > 0; }, 60'000));
    auto seen = server.requests();
    // Has to stop the test on failure, since seen[0] is read next.
    ASSERT_EQ(seen.size(), 1u);
    auto hits = hitsOf(seen[0].body);
    ASSERT_EQ(hits.size(), 2u);
    // Fields shared by both hits. The space in the app name arrives as %20 because fieldsOf does
    // not decode.
    for (const auto& h : hits) {
        EXPECT_EQ(h.at("tid"), "VA-1");
        EXPECT_EQ(h.at("cid"), "cid-7");
        EXPECT_EQ(h.at("an"), "Vindel%20EF_Android");
        EXPECT_EQ(h.at("av"), "4.0.7_407");
    }
    // Hits keep the order in which they were tracked within the batch.
    EXPECT_EQ(hits[0].at("t"), "pageview");
    EXPECT_EQ(hits[0].at("cd"), "Login");
    EXPECT_EQ(hits[1].at("t"), "event");
    EXPECT_EQ(hits[1].at("ec"), "login");
    EXPECT_EQ(hits[1].at("ea"), "logout");
}

}  // namespace
}  // namespace vindel::tracker
