#pragma once
// Sends analytics hits to the collection service over HTTP.
//
// Each track call becomes one hit ("v=1&tid=..&cid=..&t=event&ec=..", values percent-encoded) that
// waits in a queue. Every dispatch interval, on the loop's runtime timers, the queue goes out as
// POSTs of newline-separated hits to "<collectionUrl>/batch", at most 20 hits per POST. A batch
// that fails in transport or with a 5xx status goes back to the front of the queue for the next
// interval; one the service rejects (other statuses) is dropped. The queue keeps at most
// maxQueuedHits hits; the oldest go first when it overflows.
//
// Hits tracked before initialize() wait in the queue; the common fields (tracking id, client id,
// app name and version, queue time) are added when a batch is sent. Custom dimensions and metrics
// apply to the hits tracked after they are set.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsBackend.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::platform::analytics {

struct HttpAnalyticsSettings {
    std::string collectionUrl;         // without the trailing "/batch"
    std::string clientId;              // persistent per install; the caller keeps it
    std::size_t maxHitsPerBatch = 20;
    std::size_t maxQueuedHits = 1000;
    std::int64_t requestTimeoutMs = 15000;  // idle time-out of each POST
};

class HttpAnalyticsBackend final : public AnalyticsBackend {
public:
    HttpAnalyticsBackend(runtime::EventLoop& loop, http::HttpClient& client, HttpAnalyticsSettings settings);
    ~HttpAnalyticsBackend() override;
    HttpAnalyticsBackend(const HttpAnalyticsBackend&) = delete;
    HttpAnalyticsBackend& operator=(const HttpAnalyticsBackend&) = delete;

    bool isSupported() const override { return true; }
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

    // Sends the whole queue now (the timer does this every interval).
    void dispatch();
    // Overrides the interval given to initialize(); for hosts that want finer than seconds.
    void setDispatchIntervalMs(std::int64_t ms);

    std::size_t queuedHitCount() const { return queue_.size(); }
    std::size_t batchesInFlight() const { return inFlight_.size(); }

private:
    struct Hit {
        std::string fields;      // hit-specific part, already encoded
        std::int64_t queuedAtMs;
    };
    using Param = std::pair<std::string, std::string>;

    void enqueue(std::vector<Param> params);
    void scheduleNext();
    void sendBatch(std::vector<Hit> hits);
    std::string encodeHit(const Hit& hit, std::int64_t nowMs) const;

    runtime::EventLoop& loop_;
    http::HttpClient& client_;
    HttpAnalyticsSettings settings_;

    std::string appName_ = "[no_name]";
    std::string appVersion_ = "[no_version]";
    std::string trackingId_;
    std::int64_t intervalMs_ = 30'000;
    bool initialized_ = false;
    runtime::TimerId timer_ = 0;

    std::map<int, std::string> dimensions_;
    std::map<int, std::int64_t> metrics_;
    std::deque<Hit> queue_;
    std::map<std::uint64_t, std::shared_ptr<http::HttpRequest>> inFlight_;
    std::uint64_t nextBatch_ = 1;
};

// Percent-encoding of a form value: unreserved characters stay, everything else is %XX.
std::string encodeHitValue(const std::string& text);

}  // namespace vindel::platform::analytics
