#pragma once
// The per-frame validation pass of one stage: invalid controls draw once per frame, parents
// before children (by depth). Runs on the stage's "enterFrame"; a control invalidated during the
// pass by an ancestor is drawn in the same pass. Controls are held weakly.

#include <vector>

#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::display {
class Stage;
}

namespace vindel::platform::controls {

class Control;

class ValidationQueue {
public:
    explicit ValidationQueue(display::Stage& stage);
    static ValidationQueue& forStage(display::Stage& stage);

    void add(Control& control);
    void validateNow();
    bool isValidating() const { return validating_; }
    std::size_t size() const { return queue_.size(); }

private:
    events::Subscription frame_;
    std::vector<events::WeakRef<Control>> queue_;
    bool validating_ = false;
};

}  // namespace vindel::platform::controls
