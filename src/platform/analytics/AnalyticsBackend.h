/*
 * Abstract boundary between code that reports usage and the service that receives it, so callers
 * need not know how hits are sent.
 */
#pragma once
// What the app's tracker needs of an analytics service.
// Indices of custom dimensions and metrics are 1-based, as the service counts them.

#include <cstdint>
#include <optional>
#include <string>

namespace vindel::platform::analytics {

class AnalyticsBackend {
public:
    // Lets an implementation be destroyed through this interface.
    virtual ~AnalyticsBackend() = default;
    virtual bool isSupported() const = 0;
    virtual void initialize(const std::string& appName, const std::string& appVersion, const std::string& trackingId,
                            int dispatchIntervalSeconds) = 0;
    virtual void trackView(const std::string& screen) = 0;
    // An absent value differs from 0: HttpAnalyticsBackend leaves out the former and sends the
    // latter. Default arguments follow the static type, so an override called directly needs its
    // own.
    virtual void trackEvent(const std::string& category, const std::string& action,
                            const std::optional<std::string>& label = std::nullopt,
                            const std::optional<std::int64_t>& value = std::nullopt) = 0;
    virtual void trackException(bool fatal, const std::optional<std::string>& description = std::nullopt) = 0;
    virtual void trackTiming(const std::string& category, std::int64_t durationMs,
                             const std::optional<std::string>& name = std::nullopt,
                             const std::optional<std::string>& label = std::nullopt) = 0;
    // In HttpAnalyticsBackend the text joins each hit queued from then on, until replaced or
    // cleared.
    virtual void setCustomDimension(int index, const std::string& text) = 0;
    virtual void setCustomMetric(int index, std::int64_t value) = 0;
    virtual void clearCustomDimension(int index) = 0;
    virtual void clearCustomMetric(int index) = 0;
};

}  // namespace vindel::platform::analytics
