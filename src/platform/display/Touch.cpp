#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"

namespace vindel::platform::display {

Point Touch::location(const DisplayObject& space) const { return space.globalToLocal({globalX, globalY}); }
Point Touch::previousLocation(const DisplayObject& space) const {
    return space.globalToLocal({previousGlobalX, previousGlobalY});
}

const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase, int id) const {
    for (const Touch& t : touches_) {
        if (phase && t.phase != *phase) continue;
        if (id >= 0 && t.id != id) continue;
        DisplayObject* on = t.target.get();
        if (!on || !target || !target->isAncestorOf(on)) continue;
        return &t;
    }
    return nullptr;
}

}  // namespace vindel::platform::display
