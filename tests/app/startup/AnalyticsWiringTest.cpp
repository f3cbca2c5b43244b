// The app's own analytics service: hits of a whole start-up reach the collector that config.xml
// names, a local server here; the shipped configuration names none.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include "AppRig.h"
#include "app/tracker/AnalyticsService.h"
#include "app/tracker/Tracker.h"

namespace vindel::startuptest {
namespace {

using testsupport::ScriptedAnswer;

std::vector<std::map<std::string, std::string>> hitsOf(const std::string& body) {
    std::vector<std::map<std::string, std::string>> hits;
    std::istringstream lines(body);
    std::string line;
    while (std::getline(lines, line)) {
        std::map<std::string, std::string> fields;
        std::istringstream pairs(line);
        std::string pair;
        while (std::getline(pairs, pair, '&')) {
            auto eq = pair.find('=');
            fields[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
        }
        if (!fields.empty()) hits.push_back(std::move(fields));
    }
    return hits;
}

TEST(AnalyticsWiring, TheShippedConfigurationNamesNoCollector) {
    EXPECT_EQ(tracker::AnalyticsService::collectionUrl(std::filesystem::path(VINDEL_TEST_APP_DIR) / "config.xml"), "");
}

TEST(AnalyticsWiring, StartUpHitsReachTheConfiguredCollectorWithTheInstallsClientId) {
    testsupport::LoopbackHttpServer collector;
    collector.answer("POST", "/collect/batch", ScriptedAnswer{.status = 200});
    AppRig::Options options;
    options.recordAnalytics = false;
    options.renderFrames = false;  // the wait below is half a minute of frames
    options.editConfig = [&](const std::string& xml) {
        return std::regex_replace(xml, std::regex("<analytics_url></analytics_url>"),
                                  "<analytics_url>" + collector.url("/collect") + "/</analytics_url>");
    };
    AppRig app(std::move(options));
    ASSERT_TRUE(tracker::Tracker::isConfigured()) << "the app did not set up its analytics service";
    ASSERT_TRUE(app.start());
    EXPECT_EQ(collector.requestCount(), 0u) << "hits wait for the dispatch interval";

    app.advanceMs(30'000);
    // The hits go out within the next minute of loop time; the collector, a real server, hears them
    // in real time, so the loop keeps turning (its clock no further) until it has or 20 s went by.
    app.runUntil([&] { return collector.requestCount() > 0; }, 60'000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (collector.requestCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        app.loop.runOnce(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GT(collector.requestCount(), 0u) << "no hit reached the collector";
    auto requests = collector.requests();
    ASSERT_EQ(requests[0].path, "/collect/batch");

    std::ifstream idFile(app.tmp.path() / "storage" / tracker::AnalyticsService::CLIENT_ID_FILE);
    std::string clientId;
    std::getline(idFile, clientId);
    ASSERT_EQ(clientId.size(), 36u);

    std::vector<std::map<std::string, std::string>> hits;
    for (const auto& r : requests)
        for (auto& h : hitsOf(r.body)) hits.push_back(std::move(h));
    ASSERT_FALSE(hits.empty());
    bool version = false, startupTiming = false;
    for (const auto& h : hits) {
        EXPECT_EQ(h.at("cid"), clientId);
        if (h.at("t") == "event" && h.at("ec") == "info" && h.at("ea") == "vers%C3%A3o") version = true;
        // The desktop back end sends timings as events (category, name, label, duration).
        if (h.at("t") == "event" && h.at("ec") == "loading" && h.at("ea") == "assets") startupTiming = true;
    }
    EXPECT_TRUE(version) << "the desktop back end's version event";
    EXPECT_TRUE(startupTiming) << "the start-up report";
}

}  // namespace
}  // namespace vindel::startuptest
