/*
 * Plays animations on numbered tracks, each with a current entry and a queue of followers.
 * update() moves the clocks and switches entries, and apply() writes the current entries to a
 * skeleton. State changes only append notices to pending_; drain() delivers them once the tracks
 * are settled, so callbacks may call back into the state or even destroy it.
 */
#include "platform/skeleton/AnimationState.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/skeleton/Skeleton.h"

namespace vindel::platform::skeleton {

double TrackEntry::animationTime() const {
    const double dur = animation->duration;
    // Guards fmod() against a zero divisor, which would give NaN.
    if (dur <= 0) return 0;
    // With a duration of 2, time 5 gives 1 when looping and 2 otherwise. A loop at exactly 2 is
    // back at 0.
    return loop ? std::fmod(time, dur) : std::min(time, dur);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) { assert(data_); }

AnimationState::~AnimationState() = default;

std::shared_ptr<TrackEntry> AnimationState::makeEntry(int track, std::string_view name, bool loop) {
    const Animation* anim = data_->findAnimation(name);
    if (!anim) throw std::out_of_range("unknown animation \"" + std::string(name) + "\"");
    auto e = std::make_shared<TrackEntry>();
    e->animation = anim;
    e->track = track;
    e->loop = loop;
    return e;
}

AnimationState::Track& AnimationState::track(int index) {
    assert(index >= 0);
    // Growing the vector can move the tracks, so a Track& must not be used after callbacks have
    // run. The callers here drain last for that reason.
    if (static_cast<std::size_t>(index) >= tracks_.size()) tracks_.resize(index + 1);
    return tracks_[index];
}

std::shared_ptr<TrackEntry> AnimationState::current(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= tracks_.size()) return nullptr;
    return tracks_[index].current;
}

void AnimationState::endCurrent(Track& t) {
    // The flag keeps End to one notice per entry, since a one-shot may already have ended in
    // advance().
    if (t.current && !t.current->ended) {
        t.current->ended = true;
        notify(AnimationNotice::Kind::End, t.current);
    }
}

void AnimationState::start(Track& t, std::shared_ptr<TrackEntry> entry) {
    entry->started = true;
    t.current = std::move(entry);
    notify(AnimationNotice::Kind::Start, t.current);
}

std::shared_ptr<TrackEntry> AnimationState::setAnimation(int index, std::string_view name, Loop loop) {
    // Made first, so an unknown name throws before the track is touched.
    auto entry = makeEntry(index, name, loop == Loop::Forever);
    Track& t = track(index);
    // Queued entries that never started are dropped without any notice.
    t.queue.clear();
    endCurrent(t);
    start(t, entry);
    drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::addAnimation(int index, std::string_view name, Loop loop,
                                                         double delaySeconds) {
    auto entry = makeEntry(index, name, loop == Loop::Forever);
    entry->delay = delaySeconds;
    Track& t = track(index);
    if (!t.current) {
        start(t, entry);
        drain();
        return entry;
    }
    const TrackEntry& previous = t.queue.empty() ? *t.current : *t.queue.back();
    const double dur = previous.animation->duration;
    double passEnd = dur;
    if (previous.loop && previous.started) {
        // A running loop is left at the end of its present pass. With a duration of 2 and time 5
        // that is (2 + 1) * 2 = 6; a loop still waiting in the queue counts as one pass.
        passEnd = dur > 0 ? (std::floor(previous.time / dur) + 1) * dur : previous.time;
    }
    // Measured on the previous entry's clock, not the track's, so a delay of 0.5 after a pass
    // ending at 6 gives 6.5.
    entry->startAt = passEnd + delaySeconds;
    t.queue.push_back(entry);
    return entry;
}

void AnimationState::clearTrack(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= tracks_.size()) return;
    Track& t = tracks_[index];
    t.queue.clear();
    endCurrent(t);
    t.current.reset();
    drain();
}

void AnimationState::clearTracks() {
    for (auto& t : tracks_) {
        t.queue.clear();
        endCurrent(t);
        t.current.reset();
    }
    drain();
}

void AnimationState::update(double seconds) {
    assert(seconds >= 0);
    const double d = seconds * timeScale_;
    for (std::size_t i = 0; i < tracks_.size(); ++i) advance(tracks_[i], d);
    drain();
}

