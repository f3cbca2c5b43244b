/*
 * Drives the tracker against a service that writes down each call as a line of text, so a missing,
 * extra or reordered call shows up when the lists are compared. The fixture holds the properties,
 * the service and a manual clock, and builds trackers for a given architecture and platform code.
 * Building a tracker already sends its init line, and on desktop a version event too. Tests
 * therefore either expect those lines first or clear the list after building.
 */
#include <gtest/gtest.h>

#include "app/base/Trace.h"
#include "platform/runtime/Clock.h"
#include "app/tracker/Tracker.h"
#include "app/tracker/TrackerEvent.h"

namespace vindel::tracker {
namespace {

using platform::runtime::ManualClock;

// Records every call of the analytics service as one line.
class RecordingService final : public AnalyticsBackend {
public:
    std::vector<std::string> calls;

    // An absent value is written as "-", which keeps it apart from a value of 0.
    static std::string opt(const std::optional<std::string>& s) { return s ? *s : "-"; }
    static std::string opt(const std::optional<std::int64_t>& v) { return v ? std::to_string(*v) : "-"; }

    bool isSupported() const override { return true; }
    void initialize(const std::string& appName, const std::string& appVersion, const std::string& trackingId,
                    int dispatchIntervalSeconds) override {
        calls.push_back("init " + appName + " " + appVersion + " " + trackingId + " " +
                        std::to_string(dispatchIntervalSeconds));
    }
    void trackView(const std::string& screen) override { calls.push_back("view " + screen); }
    void trackEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                    const std::optional<std::int64_t>& value) override {
        calls.push_back("event " + category + " " + action + " " + opt(label) + " " + opt(value));
    }
    // The fatal flag is spelled out, so the lines show which kind of exception was reported.
    void trackException(bool fatal, const std::optional<std::string>& description) override {
        calls.push_back(std::string("exception ") + (fatal ? "true " : "false ") + opt(description));
    }
    void trackTiming(const std::string& category, std::int64_t durationMs, const std::optional<std::string>& name,
                     const std::optional<std::string>& label) override {
        calls.push_back("timing " + category + " " + std::to_string(durationMs) + " " + opt(name) + " " + opt(label));
    }
    void setCustomDimension(int index, const std::string& text) override {
        calls.push_back("dim " + std::to_string(index) + " " + text);
    }
    void setCustomMetric(int index, std::int64_t value) override {
        calls.push_back("metric " + std::to_string(index) + " " + std::to_string(value));
    }
    void clearCustomDimension(int index) override { calls.push_back("cleardim " + std::to_string(index)); }
    void clearCustomMetric(int index) override { calls.push_back("clearmetric " + std::to_string(index)); }
};

// The service is shared between fixture and tracker, so a test can read the calls while the
// tracker is alive.
class TrackerTest : public ::testing::Test {
protected:
    // Reads the properties at the time of the call, so a test that needs other ones must change
    // them first.
    Tracker make(const std::string& arch, const std::string& platformCode) {
        return Tracker(service, clock, arch, platformCode, properties);
    }

