/*
 * Runs an analytics backend against a loopback HTTP server and reads back the bodies it posts, to
 * pin down when hits leave the queue, how they are grouped and encoded, and which server answers
 * keep or drop them. Tracking calls only queue; a timer tick or an explicit dispatch turns the
 * queue into batches, and the tests then wait until no batch is in flight before they look at the
 * server's requests or the queue count. Bodies are split back into hits and fields, so the checks
 * rarely depend on field order. The last test covers the recording double instead, which writes
 * calls down as text.
 */
#include "platform/analytics/HttpAnalyticsBackend.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "doubles/analytics/RecordingAnalyticsBackend.h"
#include "support/LoopbackHttpServer.h"

namespace vindel::platform::analytics {
namespace {

using testsupport::LoopbackHttpServer;
using testsupport::ScriptedAnswer;
using Params = std::map<std::string, std::string>;

// Undoes percent-encoding byte by byte, so %C3%AD comes back as the two UTF-8 bytes of one letter.
// A plus sign stays a plus sign, and a percent sign without two characters after it is copied as
// it is.
std::string decode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            // Together with the loop's own step this passes all three characters of the escape.
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The hits of one batch body, each as its decoded fields.
std::vector<Params> hitsOf(const std::string& body) {
    // The body is cut at newlines and ampersands before anything is decoded, so an ampersand
    // inside a value, sent as %26, cannot split its field.
    std::vector<Params> hits;
    std::istringstream lines(body);
    for (std::string line; std::getline(lines, line);) {
        Params p;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '&');) {
            auto eq = field.find('=');
            // Checked before the assignment below, because the map would silently keep just the
            // last value of a repeated field.
            EXPECT_EQ(p.count(field.substr(0, eq)), 0u) << "duplicate field in " << line;
            p[field.substr(0, eq)] = decode(field.substr(eq + 1));
        }
        hits.push_back(std::move(p));
    }
    return hits;
}