void AnimationState::advance(Track& t, double seconds) {
    while (t.current) {
        auto e = t.current;
        // Returns before time is added, so the clock stands still until something is queued.
        if (e->ended && t.queue.empty()) return;  // holds its last pose
        e->time += seconds;
        const double dur = e->animation->duration;
        if (!e->ended) {
            if (e->loop) {
                if (dur > 0) {
                    const double whole = std::floor(e->time / dur);
                    // Clamped because converting a double beyond the range of int is undefined.
                    const int passes = whole < std::numeric_limits<int>::max() ? static_cast<int>(whole)
                                                                               : std::numeric_limits<int>::max();
                    // One notice for each pass, even when a long step skips several: from time 1
                    // to 7 with a duration of 2 brings the count to 3.
                    while (e->completedPasses < passes) {
                        ++e->completedPasses;
                        notify(AnimationNotice::Kind::Complete, e);
                    }
                }
            } else if (e->time >= dur && e->completedPasses == 0) {
                // For a one-shot the count also serves as the flag that Complete was sent.
                e->completedPasses = 1;
                notify(AnimationNotice::Kind::Complete, e);
            }
        }
        if (!t.queue.empty() && e->time >= t.queue.front()->startAt) {
            auto next = t.queue.front();
            t.queue.erase(t.queue.begin());
            // At time 6.7 with startAt 6.5, the next entry begins 0.2 s in. The loop then goes
            // round again, so one large step can pass through several entries.
            seconds = e->time - next->startAt;  // the overshoot carries into the next entry
            endCurrent(t);
            start(t, next);
            continue;
        }
        // With a follower waiting, End is held back until that entry starts and endCurrent() sends
        // it.
        if (!e->loop && !e->ended && e->completedPasses > 0 && t.queue.empty()) {
            e->ended = true;
            notify(AnimationNotice::Kind::End, e);
        }
        return;
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    assert(&skeleton.data() == data_.get());
    // Tracks are applied in index order, so a higher track overwrites what a lower one set on the
    // same property.
    for (const auto& t : tracks_)
        if (t.current) t.current->animation->apply(skeleton, t.current->animationTime());
}

events::Subscription AnimationState::addListener(Listener listener) {
    // Unsubscribing only marks a record; marked ones are cleared out here.
    std::erase_if(listeners_, [](const auto& r) { return r->removed; });
    auto rec = std::make_shared<ListenerRecord>(ListenerRecord{std::move(listener)});
    listeners_.push_back(rec);
    // The subscription holds the record and not this object, so it can be cancelled after the
    // state is gone.
    return events::Subscription([rec] { rec->removed = true; });
}

void AnimationState::notify(AnimationNotice::Kind kind, const std::shared_ptr<TrackEntry>& entry) {
    pending_.push_back({kind, entry});
}

void AnimationState::drain() {
    // A callback that triggers a nested drain returns here, and the outer loop delivers the new
    // notices in order.
    if (draining_) return;
    draining_ = true;
    const std::weak_ptr<void> alive = lifeToken();
    // A listener that throws leaves the rest queued for the next drain.
    struct Reset {
        const std::weak_ptr<void>& alive;
        bool& flag;
        ~Reset() {
            // The flag is a member, so it must not be written once a callback has destroyed the
            // state.
            if (!alive.expired()) flag = false;
        }
    } reset{alive, draining_};
    while (!pending_.empty()) {
        // Taken off the queue before delivery, so a notice whose callback throws is not sent
        // again.
        AnimationNotice n = std::move(pending_.front());
        pending_.erase(pending_.begin());
        std::function<void(TrackEntry&)> own;
        switch (n.kind) {
            // The callback is copied, so it may replace or clear itself on the entry while it
            // runs.
            case AnimationNotice::Kind::Start: own = n.entry->onStart; break;
            case AnimationNotice::Kind::Complete: own = n.entry->onComplete; break;
            case AnimationNotice::Kind::End: own = n.entry->onEnd; break;
        }
        if (own) {
            own(*n.entry);
            if (alive.expired()) return;
        }
        // With a copy, listeners added during delivery wait for the next notice, while the removed
        // flag still skips those cancelled meanwhile.
        const auto listeners = listeners_;
        for (const auto& rec : listeners) {
            if (rec->removed) continue;
            rec->fn(n);
            if (alive.expired()) return;
        }
    }
}

}  // namespace vindel::platform::skeleton
