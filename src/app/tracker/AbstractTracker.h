#pragma once
// The back ends of the tracker. Each turns records into calls of the analytics service (the
// platform AnalyticsBackend) the way its device family reports them:
//  - mobile (Android, iOS): event values cut to integers, exceptions as a hit plus an event,
//    timings as timing hits, custom dimensions and metrics set on the service;
//  - desktop: a version event at start, exceptions and timings as events, no custom values.
// AbstractTracker itself does nothing; only its subclasses are built.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/analytics/AnalyticsBackend.h"
#include "app/tracker/TrackEventVO.h"

namespace vindel::platform::runtime { class NativeStage; }

namespace vindel::tracker {

// A value of the tracker's property table (Tracker::Properties).
using TrackValue = std::variant<std::string, int, double, platform::runtime::NativeStage*>;

using platform::analytics::AnalyticsBackend;

class AbstractTracker {
public:
    virtual ~AbstractTracker() = default;

    std::string appName = "[no_name]";
    std::string appVersion = "[no_version]";
    platform::runtime::NativeStage* stage = nullptr;
    std::optional<std::string> trackingId;
    std::int32_t dispatchInterval = 30;  // s

    const std::string& engineName() const { return engineName_; }

    // Sets a declared property from the tracker's properties; false (nothing set) for undeclared names or a
    // value of another type.
    virtual bool setProperty(std::string_view name, const TrackValue& value);

    virtual bool isSupported() const { return false; }
    virtual void initialize() {}
    virtual void trackView(const std::string&) {}
    virtual void trackEvent(const TrackEventVO&) {}
    virtual void trackException(const TrackExceptionVO&) {}
    virtual void trackTiming(const TrackTimingVO&) {}
    virtual void setCustomMetric(const CustomMetricVO&) {}
    virtual void setCustomDimension(const CustomDimensionVO&) {}
    virtual void clearCustomMetric(std::uint32_t) {}
    virtual void clearCustomDimension(std::uint32_t) {}

protected:
    AbstractTracker(std::shared_ptr<AnalyticsBackend> service, std::string engineName)
        : service_(std::move(service)), engineName_(std::move(engineName)) {}

    std::shared_ptr<AnalyticsBackend> service_;

private:
    std::string engineName_ = "none";
};

class MobileTracker : public AbstractTracker {
public:
    std::optional<std::string> mobileTrackingId;  // used instead of trackingId when set

    bool setProperty(std::string_view name, const TrackValue& value) override;
    bool isSupported() const override;
    void initialize() override;
    void trackView(const std::string& screen) override;
    void trackEvent(const TrackEventVO& vo) override;
    void trackException(const TrackExceptionVO& vo) override;
    void trackTiming(const TrackTimingVO& vo) override;
    void setCustomMetric(const CustomMetricVO& vo) override;
    void setCustomDimension(const CustomDimensionVO& vo) override;
    void clearCustomMetric(std::uint32_t index) override;
    void clearCustomDimension(std::uint32_t index) override;

protected:
    using AbstractTracker::AbstractTracker;
};

class AndroidTracker final : public MobileTracker {
public:
    explicit AndroidTracker(std::shared_ptr<AnalyticsBackend> service) : MobileTracker(std::move(service), "Android") {}
};

class IOSTracker final : public MobileTracker {
public:
    explicit IOSTracker(std::shared_ptr<AnalyticsBackend> service) : MobileTracker(std::move(service), "iOS") {}
};

class DesktopTracker final : public AbstractTracker {
public:
    explicit DesktopTracker(std::shared_ptr<AnalyticsBackend> service)
        : AbstractTracker(std::move(service), "Desktop") {}

    std::optional<std::string> desktopTrackingId;  // used instead of trackingId when set

    bool setProperty(std::string_view name, const TrackValue& value) override;
    void initialize() override;
    void trackView(const std::string& screen) override;
    void trackEvent(const TrackEventVO& vo) override;
    void trackException(const TrackExceptionVO& vo) override;
    void trackTiming(const TrackTimingVO& vo) override;
    void setCustomMetric(const CustomMetricVO& vo) override;
    void setCustomDimension(const CustomDimensionVO& vo) override;
    void clearCustomMetric(std::uint32_t index) override;
    void clearCustomDimension(std::uint32_t index) override;
};

}  // namespace vindel::tracker
