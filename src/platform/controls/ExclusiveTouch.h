#pragma once
// Claims on touches, per stage. A scroll container that starts a drag claims the touch; controls
// that were following that touch (a pressed button or row) hear "change" with the touch id and
// give it up, so a drag that began on a row never triggers it.

#include <map>

#include "platform/events/EventDispatcher.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::display {
class DisplayObject;
class Stage;
}  // namespace vindel::platform::display

namespace vindel::platform::controls {

class ExclusiveTouch : public events::EventDispatcher {
public:
    explicit ExclusiveTouch(display::Stage& stage);
    static ExclusiveTouch& forStage(display::Stage& stage);

    // Answers false when another live claimer holds the touch. Sends "change" (data: int id).
    bool claimTouch(int touchId, display::DisplayObject& claimer);
    void removeClaim(int touchId);
    display::DisplayObject* claimer(int touchId) const;  // nullptr = free

private:
    std::map<int, events::WeakRef<display::DisplayObject>> claims_;
};

}  // namespace vindel::platform::controls
