/*
 * Collects invalid controls and validates them on the stage's enter-frame event, batch after batch
 * until none is queued.
 */
#include "platform/controls/ValidationQueue.h"

#include <algorithm>

#include "platform/controls/Control.h"
#include "platform/controls/StageService.h"
#include "platform/display/DisplayEvents.h"

namespace vindel::platform::controls {

ValidationQueue::ValidationQueue(display::Stage& stage)
    : frame_(stage.on(display::DisplayEvents::ENTER_FRAME, [this](events::Event&) { validateNow(); })) {}

ValidationQueue& ValidationQueue::forStage(display::Stage& stage) { return stageService<ValidationQueue>(stage); }

void ValidationQueue::add(Control& control) { queue_.emplace_back(&control); }

void ValidationQueue::validateNow() {
    // A nested call returns at once; the pass already running picks up what was added.
    if (validating_) return;
    validating_ = true;
    // Controls queued while validating join this pass; parents (smaller depth) go first.
    while (!queue_.empty()) {
        // Weak references are checked again below, since validating one control may destroy a
        // later one.
        std::vector<std::pair<int, events::WeakRef<Control>>> batch;
        for (auto& ref : queue_)
            if (auto* c = ref.get()) batch.emplace_back(c->depth(), ref);
        queue_.clear();
        // Depths 3, 1, 1 run as 1, 1, 3, and equal depths keep their queue order.
        std::stable_sort(batch.begin(), batch.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [d, ref] : batch)
            if (auto* c = ref.get()) {
                if (c->stage()) c->validateQueued();
                else c->queued_ = false;
            }
    }
    validating_ = false;
}

}  // namespace vindel::platform::controls
