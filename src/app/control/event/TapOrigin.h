#pragma once
// Where a tap that asks for an opening came from, carried in a MenuEvent's `extra`: a display
// object (its top-left corner is the origin) or a point in the coordinates of `parent`; and an
// index (0 from every sender). The receiver turns it into stage coordinates for the zoom.

#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/events/WeakRef.h"

namespace vindel::control::event {

struct TapOrigin {
    platform::events::WeakRef<platform::display::DisplayObject> button;  // the tapped object, or the point's parent
    std::optional<platform::display::Point> point;                       // set: x and y in `button`'s space
    int index = 0;

    static TapOrigin of(platform::display::DisplayObject& button) { return {&button, std::nullopt, 0}; }
    static TapOrigin at(platform::display::Point local, platform::display::DisplayObject& parent) {
        return {&parent, local, 0};
    }
    // The origin on the stage; (0, 0) once the object is gone.
    platform::display::Point stagePoint() const {
        auto* object = button.get();
        if (!object) return {0, 0};
        return object->localToGlobal(point.value_or(platform::display::Point{0, 0}));
    }
};

}  // namespace vindel::control::event
