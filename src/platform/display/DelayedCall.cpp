/*
 * Adds up frame time and runs the stored function each time the delay is reached, carrying the
 * remainder over.
 */
#include "platform/display/DelayedCall.h"

namespace vindel::platform::display {

DelayedCall::DelayedCall(std::function<void()> call, double delaySeconds, const events::Weakable* target)
    : call_(std::move(call)), delay_(std::max(0.0, delaySeconds)), target_(target) {
    if (target) {
        life_ = target->lifeToken();
        hasTarget_ = true;
    }
}

void DelayedCall::reset(double delaySeconds) {
    delay_ = std::max(0.0, delaySeconds);
    current_ = 0;
    calls_ = 0;
    done_ = false;
    cancelled_ = false;
}

void DelayedCall::advanceTime(double seconds) {
    if (isComplete()) return;
    if (hasTarget_ && life_.expired()) {
        done_ = true;
        return;
    }
    current_ += seconds;
    while (current_ >= delay_ && !isComplete()) {
        current_ = delay_ > 0 ? current_ - delay_ : 0;
        ++calls_;
        // Set before the call, so that a reset() made inside it is not overwritten afterwards.
        if (repeatCount_ > 0 && calls_ >= repeatCount_) done_ = true;
        auto fn = call_;  // the call may reset or cancel this object
        fn();
        // With no delay, current_ stays at 0 and a repeating call would never leave the loop; it
        // runs once per frame instead.
        if (delay_ <= 0) break;
        if (hasTarget_ && life_.expired()) {
            done_ = true;
            break;
        }
    }
}

}  // namespace vindel::platform::display
