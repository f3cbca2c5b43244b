/*
 * Moves a list of getter/setter pairs from their start values to their end values as time is fed
 * in. Each advanceTime call first uses up the delay, then on the first active frame reads the
 * start values and calls onStart_, then writes the eased values and calls onUpdate_, and on the
 * last frame onComplete_. The life token is checked again after setters and handlers, since any of
 * them may destroy the target.
 */
#include "platform/display/Tween.h"

#include <cassert>

#include "platform/display/DisplayObject.h"

namespace vindel::platform::display {

Tween::Tween(events::Weakable& target, double durationSeconds, Transition transition)
    : target_(&target), life_(target.lifeToken()), duration_(std::max(0.0, durationSeconds)), transition_(transition) {}

Tween& Tween::animate(std::string property, double endValue) {
    auto* object = dynamic_cast<DisplayObject*>(target_);
    assert(object && "named properties need a display object target");
    if (!object) return *this;
    // Both lambdas hold the raw pointer; advanceTime tests life_ before it calls them. A name
    // without a numeric value starts from 0.
    return animate([object, property] { return object->numericProperty(property).value_or(0.0); },
                   [object, property](double v) { object->setNumericProperty(property, v); }, endValue);
}

Tween& Tween::animate(std::function<double()> get, std::function<void(double)> set, double endValue) {
    properties_.push_back({std::move(get), std::move(set), 0, endValue});
    return *this;
}

void Tween::advanceTime(double seconds) {
    if (done_) return;
    if (life_.expired()) {
        done_ = true;  // the target is gone: end quietly
        return;
    }
    // The delay is taken over at the first advance, so setDelay may follow the constructor.
    if (delayLeft_ < 0) delayLeft_ = delay_;
    if (delayLeft_ > 0) {
        // Time left over from the delay goes to the animation: with 0.3 s left and a 0.4 s frame,
        // 0.1 s is animated now.
        double used = std::min(delayLeft_, seconds);
        delayLeft_ -= used;
        seconds -= used;
        if (delayLeft_ > 0) return;
    }
    std::weak_ptr<void> life = life_;
    if (!started_) {
        started_ = true;
        for (auto& p : properties_) p.start = p.get();
        if (onStart_) {
            auto fn = onStart_;
            fn();
            if (life.expired() || done_) return;
        }
    }
    current_ = std::min(duration_, current_ + seconds);
    DisplayObject::markChanged();  // the setters may reach a display object by other ways than its own
    // A zero duration counts as finished, which avoids dividing by zero and sets the end values on
    // the first active frame.
    double ratio = duration_ > 0 ? current_ / duration_ : 1.0;
    double eased = ratio >= 1.0 ? 1.0 : Transitions::apply(transition_, ratio);
    for (auto& p : properties_) {
        // The last frame writes end itself, not a computed value that rounding could leave
        // slightly off.
        p.set(ratio >= 1.0 ? p.end : p.start + (p.end - p.start) * eased);
        if (life.expired()) {
            done_ = true;
            return;
        }
    }
    if (onUpdate_) {
        auto fn = onUpdate_;
        fn();
    }
    if (ratio >= 1.0 && !done_) {
        // Set before the handler runs, so an advanceTime call made from inside it returns at once
        // and cannot complete twice.
        done_ = true;
        auto fn = std::move(onComplete_);  // running it may drop this tween
        onComplete_ = nullptr;
        if (fn && !life.expired()) fn();
    }
}

}  // namespace vindel::platform::display
