#pragma once
// Plays animations of one SkeletonData on numbered tracks (the app uses track 0).
//
// Each track has a current entry and a queue behind it. An entry plays once or loops. A queued
// entry starts `delay` seconds after the entry before it completes its pass (for a looping entry:
// the pass that is running when it is queued); the overshoot of a long frame carries into it.
//
// Notices, per entry and to every state listener:
//  - start: the entry became current;
//  - complete: the entry finished a pass (once per loop for a looping entry);
//  - end: the entry stopped being played: replaced, cleared, or (played once) finished with
//    nothing queued. A finished entry keeps holding its last pose until replaced.
// Entries dropped from a queue before they start send no notice.
//
// Notices are sent after the state is consistent, so a listener may set, queue or clear
// animations, or destroy the owner of this state; the remaining notices of a destroyed state are
// dropped. update() only advances time; apply() poses a skeleton.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"
#include "platform/skeleton/SkeletonData.h"

namespace vindel::platform::skeleton {

struct AnimationNotice;

struct TrackEntry {
    const Animation* animation = nullptr;
    int track = 0;
    bool loop = false;
    double delay = 0;    // seconds after the previous entry's pass (queued entries)
    double time = 0;     // seconds played, unwrapped
    int completedPasses = 0;
    bool ended = false;

    // Optional per-entry callbacks, run before the state's listeners.
    std::function<void(TrackEntry&)> onStart, onComplete, onEnd;

    const std::string& name() const { return animation->name; }
    // Where in the animation the entry is: wrapped for loops, clamped otherwise.
    double animationTime() const;

private:
    friend class AnimationState;
    bool started = false;
    double startAt = 0;  // in the previous entry's time: when this queued entry takes over
};

struct AnimationNotice {
    enum class Kind { Start, Complete, End };
    Kind kind;
    std::shared_ptr<TrackEntry> entry;
};

// Whether an entry plays once and ends or starts again at its end.
enum class Loop { Once, Forever };

class AnimationState : public events::Weakable {
public:
    using Listener = std::function<void(const AnimationNotice&)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState() override;
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces the track's entry and its queue. Throws std::out_of_range for an unknown name.
    std::shared_ptr<TrackEntry> setAnimation(int track, std::string_view name, Loop loop);
    // Queues behind the last entry of the track (plays at once when the track is empty).
    std::shared_ptr<TrackEntry> addAnimation(int track, std::string_view name, Loop loop, double delaySeconds = 0);
    void clearTrack(int track);
    void clearTracks();

    std::shared_ptr<TrackEntry> current(int track) const;

    void setTimeScale(double scale) { timeScale_ = scale; }  // default 1; multiplies update()'s time
    double timeScale() const { return timeScale_; }

    void update(double seconds);
    void apply(Skeleton& skeleton) const;

    [[nodiscard]] events::Subscription addListener(Listener listener);

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    struct ListenerRecord {
        Listener fn;
        bool removed = false;
    };

    std::shared_ptr<TrackEntry> makeEntry(int track, std::string_view name, bool loop);
    Track& track(int index);
    void endCurrent(Track& t);
    void start(Track& t, std::shared_ptr<TrackEntry> entry);
    void advance(Track& t, double seconds);
    void notify(AnimationNotice::Kind kind, const std::shared_ptr<TrackEntry>& entry);
    void drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    double timeScale_ = 1;
    std::vector<AnimationNotice> pending_;
    bool draining_ = false;
    std::vector<std::shared_ptr<ListenerRecord>> listeners_;
};

}  // namespace vindel::platform::skeleton
