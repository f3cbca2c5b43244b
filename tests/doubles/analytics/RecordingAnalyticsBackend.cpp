/*
 * Turns each reporting call into one flat record appended to a list, so that a test can compare
 * what was reported and in which order. One record type serves every kind of call: a tracking
 * method fills the fields its kind uses and leaves the rest at their defaults, and toString()
 * reads the same fields back. What a field means therefore depends on the kind, so a method and
 * its case in toString() have to change together. Recording does not look at the supported flag.
 */
#include "doubles/analytics/RecordingAnalyticsBackend.h"

namespace vindel::platform::analytics {

namespace {
using Kind = RecordedAnalyticsCall::Kind;

// An absent text prints as a bare -, which keeps it apart from an empty text (two quotes) and from
// the text "-", which keeps its quotes.
std::string quoted(const std::optional<std::string>& s) { return s ? "\"" + *s + "\"" : "-"; }
std::string quoted(const std::string& s) { return "\"" + s + "\""; }
std::string number(const std::optional<std::int64_t>& v) { return v ? std::to_string(*v) : "-"; }
}  // namespace

// Arguments print in the parameter order of the tracking method, not in the record's field order:
// a timing of 120 ms in "load" with only the label "x" gives trackTiming("load", 120, -, "x").
std::string RecordedAnalyticsCall::toString() const {
    switch (kind) {
    case Kind::Initialize:
        return "initialize(" + quoted(category) + ", " + quoted(action) + ", " + quoted(name) + ", " + number(value) + ")";
    case Kind::View: return "trackView(" + quoted(category) + ")";
    case Kind::Event:
        return "trackEvent(" + quoted(category) + ", " + quoted(action) + ", " + quoted(label) + ", " + number(value) + ")";
    case Kind::Exception: return std::string("trackException(") + (fatal ? "true" : "false") + ", " + quoted(label) + ")";
    case Kind::Timing:
        return "trackTiming(" + quoted(category) + ", " + number(value) + ", " + quoted(name) + ", " + quoted(label) + ")";
    case Kind::SetDimension: return "setCustomDimension(" + std::to_string(index) + ", " + quoted(label) + ")";
    case Kind::SetMetric: return "setCustomMetric(" + std::to_string(index) + ", " + number(value) + ")";
    case Kind::ClearDimension: return "clearCustomDimension(" + std::to_string(index) + ")";
    case Kind::ClearMetric: return "clearCustomMetric(" + std::to_string(index) + ")";
    }
    // Reached only by a value outside the cases above. Without a default, a compiler that checks
    // enum switches can point out a kind added without its case.
    return {};
}

void RecordingAnalyticsBackend::initialize(const std::string& appName, const std::string& appVersion,
                                           const std::string& trackingId, int dispatchIntervalSeconds) {
    RecordedAnalyticsCall c;
    c.kind = Kind::Initialize;
    c.category = appName;
    c.action = appVersion;
    c.name = trackingId;
    c.value = dispatchIntervalSeconds;
    calls_.push_back(std::move(c));
}

void RecordingAnalyticsBackend::trackView(const std::string& screen) {
    RecordedAnalyticsCall c;
    c.kind = Kind::View;
    c.category = screen;
    calls_.push_back(std::move(c));
}

void RecordingAnalyticsBackend::trackEvent(const std::string& category, const std::string& action,
                                           const std::optional<std::string>& label,
                                           const std::optional<std::int64_t>& value) {
    RecordedAnalyticsCall c;
    c.kind = Kind::Event;
    c.category = category;
    c.action = action;
    c.label = label;
    // Copied as an optional, so an event without a value prints - while a value of 0 prints 0.
    c.value = value;
    calls_.push_back(std::move(c));
}

void RecordingAnalyticsBackend::trackException(bool fatal, const std::optional<std::string>& description) {
    RecordedAnalyticsCall c;
    c.kind = Kind::Exception;
    c.label = description;
    c.fatal = fatal;
    calls_.push_back(std::move(c));
}

void RecordingAnalyticsBackend::trackTiming(const std::string& category, std::int64_t durationMs,
                                            const std::optional<std::string>& name,
                                            const std::optional<std::string>& label) {
    RecordedAnalyticsCall c;
    c.kind = Kind::Timing;
    c.category = category;
    c.label = label;
    c.name = name;
    c.value = durationMs;
    calls_.push_back(std::move(c));
}

void RecordingAnalyticsBackend::setCustomDimension(int index, const std::string& text) {
    RecordedAnalyticsCall c;
    c.kind = Kind::SetDimension;
    c.label = text;
    c.index = index;
    calls_.push_back(std::move(c));
}

void RecordingAnalyticsBackend::setCustomMetric(int index, std::int64_t value) {
    RecordedAnalyticsCall c;
    c.kind = Kind::SetMetric;
    c.value = value;
    c.index = index;
    calls_.push_back(std::move(c));
}

// Clearing adds a record and removes none: after setting and clearing dimension 3 the list holds
// both calls.
void RecordingAnalyticsBackend::clearCustomDimension(int index) {
    RecordedAnalyticsCall c;
    c.kind = Kind::ClearDimension;
    c.index = index;
    calls_.push_back(std::move(c));
}

void RecordingAnalyticsBackend::clearCustomMetric(int index) {
    RecordedAnalyticsCall c;
    c.kind = Kind::ClearMetric;
    c.index = index;
    calls_.push_back(std::move(c));
}

// Returns copies in call order, which stay valid after clear() or further recording, unlike
// references into calls().
std::vector<RecordedAnalyticsCall> RecordingAnalyticsBackend::callsOf(RecordedAnalyticsCall::Kind kind) const {
    std::vector<RecordedAnalyticsCall> out;
    for (const auto& c : calls_)
        if (c.kind == kind) out.push_back(c);
    return out;
}

std::vector<std::string> RecordingAnalyticsBackend::lines() const {
    std::vector<std::string> out;
    for (const auto& c : calls_) out.push_back(c.toString());
    return out;
}

}  // namespace vindel::platform::analytics
