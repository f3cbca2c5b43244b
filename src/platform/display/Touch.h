#pragma once
// One finger or the mouse at one moment. The mouse and the primary finger have id 0.

#include "platform/display/Geometry.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::display {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Hover };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    double globalX = 0, globalY = 0;          // stage coordinates
    double previousGlobalX = 0, previousGlobalY = 0;
    events::WeakRef<DisplayObject> target;   // the object the touch began on (hover: under it)

    Point location(const DisplayObject& space) const;  // in space's local coordinates
    Point previousLocation(const DisplayObject& space) const;
};

}  // namespace vindel::platform::display
