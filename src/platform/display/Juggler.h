#pragma once
// The frame clock: advances animated objects, tweens and delayed calls.
//
// Objects added during an advance start with the next one; objects removed during it are not
// advanced again. Tweens and delayed calls are owned (shared) by the juggler until they complete or
// are removed; other animated objects (skeletons, particle systems) are held weakly and simply drop
// out when destroyed. The stage's juggler stands still while the app is in the background.

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::display {

class Juggler : public Animatable {
public:
    Juggler() = default;
    ~Juggler() override;

    void add(std::shared_ptr<Animatable> object);       // owned until removed or complete
    void add(Animatable& object, std::weak_ptr<void> life);  // weak: dropped when life expires
    template <typename T>
        requires std::derived_from<T, Animatable> && std::derived_from<T, events::Weakable>
    void add(T& object) {
        add(static_cast<Animatable&>(object), object.lifeToken());
    }
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;

    // Makes, adds and answers a tween (configure it right away; it starts with the next advance).
    Tween& tween(events::Weakable& target, double durationSeconds, Transition transition = Transition::Linear);
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> call, double delaySeconds,
                                           const events::Weakable* target = nullptr);
    std::shared_ptr<DelayedCall> repeatCall(std::function<void()> call, double intervalSeconds, int repeatCount = 0,
                                            const events::Weakable* target = nullptr);
    // Every tween and delayed call of target.
    void removeTweens(const events::Weakable* target);
    bool containsTweens(const events::Weakable* target) const;
    void purge();  // everything

    void advanceTime(double seconds) override;
    double elapsedTime() const { return elapsed_; }
    // Seconds until the nearest one-shot delayed call falls due; none when there is none. Repeating
    // calls are left out: they tick on the frame clock.
    std::optional<double> secondsToNextCall() const;
    std::size_t size() const;

private:
    struct Entry {
        Animatable* object = nullptr;
        std::shared_ptr<Animatable> owned;
        std::weak_ptr<void> life;
        bool weak = false;
        bool removed = false;
    };
    bool alive(const Entry& e) const { return !e.removed && (!e.weak || !e.life.expired()); }

    std::vector<std::shared_ptr<Entry>> entries_;
    double elapsed_ = 0;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace vindel::platform::display
