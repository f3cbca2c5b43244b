/*
 * Passes tracking records on to the analytics service, in one way for mobile and another for
 * desktop. Properties are set by name first, and initialize then reads them to start the service,
 * so values set afterwards do not reach it through these classes. Subclasses handle their own
 * property name and leave the rest to the base class. The service is used without a null test, so
 * a tracker has to be built with one before it is initialized or records anything.
 */
#include "app/tracker/AbstractTracker.h"

#include <cmath>

#include "app/base/Trace.h"

namespace vindel::tracker {

using control::util::trace;

namespace {

// Succeeds only when the variant holds exactly T: an int is not turned into a double, nor a number
// into a string. On a mismatch the target keeps its old value.
template <class T>
bool assign(const TrackValue& value, T& into) {
    if (const T* v = std::get_if<T>(&value)) {
        into = *v;
        return true;
    }
    return false;
}

bool assignText(const TrackValue& value, std::string& into) { return assign(value, into); }

bool assignOptionalText(const TrackValue& value, std::optional<std::string>& into) {
    // Reads into a local first, so a value of the wrong type does not turn an unset id into an
    // empty one, which would block the fallback to trackingId.
    std::string text;
    if (!assignText(value, text)) return false;
    into = std::move(text);
    return true;
}

std::optional<std::int64_t> integerValue(double value) {
    if (std::isnan(value)) return std::nullopt;
    return static_cast<std::int64_t>(std::trunc(value));
}

}  // namespace

bool AbstractTracker::setProperty(std::string_view name, const TrackValue& value) {
    if (name == "appName") return assignText(value, appName);
    if (name == "appVersion") return assignText(value, appVersion);
    if (name == "stage") return assign(value, stage);
    if (name == "trackingId") return assignOptionalText(value, trackingId);
    if (name == "dispatchInterval") {
        // The interval may come as an int or as a double, whose fraction is dropped, so 12.7
        // becomes 12. Any other type falls through to the final false.
        if (assign(value, dispatchInterval)) return true;
        if (const auto* d = std::get_if<double>(&value)) {
            dispatchInterval = static_cast<std::int32_t>(*d);
            return true;
        }
    }
    return false;
}

// ---- Mobile --------------------------------------------------------------------------------------

bool MobileTracker::setProperty(std::string_view name, const TrackValue& value) {
    if (name == "mobileTrackingId") return assignOptionalText(value, mobileTrackingId);
    return AbstractTracker::setProperty(name, value);
}

bool MobileTracker::isSupported() const { return service_->isSupported(); }

void MobileTracker::initialize() {
    // The engine name is appended to the app name, as in "Demo_Android". The id is the mobile one,
    // else the general one, else empty. An id set to an empty string counts as set and wins over
    // trackingId.
    service_->initialize(appName + "_" + engineName(), appVersion, mobileTrackingId.value_or(trackingId.value_or("")),
                         dispatchInterval);
}

void MobileTracker::trackView(const std::string& screen) { service_->trackView(screen); }

void MobileTracker::trackEvent(const TrackEventVO& vo) {
    service_->trackEvent(vo.category, vo.action, vo.label, integerValue(vo.value));
}

void MobileTracker::trackException(const TrackExceptionVO& vo) {
    service_->trackException(vo.fatal, vo.description);
    // The same exception is also counted as an event, with the fatal flag as its action and 1 as
    // its value, so summing the values gives the number of exceptions.
    TrackEventVO event("exception", vo.fatal ? "true" : "false");
    event.label = vo.description;
    event.value = 1;
    trackEvent(event);
}

void MobileTracker::trackTiming(const TrackTimingVO& vo) {
    service_->trackTiming(vo.category, vo.duration, vo.name, vo.label);
}

void MobileTracker::setCustomMetric(const CustomMetricVO& vo) {
    service_->setCustomMetric(static_cast<int>(vo.index), vo.value);
}
void MobileTracker::setCustomDimension(const CustomDimensionVO& vo) {
    service_->setCustomDimension(static_cast<int>(vo.index), vo.value);
}
void MobileTracker::clearCustomMetric(std::uint32_t index) { service_->clearCustomMetric(static_cast<int>(index)); }
void MobileTracker::clearCustomDimension(std::uint32_t index) {
    service_->clearCustomDimension(static_cast<int>(index));
}

// ---- Desktop -------------------------------------------------------------------------------------

bool DesktopTracker::setProperty(std::string_view name, const TrackValue& value) {
    if (name == "desktopTrackingId") return assignOptionalText(value, desktopTrackingId);
    return AbstractTracker::setProperty(name, value);
}

void DesktopTracker::initialize() {
    // The service must be started before the version event below is sent through it. Unlike on
    // mobile, the app name goes out without the engine name.
    service_->initialize(appName, appVersion, desktopTrackingId.value_or(trackingId.value_or("")), dispatchInterval);
    trackEvent(TrackEventVO("info", "versão").withLabel(appVersion).withValue(1));
}

void DesktopTracker::trackView(const std::string& screen) { service_->trackView(screen); }

void DesktopTracker::trackEvent(const TrackEventVO& vo) {
    // The collection protocol carries whole-number values: a fraction is cut here too.
    service_->trackEvent(vo.category, vo.action, vo.label, integerValue(vo.value));
}

// No exception hit is sent here. The event built is the same as the mobile one, with the
// description as its label.
void DesktopTracker::trackException(const TrackExceptionVO& vo) {
    TrackEventVO event("exception", vo.fatal ? "true" : "false");
    event.label = vo.description;
    event.value = 1;
    trackEvent(event);
}

void DesktopTracker::trackTiming(const TrackTimingVO& vo) {
    // The timing's name becomes the event's action, or an empty text when it has none. The
    // duration becomes the value and passes through integerValue in trackEvent, so a fraction is
    // lost.
    TrackEventVO event(vo.category, vo.name.value_or(""));
    event.label = vo.label;
    event.value = vo.duration;
    trackEvent(event);
}

// This and the three methods below only write a trace line and never reach the service, so shared
// code can call them on desktop without checking the platform.
void DesktopTracker::setCustomMetric(const CustomMetricVO&) {
    trace("setCustomMetric - método não implementado para Desktop");
}
void DesktopTracker::setCustomDimension(const CustomDimensionVO&) {
    trace("setCustomDimension - método não implementado para Desktop");
}
void DesktopTracker::clearCustomMetric(std::uint32_t) {
    trace("clearCustomMetric - método não implementado para Desktop");
}
void DesktopTracker::clearCustomDimension(std::uint32_t) {
    trace("clearCustomDimension - método não implementado para Desktop");
}

}  // namespace vindel::tracker