    // The last key is one the tracker has no use for; it must leave no trace in the expected
    // calls.
    Tracker::Properties properties = {{"appName", std::string("Vindel EF")},
                                      {"appVersion", std::string("4.0.7_407")},
                                      {"trackingId", std::string("VA-1")},
                                      {"dispatchInterval", 5},
                                      {"undeclared", 1}};

    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
    ManualClock clock;
    // Copies each line, because the view passed in does not own its text.
    control::util::ScopedTraceSink quiet{[this](std::string_view line) { traces.emplace_back(line); }};
    std::vector<std::string> traces;
};

// The architecture decides first: x86 means desktop whatever the platform. Otherwise AND means
// Android and the other codes tried here fall to IOS, even LNX.
TEST(TrackerSelection, ByArchitectureThenPlatform) {
    EXPECT_EQ(Tracker::selectBackend("x86", "AND"), Tracker::BackendKind::Desktop);
    EXPECT_EQ(Tracker::selectBackend("x86", "LNX"), Tracker::BackendKind::Desktop);
    EXPECT_EQ(Tracker::selectBackend("ARM", "AND"), Tracker::BackendKind::Android);
    EXPECT_EQ(Tracker::selectBackend("ARM", "IOS"), Tracker::BackendKind::IOS);
    EXPECT_EQ(Tracker::selectBackend("ARM", "LNX"), Tracker::BackendKind::IOS);
}

TEST_F(TrackerTest, MobileReportsHitsAndIntegerValues) {
    Tracker tracker = make("ARM", "AND");
    EXPECT_EQ(tracker.backend().engineName(), "Android");
    tracker.trackView(std::string(TrackerEvent::SCR_LOGIN));
    // The service takes whole numbers, so 2.7 arrives as 2: the fraction is cut off, not rounded.
    tracker.trackEvent(TrackEventVO("info", "app").withLabel("Vindel EF").withValue(2.7));
    tracker.trackEvent(TrackEventVO("login", "logout"));
    // One exception makes two calls, the exception itself and an event in the category "exception"
    // with the fatal flag as action and the value 1.
    tracker.trackException(TrackExceptionVO(false));
    tracker.trackTiming(TrackTimingVO("requisição", 120).withName("login").withLabel("sucesso"));
    tracker.setCustomDimension(CustomDimensionVO(TrackerEvent::DIM_SCHOOL, "E1"));
    // Each index is cleared by a call of its own, in the order given.
    tracker.clearCustomDimensions({1, 2});
    EXPECT_EQ(service->calls, (std::vector<std::string>{
                                  "init Vindel EF_Android 4.0.7_407 VA-1 5",
                                  "view Login",
                                  "event info app Vindel EF 2",
                                  "event login logout - -",
                                  "exception false -",
                                  "event exception false - 1",
                                  "timing requisição 120 login sucesso",
                                  "dim 1 E1",
                                  "cleardim 1",
                                  "cleardim 2",
                              }));
}

// On desktop everything becomes an event. An exception keeps its description as label. A timing
// uses its name as action and its duration as value, so 900 ms of loading assets becomes "event
// loading assets startup 900". The app name gets no suffix here.
TEST_F(TrackerTest, DesktopSendsVersionEventAndEventsOnly) {
    Tracker tracker = make("x86", "LNX");
    tracker.trackException(TrackExceptionVO(true).withDescription("ServerError::004.1 - x"));
    tracker.trackTiming(TrackTimingVO("loading", 900).withName("assets").withLabel("startup"));
    // Desktop has no metrics: the call reaches the service in no form and leaves only the trace
    // line checked at the end.
    tracker.setCustomMetric(CustomMetricVO(2, 5));
    EXPECT_EQ(service->calls, (std::vector<std::string>{
                                  "init Vindel EF 4.0.7_407 VA-1 5",
                                  "event info versão 4.0.7_407 1",
                                  "event exception true ServerError::004.1 - x 1",
                                  "event loading assets startup 900",
                              }));
    EXPECT_EQ(traces, (std::vector<std::string>{"setCustomMetric - método não implementado para Desktop"}));
}

TEST_F(TrackerTest, NamedTimingIsSentOnceFromItsStart) {
    Tracker tracker = make("ARM", "IOS");
    // Drops the init line, so that only timings are compared.
    service->calls.clear();
    // A name without a recorded start sends nothing, rather than a made-up duration.
    tracker.trackTiming(TrackTimingVO("requisição"), "never-started");
    // Moves the clock off zero before the start, so a duration counted from zero would be 350 and
    // not 250.
    clock.advance(100);
    tracker.startTimingEvent("login");
    clock.advance(250);
    tracker.trackTiming(TrackTimingVO("requisição"), "login");
    // The first send used up the start time, so the same name sends nothing now.
    tracker.trackTiming(TrackTimingVO("requisição"), "login");
    tracker.trackTiming(TrackTimingVO("requisição"));  // no name: sent as it stands
    EXPECT_EQ(service->calls, (std::vector<std::string>{"timing requisição 250 - -", "timing requisição 0 - -"}));
}

TEST_F(TrackerTest, EmptyPropertiesGiveThePlaceholders) {
    // Must come before make, which hands the properties to the tracker.
    properties.clear();
    Tracker tracker = make("ARM", "AND");
    // Name and version fall back to bracketed placeholders and the interval to 30 seconds. The two
    // spaces before 30 enclose the missing tracking id.
    EXPECT_EQ(service->calls, (std::vector<std::string>{"init [no_name]_Android [no_version]  30"}));
    EXPECT_FALSE(tracker.backend().trackingId.has_value());
}

// Changing one field leaves the others alone, so the value 12 set for the first event goes out
// again with the second.
TEST_F(TrackerTest, ACopyOfTheHelperRecordKeepsOldFields) {
    Tracker tracker = make("ARM", "AND");
    service->calls.clear();
    TrackEventVO helper = Tracker::TRACK_EVENT_HELPER;
    helper.category = "avaliação";
    helper.action = "questão";
    helper.withValue(12);
    tracker.trackEvent(helper);
    helper.action = "finalizou";
    tracker.trackEvent(helper);
    EXPECT_EQ(service->calls,
              (std::vector<std::string>{"event avaliação questão - 12", "event avaliação finalizou - 12"}));
    // The shared record must stay as it was; the changes went to the copy.
    EXPECT_EQ(Tracker::TRACK_EVENT_HELPER.action, "helper");
}

}  // namespace
}  // namespace vindel::tracker
