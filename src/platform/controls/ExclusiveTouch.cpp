/*
 * Keeps one weakly held claimer per touch id and announces each successful claim.
 */
#include "platform/controls/ExclusiveTouch.h"

#include "platform/controls/ControlEvents.h"
#include "platform/controls/StageService.h"

namespace vindel::platform::controls {

ExclusiveTouch::ExclusiveTouch(display::Stage&) {}

ExclusiveTouch& ExclusiveTouch::forStage(display::Stage& stage) { return stageService<ExclusiveTouch>(stage); }

bool ExclusiveTouch::claimTouch(int touchId, display::DisplayObject& claimer) {
    auto it = claims_.find(touchId);
    // A claimer that has been destroyed no longer blocks the touch. The current holder may claim
    // again, which sends the event again.
    if (it != claims_.end() && it->second.get() && it->second.get() != &claimer) return false;
    claims_[touchId] = events::WeakRef<display::DisplayObject>(&claimer);
    dispatchEventWith(ControlEvents::CHANGE, false, touchId);
    return true;
}

// Listeners are not told of a release.
void ExclusiveTouch::removeClaim(int touchId) { claims_.erase(touchId); }

display::DisplayObject* ExclusiveTouch::claimer(int touchId) const {
    auto it = claims_.find(touchId);
    return it == claims_.end() ? nullptr : it->second.get();
}

}  // namespace vindel::platform::controls
