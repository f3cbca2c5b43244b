/*
 * Builds one tracking event by chaining and hands it to a tracker; a null pointer falls back to
 * the shared instance, so callers need not hold one.
 */
#include "app/control/command/TrackOpen.h"

#include "app/tracker/Tracker.h"
#include "app/tracker/TrackerEvent.h"

namespace vindel::control::command {

void trackOpen(tracker::Tracker* tracker, std::string_view category, const std::string& label) {
    (tracker ? *tracker : tracker::Tracker::getInstance())
        .trackEvent(tracker::TrackEventVO(std::string(category), std::string(tracker::TrackerEvent::ACT_OPEN))
                        .withLabel(label)
                        .withValue(1));
}

}  // namespace vindel::control::command
