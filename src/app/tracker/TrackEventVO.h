/*
 * Carries one analytics hit, or one custom index and value, from the caller to Tracker, which
 * hands it on to its back end. Constructors take what a record cannot do without; optional text
 * stays nullopt until a setter fills it, so an unset text differs from an empty one.
 */
#pragma once
// Analytics records. Chaining setters set one field and return the same record.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace vindel::tracker {

struct TrackEventVO {
    TrackEventVO(std::string category, std::string action) : category(std::move(category)), action(std::move(action)) {}
    std::string category;
    std::string action;
    std::optional<std::string> label;
    // NaN compares unequal even to itself, so test it with std::isnan. Zero remains a real value
    // that can be sent.
    double value = NAN;  // NaN: no value
    TrackEventVO& withLabel(std::string text) { label = std::move(text); return *this; }
    TrackEventVO& withValue(double number) { value = number; return *this; }
};

struct TrackTimingVO {
    // A zero duration has a second meaning: Tracker::trackTiming, when also given a name, replaces
    // it with the measured time.
    explicit TrackTimingVO(std::string category, std::uint32_t duration = 0)
        : category(std::move(category)), duration(duration) {}
    std::string category;
    std::uint32_t duration = 0;  // ms
    std::optional<std::string> label;
    std::optional<std::string> name;
    TrackTimingVO& withLabel(std::string text) { label = std::move(text); return *this; }
    TrackTimingVO& withName(std::string text) { name = std::move(text); return *this; }
};

struct TrackExceptionVO {
    explicit TrackExceptionVO(bool fatal = false) : fatal(fatal) {}
    bool fatal = false;
    std::optional<std::string> description;
    TrackExceptionVO& withDescription(std::string text) { description = std::move(text); return *this; }
};

struct CustomDimensionVO {
    CustomDimensionVO(std::uint32_t index, std::string value) : index(index), value(std::move(value)) {}
    std::uint32_t index;
    std::string value;
};

struct CustomMetricVO {
    CustomMetricVO(std::uint32_t index, std::int32_t value) : index(index), value(value) {}
    std::uint32_t index;
    std::int32_t value;
};

}  // namespace vindel::tracker
