#pragma once
// Animates numeric properties of a target from their values at the tween's start to end values.
//
// The target is held weakly: when it dies the tween ends quietly (no completion). A tween completes
// exactly once: the frame that reaches or passes its end sets the end values, calls onComplete and
// the juggler drops it; later frames do nothing. Start values are read when the delay is over.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/Transitions.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::display {

class Tween : public Animatable {
public:
    Tween(events::Weakable& target, double durationSeconds, Transition transition = Transition::Linear);

    // A property of a DisplayObject target by name (see DisplayObject::numericProperty).
    Tween& animate(std::string property, double endValue);
    // Any numeric value through a getter and a setter (they must not outlive the target).
    Tween& animate(std::function<double()> get, std::function<void(double)> set, double endValue);
    Tween& moveTo(double x, double y) { return animate("x", x).animate("y", y); }
    Tween& scaleTo(double s) { return animate("scaleX", s).animate("scaleY", s); }
    Tween& fadeTo(double alpha) { return animate("alpha", alpha); }

    Tween& setDelay(double seconds) { delay_ = seconds; return *this; }
    Tween& onStart(std::function<void()> fn) { onStart_ = std::move(fn); return *this; }
    Tween& onUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }
    Tween& onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }

    const events::Weakable* target() const { return target_; }
    bool isTargetAlive() const { return !life_.expired(); }
    double duration() const { return duration_; }
    double delay() const { return delay_; }
    double currentTime() const { return current_; }  // seconds past the delay, clamped to duration
    bool isComplete() const { return done_; }
    Transition transition() const { return transition_; }

    void advanceTime(double seconds) override;

private:
    struct Property {
        std::function<double()> get;
        std::function<void(double)> set;
        double start = 0, end = 0;
    };

    events::Weakable* target_;
    std::weak_ptr<void> life_;
    double duration_;
    Transition transition_;
    double delay_ = 0;
    double current_ = 0;
    double delayLeft_ = -1;  // < 0: not started
    bool started_ = false;
    bool done_ = false;
    std::vector<Property> properties_;
    std::function<void()> onStart_, onUpdate_, onComplete_;
};

}  // namespace vindel::platform::display
