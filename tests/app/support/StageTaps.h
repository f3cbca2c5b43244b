#pragma once
// Taps on a headless stage as a finger makes them: one touch (id 0) pressed and released at the same
// stage point, so the control under it sees a whole tap.

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace vindel::apptest {

inline platform::display::Point centreOf(const platform::display::DisplayObject& object) {
    const auto b = object.bounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

inline void tapAt(platform::display::Stage& stage, platform::display::Point stagePoint) {
    stage.processTouch(0, platform::display::TouchPhase::Began, stagePoint);
    stage.processTouch(0, platform::display::TouchPhase::Ended, stagePoint);
}

inline void tapCentreOf(platform::display::Stage& stage, const platform::display::DisplayObject& object) {
    tapAt(stage, centreOf(object));
}

}  // namespace vindel::apptest