// Timers on a manual clock, HTTP on real loopback sockets: runUntil spins turns (1 ms of
// manual time each) while the real exchange completes.
class HttpAnalyticsBackendTest : public ::testing::Test {
protected:
    HttpAnalyticsBackendTest() {
        // The backend is given /collect as its address and posts its batches to /batch beneath it,
        // so the scripted route has to be the longer path.
        server.answer("POST", "/collect/batch", ScriptedAnswer{.status = 200});
        backend.initialize("Vindel EF", "4.0.7_400", "UA-TEST-1", 30);
    }
    // Returns true at once when nothing is in flight, so a test that expects traffic must also
    // check the requests seen. The limit is 60 seconds of manual time, which moves the same clock
    // the dispatch timer uses.
    bool settle() {
        return loop.runUntil([&] { return backend.batchesInFlight() == 0; }, 60'000);
    }

    // The order of these members matters: the loop is built on the clock, the client on the loop,
    // and the backend on the loop, the client and the server's address. Destruction runs the other
    // way, so the backend goes before what it refers to.
    LoopbackHttpServer server;
    runtime::ManualClock clock;
    runtime::EventLoop loop{clock};
    http::HttpClient client{loop};
    HttpAnalyticsBackend backend{loop, client, {.collectionUrl = server.url("/collect"), .clientId = "cid-42"}};
};

TEST_F(HttpAnalyticsBackendTest, HitsWaitForTheDispatchIntervalThenGoInOneBatch) {
    backend.trackView("Menu Nível");
    backend.trackEvent("info", "app", "Vindel EF");
    // One second short of the 30 second interval given to initialize, so both hits must still be
    // queued and no batch started.
    loop.advance(29'000, 100);
    EXPECT_EQ(backend.batchesInFlight(), 0u);
    EXPECT_EQ(backend.queuedHitCount(), 2u);

    // Brings the clock to exactly 30 seconds, where the timer sends both hits without a call to
    // dispatch.
    loop.advance(1'000, 100);
    ASSERT_TRUE(settle());
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    auto hits = hitsOf(seen[0].body);
    ASSERT_EQ(hits.size(), 2u);
    for (const auto& h : hits) {
        EXPECT_EQ(h.at("v"), "1");
        EXPECT_EQ(h.at("tid"), "UA-TEST-1");
        EXPECT_EQ(h.at("cid"), "cid-42");
        EXPECT_EQ(h.at("an"), "Vindel EF");
        EXPECT_EQ(h.at("av"), "4.0.7_400");
    }
    EXPECT_EQ(hits[0].at("t"), "pageview");
    EXPECT_EQ(hits[0].at("dp"), "Menu Nível");
    EXPECT_EQ(hits[0].at("qt"), "30000");  // queued at 0, sent at 30 s
    EXPECT_EQ(hits[1].at("t"), "event");
    EXPECT_EQ(hits[1].at("ec"), "info");
    EXPECT_EQ(hits[1].at("ea"), "app");
    EXPECT_EQ(hits[1].at("el"), "Vindel EF");
    // The event was tracked without a value, and the field must then be absent rather than empty
    // or zero.
    EXPECT_EQ(hits[1].count("ev"), 0u);
    // Looks at the raw body, since the decoded fields could not show whether the space and the
    // accented letter were escaped on the wire.
    EXPECT_NE(seen[0].body.find("Menu%20N%C3%ADvel"), std::string::npos);

    loop.advance(30'000, 100);  // an empty queue sends nothing
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(HttpAnalyticsBackendTest, ALongQueueGoesOutInBatchesOfTwenty) {
    // The value carries the loop index, which makes each of the 45 hits recognisable: 45 splits
    // into 20, 20 and 5.
    for (int i = 0; i < 45; ++i) backend.trackEvent("c", "a", std::nullopt, i);
    backend.dispatch();
    ASSERT_TRUE(settle());
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    std::vector<std::int64_t> values;
    std::vector<std::size_t> sizes;
    for (const auto& r : seen) {
        auto hits = hitsOf(r.body);
        sizes.push_back(hits.size());
        for (auto& h : hits) values.push_back(std::stoll(h.at("ev")));
    }
    // Sizes and values are sorted so that the test does not depend on the order in which the three
    // requests reach the server.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 20, 20}));
    std::sort(values.begin(), values.end());
    for (int i = 0; i < 45; ++i) EXPECT_EQ(values[i], i);
}

TEST_F(HttpAnalyticsBackendTest, TransportFailuresAndServerErrorsKeepHitsRejectionsDropThem) {
    int calls = 0;
    server.answerWith("POST", "/collect/batch", [&calls](const testsupport::RecordedRequest&) {
        // The first request gets 503 and later ones 200, so the same hit is seen failing and then
        // being accepted.
        return ScriptedAnswer{.status = ++calls == 1 ? 503 : 200};
    });
    backend.trackException(false, "VDLError::1 - x");
    backend.dispatch();
    ASSERT_TRUE(settle());
    EXPECT_EQ(backend.queuedHitCount(), 1u);
    // No second dispatch is called: the hit went back to the queue and the next timer tick sends
    // it again.
    loop.advance(30'000, 100);
    ASSERT_TRUE(settle());
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    // Compares the two bodies only up to the queue time, which has grown by the second attempt;
    // everything before it must be unchanged.
    EXPECT_EQ(seen[0].body.substr(0, seen[0].body.find("&qt=")), seen[1].body.substr(0, seen[1].body.find("&qt=")));
    EXPECT_EQ(backend.queuedHitCount(), 0u);

    // A 400 is a refusal of the hit itself, so it leaves the queue, unlike after the 503 above.
    server.answer("POST", "/collect/batch", ScriptedAnswer{.status = 400});
    backend.trackView("Login");
    backend.dispatch();
    ASSERT_TRUE(settle());
    EXPECT_EQ(backend.queuedHitCount(), 0u);

    // Nothing listening: the hit stays for later.
    HttpAnalyticsBackend offline{loop, client, {.collectionUrl = "http://127.0.0.1:1/collect", .clientId = "c"}};
    offline.trackView("Login");
    offline.dispatch();
    ASSERT_TRUE(loop.runUntil([&] { return offline.batchesInFlight() == 0; }, 60'000));
    EXPECT_EQ(offline.queuedHitCount(), 1u);
}

TEST_F(HttpAnalyticsBackendTest, EncodesTimingsExceptionsAndCustomFields) {
    // Tracked before the dimension and metric are set, and all three hits leave in one batch. Only
    // the exception, tracked between setting and clearing, may carry cd1 and cm2, which shows that
    // custom fields are fixed when a hit is tracked and not when it is sent.
    backend.trackTiming("requisição", 1234, "niveis_eixo", "sucesso");
    backend.setCustomDimension(1, "Escola A&B");
    backend.setCustomMetric(2, 7);
    backend.trackException(true);
    backend.clearCustomDimension(1);
    backend.clearCustomMetric(2);
    backend.trackEvent("login", "logout", std::nullopt, 1);
    backend.dispatch();
    ASSERT_TRUE(settle());
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    auto hits = hitsOf(seen[0].body);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].at("t"), "timing");
    EXPECT_EQ(hits[0].at("utc"), "requisição");
    EXPECT_EQ(hits[0].at("utv"), "niveis_eixo");
    EXPECT_EQ(hits[0].at("utt"), "1234");
    EXPECT_EQ(hits[0].at("utl"), "sucesso");
    EXPECT_EQ(hits[0].count("cd1"), 0u);
    EXPECT_EQ(hits[1].at("t"), "exception");
    EXPECT_EQ(hits[1].at("exf"), "1");
    EXPECT_EQ(hits[1].count("exd"), 0u);
    // The ampersand in this value would end the field early if it were sent unescaped.
    EXPECT_EQ(hits[1].at("cd1"), "Escola A&B");
    EXPECT_EQ(hits[1].at("cm2"), "7");
    EXPECT_EQ(hits[2].at("ev"), "1");
    EXPECT_EQ(hits[2].count("el"), 0u);
    EXPECT_EQ(hits[2].count("cd1"), 0u);
    EXPECT_EQ(hits[2].count("cm2"), 0u);
}

// Optional arguments that were left out are recorded as a dash, so an omitted value differs from
// an empty string.
TEST(RecordingAnalyticsBackend, RecordsEveryCallInOrder) {
    RecordingAnalyticsBackend rec;
    rec.initialize("App", "1.0", "UA-1", 30);
    rec.trackView("Login");
    rec.trackEvent("info", "app", "Vindel EF");
    rec.trackException(false);
    rec.trackTiming("loading", 12, "assets", "startup");
    rec.setCustomMetric(3, 9);
    EXPECT_EQ(rec.lines(), (std::vector<std::string>{
                               R"(initialize("App", "1.0", "UA-1", 30))",
                               R"(trackView("Login"))",
                               R"(trackEvent("info", "app", "Vindel EF", -))",
                               R"(trackException(false, -))",
                               R"(trackTiming("loading", 12, "assets", "startup"))",
                               R"(setCustomMetric(3, 9))",
                           }));
    EXPECT_EQ(rec.callsOf(RecordedAnalyticsCall::Kind::Event).at(0).label, "Vindel EF");
}

}  // namespace
}  // namespace vindel::platform::analytics
