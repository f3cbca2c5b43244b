/*
 * Turns tracking calls into encoded text lines, queues them in memory and posts them in batches on
 * a repeating timer. Every track method ends in enqueue, which fixes a hit's fields and time;
 * dispatch later empties the queue into sendBatch, which adds the app's identity and the hit's
 * age. Batches that fail return to the queue for a later round. The queue is bounded and gives up
 * its oldest hits first. Hits may be tracked before initialize, but the timer starts only there.
 */
#include "platform/analytics/HttpAnalyticsBackend.h"

#include <algorithm>
#include <cassert>

namespace vindel::platform::analytics {

// Percent-encodes each byte outside the unreserved set, so separators such as & and = inside a
// value cannot split the hit. A space becomes %20, and a two-byte UTF-8 letter becomes two such
// groups.
std::string encodeHitValue(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The unsigned type matters: a negative char would give a negative index into kHex.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

HttpAnalyticsBackend::HttpAnalyticsBackend(runtime::EventLoop& loop, http::HttpClient& client,
                                           HttpAnalyticsSettings settings)
    : loop_(loop), client_(client), settings_(std::move(settings)) {
    // With a batch size of 0, dispatch would take nothing from the queue and never end.
    assert(settings_.maxHitsPerBatch > 0);
}

HttpAnalyticsBackend::~HttpAnalyticsBackend() {
    // The timer's callback holds this object's address, so it must not fire after destruction.
    if (timer_) loop_.clearTimeout(timer_);
    inFlight_.clear();  // cancels: no callback can reach this object any more
}

void HttpAnalyticsBackend::initialize(const std::string& appName, const std::string& appVersion,
                                      const std::string& trackingId, int dispatchIntervalSeconds) {
    appName_ = appName;
    appVersion_ = appVersion;
    trackingId_ = trackingId;
    // Intervals below one second are raised to one; the multiplication is done in 64 bits.
    intervalMs_ = std::max(1, dispatchIntervalSeconds) * std::int64_t{1000};
    initialized_ = true;
    scheduleNext();
}

void HttpAnalyticsBackend::setDispatchIntervalMs(std::int64_t ms) {
    intervalMs_ = std::max<std::int64_t>(1, ms);
    // Restarts the wait with the new interval. Before initialize the value is only stored, and
    // initialize then replaces it.
    if (initialized_) scheduleNext();
}

void HttpAnalyticsBackend::scheduleNext() {
    if (timer_) loop_.clearTimeout(timer_);
    timer_ = loop_.setTimeout(intervalMs_, [this] {
        // The timer has fired, so its id is cleared before scheduleNext could try to cancel it.
        timer_ = 0;
        dispatch();
        scheduleNext();
    });
}

void HttpAnalyticsBackend::enqueue(std::vector<Param> params) {
    // Dimensions and metrics are copied into the hit now, so later changes do not affect hits
    // already queued.
    for (const auto& [index, text] : dimensions_) params.emplace_back("cd" + std::to_string(index), text);
    for (const auto& [index, value] : metrics_) params.emplace_back("cm" + std::to_string(index), std::to_string(value));
    std::string fields;
    for (const auto& [key, value] : params) {
        if (!fields.empty()) fields += '&';
        fields += key;
        fields += '=';
        fields += encodeHitValue(value);
    }
    queue_.push_back(Hit{std::move(fields), loop_.nowMs()});
    while (queue_.size() > settings_.maxQueuedHits) queue_.pop_front();
}

void HttpAnalyticsBackend::trackView(const std::string& screen) {
    enqueue({{"t", "pageview"}, {"dp", screen}, {"cd", screen}});
}

void HttpAnalyticsBackend::trackEvent(const std::string& category, const std::string& action,
                                      const std::optional<std::string>& label, const std::optional<std::int64_t>& value) {
    std::vector<Param> p{{"t", "event"}, {"ec", category}, {"ea", action}};
    // Optional fields are sent only when given, so an empty label still appears as "el=".
    if (label) p.emplace_back("el", *label);
    if (value) p.emplace_back("ev", std::to_string(*value));
    enqueue(std::move(p));
}

void HttpAnalyticsBackend::trackException(bool fatal, const std::optional<std::string>& description) {
    std::vector<Param> p{{"t", "exception"}};
    if (description) p.emplace_back("exd", *description);
    p.emplace_back("exf", fatal ? "1" : "0");
    enqueue(std::move(p));
}

void HttpAnalyticsBackend::trackTiming(const std::string& category, std::int64_t durationMs,
                                       const std::optional<std::string>& name, const std::optional<std::string>& label) {
    std::vector<Param> p{{"t", "timing"}, {"utc", category}};
    if (name) p.emplace_back("utv", *name);
    p.emplace_back("utt", std::to_string(durationMs));
    if (label) p.emplace_back("utl", *label);
    enqueue(std::move(p));
}

void HttpAnalyticsBackend::setCustomDimension(int index, const std::string& text) { dimensions_[index] = text; }
void HttpAnalyticsBackend::setCustomMetric(int index, std::int64_t value) { metrics_[index] = value; }
void HttpAnalyticsBackend::clearCustomDimension(int index) { dimensions_.erase(index); }
void HttpAnalyticsBackend::clearCustomMetric(int index) { metrics_.erase(index); }

std::string HttpAnalyticsBackend::encodeHit(const Hit& hit, std::int64_t nowMs) const {
    std::string line = "v=1&tid=" + encodeHitValue(trackingId_) + "&cid=" + encodeHitValue(settings_.clientId) +
                       "&an=" + encodeHitValue(appName_) + "&av=" + encodeHitValue(appVersion_) + "&" + hit.fields;
    // The age is worked out at sending: a hit queued at 1000 and sent at 61000 carries qt=60000.
    // It is never below 0, even if the clock steps back.
    line += "&qt=" + std::to_string(std::max<std::int64_t>(0, nowMs - hit.queuedAtMs));
    return line;
}

void HttpAnalyticsBackend::dispatch() {
    while (!queue_.empty()) {
        // With batches of 20, a queue of 45 goes out as 20, 20 and 5.
        auto n = std::min(settings_.maxHitsPerBatch, queue_.size());
        std::vector<Hit> batch(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.begin() + n));
        queue_.erase(queue_.begin(), queue_.begin() + n);
        sendBatch(std::move(batch));
    }
}

void HttpAnalyticsBackend::sendBatch(std::vector<Hit> hits) {
    auto now = loop_.nowMs();
    std::string body;
    for (const auto& hit : hits) {
        if (!body.empty()) body += '\n';
        body += encodeHit(hit, now);
    }
    auto id = nextBatch_++;
    // Shared by two callbacks, as the status code arrives before the completion that judges it.
    auto status = std::make_shared<int>(0);
    // Failed hits go back in front of newer ones, keeping their original queue time.
    auto requeue = [this, id, hits = std::make_shared<std::vector<Hit>>(std::move(hits))] {
        // If the limit is 3, a failed batch A, B returning before C, D makes four, and A is
        // dropped.
        queue_.insert(queue_.begin(), hits->begin(), hits->end());
        while (queue_.size() > settings_.maxQueuedHits) queue_.pop_front();
        inFlight_.erase(id);
    };
    http::Callbacks callbacks{
        [status](int code, const http::Headers&) { *status = code; },
        [this, id, status, requeue](const std::string&) {
            // Only codes from 500 up are retried. Other completed replies, 4xx included, drop the
            // batch, since sending the same hits again would likely be refused again.
            if (*status >= 500) return requeue();
            inFlight_.erase(id);
        },
        [requeue](const http::Failure&) { requeue(); },
    };
    http::Request request;
    request.url = settings_.collectionUrl + "/batch";
    request.method = "POST";
    request.contentType = "text/plain";
    request.body = std::move(body);
    request.idleTimeoutMs = settings_.requestTimeoutMs;
    // The handle is kept under the batch's id until a callback erases it; destroying it cancels
    // the request.
    inFlight_[id] = client_.send(std::move(request), std::move(callbacks));
}

}  // namespace vindel::platform::analytics
