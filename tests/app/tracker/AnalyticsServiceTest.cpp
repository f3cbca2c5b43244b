// The desktop analytics service's settings: the collector address of config.xml and the install's
// client id, kept on real files.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "TempDir.h"
#include "app/base/Trace.h"
#include "app/tracker/AnalyticsService.h"
#include "app/tracker/Tracker.h"
#include "doubles/analytics/RecordingAnalyticsBackend.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::tracker {
namespace {

using testsupport::TempDir;

// Reads through the stream buffer, which keeps whitespace; the comparison with a trailing newline
// depends on that. A file that can't be opened reads as an empty string.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(AnalyticsClientId, IsARandomUuidMadeOnceAndKeptForTheInstall) {
    TempDir a, b;
    const std::string first = AnalyticsService::clientId(a.path());
    // The pattern is that of a version 4 UUID in lower case: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << first;
    // The newline belongs to the file only; the id returned by the next call must come without it.
    EXPECT_EQ(readAll(a / AnalyticsService::CLIENT_ID_FILE), first + "\n");
    EXPECT_EQ(AnalyticsService::clientId(a.path()), first) << "a second run keeps the id";
    EXPECT_NE(AnalyticsService::clientId(b.path()), first) << "another install gets its own";
}

TEST(AnalyticsClientId, AnUnreadableStoredIdIsReplaced) {
    TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // clientId looks for it.
    std::ofstream(dir / AnalyticsService::CLIENT_ID_FILE) << "not-an-id\n";
    const std::string id = AnalyticsService::clientId(dir.path());
    // 32 hex digits and 4 hyphens. The call after it shows that the replacement was stored and not
    // just returned.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(AnalyticsService::clientId(dir.path()), id);
}

// The name becomes part of the test's name, so it must be unique and made of characters GoogleTest
// accepts there.
struct UrlCase {
    const char* name;
    const char* config;
    const char* expected;
};
// Trimmed has a newline and two spaces before the address and two spaces and a newline after it;
// the expected text has neither. Malformed breaks off before its closing tags.
const UrlCase kUrlCases[] = {
    {"Absent", "<config><demo>0</demo></config>", ""},
    {"Empty", "<config><analytics_url></analytics_url></config>", ""},
    {"Trimmed", "<config><analytics_url>\n  http://127.0.0.1:9/collect  \n</analytics_url></config>", "http://127.0.0.1:9/collect"},
    {"Malformed", "<config><analytics_url>http://x", ""},
};
class AnalyticsCollectionUrl : public ::testing::TestWithParam<UrlCase> {};
TEST_P(AnalyticsCollectionUrl, ComesFromConfigXml) {
    TempDir dir;
    std::ofstream(dir / "config.xml") << GetParam().config;
    // Swallows trace lines until the end of the test.
    control::util::ScopedTraceSink quiet{[](std::string_view) {}};
    EXPECT_EQ(AnalyticsService::collectionUrl(dir / "config.xml"), GetParam().expected);
}
// The third case, for example, runs as Configs/AnalyticsCollectionUrl.ComesFromConfigXml/Trimmed.
INSTANTIATE_TEST_SUITE_P(Configs, AnalyticsCollectionUrl, ::testing::ValuesIn(kUrlCases),
                         [](const auto& info) { return std::string(info.param.name); });

class AnalyticsInstall : public ::testing::Test {
protected:
    // The tracker's instance and configuration are static, so both are cleared here, or one test's
    // service would still be configured in the next.
    void TearDown() override {
        Tracker::resetInstance();
        Tracker::configure(nullptr, nullptr);
    }
    // Replaces any earlier config.xml. The address goes in unescaped, so it must not contain
    // characters special to XML, such as & or <.
    void writeConfig(const std::string& url) {
        std::ofstream(app / "config.xml") << "<config><analytics_url>" << url << "</analytics_url></config>";
    }
    TempDir app;
    platform::runtime::ManualClock clock;
    // Clock, loop and client are declared in the order they depend on each other, so each is
    // destroyed before the one it was built with.
    platform::runtime::EventLoop loop{clock};
    platform::http::HttpClient client{loop};
};

TEST_F(AnalyticsInstall, WithoutACollectorTheTrackerStaysSilent) {
    writeConfig("");
    EXPECT_EQ(AnalyticsService::install(loop, client, app.path()), nullptr);
    EXPECT_FALSE(Tracker::isConfigured());
}

TEST_F(AnalyticsInstall, AServiceConfiguredAlreadyIsKept) {
    // The config names a collector, so the null result below comes from the service that is
    // already configured and not from a missing address.
    writeConfig("http://127.0.0.1:9/collect");
    auto recorder = std::make_shared<platform::analytics::RecordingAnalyticsBackend>();
    Tracker::configure(recorder, &clock);
    EXPECT_EQ(AnalyticsService::install(loop, client, app.path()), nullptr);
    EXPECT_TRUE(Tracker::isConfiguredWith(recorder.get()));
}

}  // namespace
}  // namespace vindel::tracker
