#pragma once
// A function called after a delay on the frame clock, once or repeatedly (repeatCount 0 = for
// ever). A long frame that spans several periods calls it once per period. An optional weak target:
// when it has died the call is dropped without running. cancel() (or Juggler::remove) stops it; it
// can be added again later and continues where it stood; reset() starts it over.

#include <functional>
#include <memory>

#include "platform/display/Animatable.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::display {

class DelayedCall : public Animatable {
public:
    DelayedCall(std::function<void()> call, double delaySeconds, const events::Weakable* target = nullptr);

    DelayedCall& setRepeatCount(int count) { repeatCount_ = count; return *this; }  // 0 = for ever
    int repeatCount() const { return repeatCount_; }
    void reset(double delaySeconds);
    void reset() { reset(delay_); }
    void cancel() { cancelled_ = true; }  // also makes the juggler drop it
    bool isComplete() const { return done_ || cancelled_; }
    double delay() const { return delay_; }
    double currentTime() const { return current_; }
    const events::Weakable* target() const { return target_; }

    void advanceTime(double seconds) override;

private:
    friend class Juggler;
    std::function<void()> call_;
    double delay_;
    double current_ = 0;
    int repeatCount_ = 1;
    int calls_ = 0;
    bool done_ = false;
    bool cancelled_ = false;
    const events::Weakable* target_;
    std::weak_ptr<void> life_;
    bool hasTarget_ = false;
};

}  // namespace vindel::platform::display
