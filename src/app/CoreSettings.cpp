/*
 * Stateless rules that turn configuration and device facts into display choices, callable in any
 * order, plus one report sent through the shared tracker.
 */
#include "app/CoreSettings.h"

#include <string>

#include "app/tracker/TrackEventVO.h"
#include "app/tracker/Tracker.h"
#include "app/tracker/TrackerEvent.h"

namespace vindel {

platform::render::Backend rendererBackendFor(std::string_view renderMode, bool headless) {
    using platform::render::Backend;
    // The match is exact and case-sensitive: "CPU" gets Accelerated unless headless.
    if (headless || renderMode == "cpu") return Backend::Software;
    return Backend::Accelerated;
}

bool needsNormalDisplayState(bool isAndroid, std::string_view osName) {
    // Whole names are compared, so "Linux 3.4.43+" does not match.
    return isAndroid && (osName == "Linux 3.0.36+" || osName == "Linux 3.4.43");
}

std::optional<HighDensityStage> highDensityStage(bool isAndroid, int screenDpi, int fullWidth, int fullHeight) {
    // Exactly 280 dpi still gives no value; 320 dpi with 1920x1081 gives 960x540.
    if (!isAndroid || screenDpi <= 280) return std::nullopt;
    return HighDensityStage{fullWidth / 2, fullHeight / 2};
}

void trackContextLost() {
    using tracker::TrackerEvent;
    tracker::Tracker::getInstance().trackEvent(
        tracker::TrackEventVO(std::string(TrackerEvent::CAT_GENERAL), std::string(TrackerEvent::ACT_CONTEXT))
            .withLabel(std::string(TrackerEvent::LBL_LOST))
            .withValue(1));
}

}  // namespace vindel
