#pragma once
// An AnalyticsBackend that only records its calls, for tests of the code that reports.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsBackend.h"

namespace vindel::platform::analytics {

struct RecordedAnalyticsCall {
    enum class Kind { Initialize, View, Event, Exception, Timing, SetDimension, SetMetric, ClearDimension, ClearMetric };
    Kind kind = Kind::Event;
    std::string category;                // event/timing category, view screen, app name of initialize
    std::string action;                  // event action, app version of initialize
    std::optional<std::string> label;    // event/timing label, exception description, dimension text
    std::optional<std::string> name;     // timing name, tracking id of initialize
    std::optional<std::int64_t> value;   // event value, timing ms, metric value, dispatch interval (s)
    bool fatal = false;
    int index = 0;                       // custom dimension/metric index

    // One line such as: trackEvent("info", "app", "Vindel EF", -); absent parts are "-".
    std::string toString() const;
};

class RecordingAnalyticsBackend final : public AnalyticsBackend {
public:
    explicit RecordingAnalyticsBackend(bool supported = true) : supported_(supported) {}

    bool isSupported() const override { return supported_; }
    void initialize(const std::string& appName, const std::string& appVersion, const std::string& trackingId,
                    int dispatchIntervalSeconds) override;
    void trackView(const std::string& screen) override;
    void trackEvent(const std::string& category, const std::string& action,
                    const std::optional<std::string>& label = std::nullopt,
                    const std::optional<std::int64_t>& value = std::nullopt) override;
    void trackException(bool fatal, const std::optional<std::string>& description = std::nullopt) override;
    void trackTiming(const std::string& category, std::int64_t durationMs,
                     const std::optional<std::string>& name = std::nullopt,
                     const std::optional<std::string>& label = std::nullopt) override;
    void setCustomDimension(int index, const std::string& text) override;
    void setCustomMetric(int index, std::int64_t value) override;
    void clearCustomDimension(int index) override;
    void clearCustomMetric(int index) override;

    const std::vector<RecordedAnalyticsCall>& calls() const { return calls_; }
    std::vector<RecordedAnalyticsCall> callsOf(RecordedAnalyticsCall::Kind kind) const;
    std::vector<std::string> lines() const;  // toString() of every call, in order
    void clear() { calls_.clear(); }

private:
    bool supported_;
    std::vector<RecordedAnalyticsCall> calls_;
};

}  // namespace vindel::platform::analytics
