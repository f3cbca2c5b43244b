/*
 * Keeps a list of animated objects and passes each time step on to them. Entries are shared
 * pointers, so the list and the snapshot taken by advanceTime() see the same removed flag; that is
 * how a removal made inside a callback takes effect at once. Finished or dead entries may linger
 * until the sweep at the end of an advance, so the queries filter them out themselves.
 */
#include "platform/display/Juggler.h"

#include <algorithm>

namespace vindel::platform::display {

namespace {
// Only tweens and delayed calls can finish. Anything else stays in the list until it is removed
// or, when held weakly, its life token expires.
bool isFinished(const Animatable* object) {
    if (auto* t = dynamic_cast<const Tween*>(object)) return t->isComplete();
    if (auto* d = dynamic_cast<const DelayedCall*>(object)) return d->isComplete();
    return false;
}
}  // namespace

Juggler::~Juggler() = default;

void Juggler::add(std::shared_ptr<Animatable> object) {
    if (!object) return;
    // Done before the contains() check, so that a call still in the list has its cancelled flag
    // cleared too, even when no new entry is made.
    if (auto* call = dynamic_cast<DelayedCall*>(object.get())) call->cancelled_ = false;
    if (contains(object.get())) return;
    auto e = std::make_shared<Entry>();
    e->object = object.get();
    e->owned = std::move(object);
    entries_.push_back(std::move(e));
}

void Juggler::add(Animatable& object, std::weak_ptr<void> life) {
    if (contains(&object)) return;
    auto e = std::make_shared<Entry>();
    e->object = &object;
    e->life = std::move(life);
    e->weak = true;
    entries_.push_back(std::move(e));
}

void Juggler::remove(const Animatable* object) {
    std::erase_if(entries_, [object](const auto& e) {
        if (e->object != object) return false;
        // Erasing from entries_ does not touch a snapshot that is being advanced; the flag on the
        // shared entry does. The match compares addresses alone, so a dangling weak pointer is not
        // followed here.
        e->removed = true;
        return true;
    });
}

bool Juggler::contains(const Animatable* object) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        // The order matters: alive() must pass before isFinished() follows the pointer, since a
        // weak entry's object may be gone.
        return e->object == object && alive(*e) && !isFinished(e->object);
    });
}

Tween& Juggler::tween(events::Weakable& target, double durationSeconds, Transition transition) {
    auto t = std::make_shared<Tween>(target, durationSeconds, transition);
    // Taken before the move empties t. The juggler then holds the tween, so the reference is good
    // only while something keeps that tween alive; do not store it past completion or removal.
    Tween& ref = *t;
    add(std::move(t));
    return ref;
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> call, double delaySeconds,
                                                const events::Weakable* target) {
    auto d = std::make_shared<DelayedCall>(std::move(call), delaySeconds, target);
    add(d);
    return d;
}

std::shared_ptr<DelayedCall> Juggler::repeatCall(std::function<void()> call, double intervalSeconds, int repeatCount,
                                                 const events::Weakable* target) {
    auto d = std::make_shared<DelayedCall>(std::move(call), intervalSeconds, target);
    d->setRepeatCount(repeatCount);
    add(d);
    return d;
}

void Juggler::removeTweens(const events::Weakable* target) {
    // Calls made without a target have a null one, so without this check a null argument would
    // sweep them all away.
    if (!target) return;
    std::erase_if(entries_, [this, target](const auto& e) {
        if (!alive(*e)) return false;  // a weak entry whose object died: its pointer dangles
        const events::Weakable* t = nullptr;
        if (auto* tw = dynamic_cast<const Tween*>(e->object)) t = tw->target();
        else if (auto* d = dynamic_cast<const DelayedCall*>(e->object)) t = d->target();
        if (t != target) return false;
        e->removed = true;
        return true;
    });
}

bool Juggler::containsTweens(const events::Weakable* target) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        if (!alive(*e) || isFinished(e->object)) return false;
        if (auto* tw = dynamic_cast<const Tween*>(e->object)) return tw->target() == target;
        if (auto* d = dynamic_cast<const DelayedCall*>(e->object)) return d->target() == target;
        return false;
    });
}

void Juggler::purge() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
}

std::size_t Juggler::size() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [this](const auto& e) {
        return alive(*e) && !isFinished(e->object);
    }));
}

std::optional<double> Juggler::secondsToNextCall() const {
    std::optional<double> next;
    for (const auto& e : entries_) {
        if (!alive(*e) || isFinished(e->object)) continue;
        const auto* call = dynamic_cast<const DelayedCall*>(e->object);
        if (!call || call->repeatCount() != 1 || call->delay() <= 0) continue;
        // A call with delay 5 and current time 3.5 has 1.5 seconds left; an overdue one counts as
        // 0 rather than negative.
        const double left = std::max(0.0, call->delay() - call->currentTime());
        if (!next || left < *next) next = left;
    }
    return next;
}

void Juggler::advanceTime(double seconds) {
    std::weak_ptr<char> self = life_;
    elapsed_ += seconds;
    auto snapshot = entries_;  // added during this advance: next time; removed: skipped
    for (auto& e : snapshot) {
        // Checked again right before each step, because an earlier callback in this same loop may
        // have removed, finished or destroyed this object.
        if (!alive(*e) || isFinished(e->object)) continue;
        e->object->advanceTime(seconds);
        // From here on the members may be gone; self and snapshot are locals and outlive the
        // juggler.
        if (self.expired()) return;  // a callback destroyed the juggler
    }
    std::erase_if(entries_, [this](const auto& e) {
        bool drop = !alive(*e) || isFinished(e->object);
        // Lets an outer advance whose callback led to this one skip the entry in its own snapshot.
        if (drop) e->removed = true;
        return drop;
    });
}

}  // namespace vindel::platform::display
