#pragma once
// The one analytics front of the app: screen views, events, timings and exceptions, handed to
// the back end chosen for the device when the instance is made. The properties are copied into
// that back end once, at creation; later changes do not reach it.
//
// Back end choice: a processor architecture other than "x86" means a mobile device (Android
// when the platform code is "AND", else iOS); "x86" means desktop.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsBackend.h"
#include "platform/runtime/Clock.h"
#include "app/tracker/AbstractTracker.h"
#include "app/tracker/TrackEventVO.h"

namespace vindel::tracker {

class Tracker {
public:
    enum class BackendKind { Android, IOS, Desktop };
    static BackendKind selectBackend(const std::string& cpuArchitecture, const std::string& platformCode);

    // stage, appName, appVersion, trackingId, dispatchInterval (s). Each back end takes the names
    // it declares.
    using Properties = std::map<std::string, TrackValue>;
    // A record to copy, fill and send.
    static inline const TrackEventVO TRACK_EVENT_HELPER{"HELPER", "helper"};

    // The analytics service and clock the single instance will use (null service: nothing is sent).
    static void configure(std::shared_ptr<AnalyticsBackend> service, const platform::runtime::Clock* clock = nullptr);
    // The properties the single instance is made with; set before the first getInstance.
    static void setProperties(Properties properties);
    static bool isConfigured();  // a service was configured (null: none)
    static bool isConfiguredWith(const AnalyticsBackend* service);
    static Tracker& getInstance();
    static void resetInstance();  // tests

    // A tracker of its own (tests; the app uses getInstance()).
    Tracker(std::shared_ptr<AnalyticsBackend> service, const platform::runtime::Clock& clock,
            const std::string& cpuArchitecture, const std::string& platformCode, const Properties& properties = {});

    void trackView(const std::string& screen);
    void trackEvent(const TrackEventVO& vo);
    void trackException(const TrackExceptionVO& vo);
    // Remembers the clock now under `name`.
    void startTimingEvent(const std::string& name);
    // With a name and a zero duration: the duration since that name's start, sent once; nothing
    // without a start. Otherwise the record is sent as it stands.
    void trackTiming(TrackTimingVO vo, const std::optional<std::string>& name = std::nullopt);
    void setCustomDimension(const CustomDimensionVO& vo);
    void setCustomMetric(const CustomMetricVO& vo);
    void clearCustomDimension(std::uint32_t index);
    void clearCustomMetric(std::uint32_t index);
    void clearCustomDimensions(const std::vector<std::uint32_t>& indexes);
    void clearCustomMetrics(const std::vector<std::uint32_t>& indexes);

    AbstractTracker& backend() { return *backend_; }

private:
    const platform::runtime::Clock& clock_;
    std::unique_ptr<AbstractTracker> backend_;
    std::map<std::string, std::int64_t> timingStarts_;  // name -> clock ms
};

}  // namespace vindel::tracker
