/*
 * Steps animation tracks through time and compares the start, complete and end notices they send
 * with expected lists. A listener in the fixture writes the notices to a log, and takeLog empties
 * it, so a check sees only what happened since the last one. Entries are set at once or queued on
 * a track, update moves time and sends notices, and apply writes the pose to a skeleton. In the
 * test data "short" lasts 0.5 s and "move" 1 s, from which the expected times follow. The later
 * tests change, destroy or interrupt the state from inside a notice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/SkeletonFixture.h"

using namespace vindel::platform::skeleton;
using vindel::testsupport::skeleton::kSkeletonJson;

namespace {

// Records notices as "start:move", "complete:move", "end:move".
class AnimationStateTest : public ::testing::Test {
protected:
    // The data is declared before the state and so is initialised first, which the state's
    // construction from it requires. The log's listener is the first one added, ahead of those the
    // tests add.
    AnimationStateTest()
        : data_(SkeletonJson::read(kSkeletonJson).data), state_(std::make_unique<AnimationState>(data_)) {
        sub_ = state_->addListener([this](const AnimationNotice& n) { log_.push_back(describe(n)); });
    }

    // Kinds other than Start and Complete are written as "end:".
    static std::string describe(const AnimationNotice& n) {
        const char* kind = n.kind == AnimationNotice::Kind::Start      ? "start:"
                           : n.kind == AnimationNotice::Kind::Complete ? "complete:"
                                                                       : "end:";
        return kind + n.entry->name();
    }
    std::vector<std::string> takeLog() { return std::exchange(log_, {}); }
    // Advances in 1/100 s frames (exact in binary? no, so compare with tolerance where it matters).
    void run(double seconds, double frame = 0.01) {
        // Adding 0.01 repeatedly may land just below the target; the margin of 1e-9 keeps that
        // from causing one frame too many.
        for (double t = 0; t < seconds - 1e-9; t += frame) state_->update(frame);
    }

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<AnimationState> state_;
    vindel::platform::events::Subscription sub_;
    std::vector<std::string> log_;
    using Log = std::vector<std::string>;
};

TEST_F(AnimationStateTest, OncePlaysToEndThenHoldsLastPose) {
    state_->setAnimation(0, "move", Loop::Once);
    // The start notice goes out during setAnimation, before any update.
    EXPECT_EQ(takeLog(), Log{"start:move"});
    state_->update(0.6);
    EXPECT_TRUE(takeLog().empty());
    state_->update(0.6);  // overshoots the 1 s end
    EXPECT_EQ(takeLog(), (Log{"complete:move", "end:move"}));
    state_->update(5);
    EXPECT_TRUE(takeLog().empty());

    Skeleton sk(data_);
    state_->apply(sk);
    EXPECT_FLOAT_EQ(sk.findBone("root")->x, 10);  // last pose, not wrapped
}

TEST_F(AnimationStateTest, LoopCompletesOncePerPassAndNeverEnds) {
    auto entry = state_->setAnimation(0, "short", Loop::Forever);  // 0.5 s
    takeLog();
    // 1.25 s covers the passes ending at 0.5 s and 1.0 s; the third is still running.
    run(1.25);
    EXPECT_EQ(takeLog(), (Log{"complete:short", "complete:short"}));
    state_->update(1.0);  // one long frame over two more passes
    // The long frame reaches 2.25 s and crosses 1.5 s and 2.0 s. Both passes are reported, not
    // merged into one, which makes four in all.
    EXPECT_EQ(takeLog(), (Log{"complete:short", "complete:short"}));
    EXPECT_EQ(entry->completedPasses, 4);
    EXPECT_FALSE(entry->ended);

    Skeleton sk(data_);
    state_->apply(sk);  // 2.25 s into a 0.5 s loop = 0.25 s: half of 45 degrees
    EXPECT_NEAR(sk.findBone("arm")->rotation, 22.5, 1e-3);
}

TEST_F(AnimationStateTest, QueuedEntryStartsWhenCurrentEndsAndTakesTheOvershoot) {
    state_->setAnimation(0, "short", Loop::Once);
    auto loop = state_->addAnimation(0, "move", Loop::Forever);
    takeLog();
    state_->update(0.4);
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(state_->current(0)->name(), "short");
    state_->update(0.3);  // 0.2 s past the end of "short"
    EXPECT_EQ(takeLog(), (Log{"complete:short", "end:short", "start:move"}));
    EXPECT_EQ(state_->current(0), loop);
    // The time reached is 0.4 + 0.3 = 0.7 s; what lies beyond 0.5 s is given to the next entry, so
    // no time is lost at the change.
    EXPECT_NEAR(loop->time, 0.2, 1e-9);
}

TEST_F(AnimationStateTest, QueueBehindLoopWaitsForThePassAndDelay) {
    state_->setAnimation(0, "short", Loop::Forever);
    state_->update(0.6);  // second pass running
    state_->addAnimation(0, "move", Loop::Once, 0.1);  // after the pass ending at 1.0 s, plus 0.1 s
    takeLog();
    state_->update(0.45);  // 1.05 s
    // The pass ended at 1.0 s, but the change is due at 1.1 s. Until then the loop plays on, so
    // only its completion is reported.
    EXPECT_EQ(takeLog(), Log{"complete:short"});
    state_->update(0.1);  // 1.15 s
    EXPECT_EQ(takeLog(), (Log{"end:short", "start:move"}));
}

TEST_F(AnimationStateTest, QueueBehindFinishedEntryStartsOnNextUpdate) {
    state_->setAnimation(0, "short", Loop::Once);
    state_->update(1);
    takeLog();
    state_->addAnimation(0, "move", Loop::Once);
    EXPECT_TRUE(takeLog().empty());
    // An update of zero length is enough to start the waiting entry; addAnimation alone sends no
    // notice.
    state_->update(0);
    EXPECT_EQ(takeLog(), Log{"start:move"});  // "short" already sent its end
}

TEST_F(AnimationStateTest, ReplacingOrClearingEndsTheCurrentOnceAndDropsTheQueue) {
    state_->setAnimation(0, "move", Loop::Once);
    state_->addAnimation(0, "short", Loop::Once);
    state_->setAnimation(0, "blink", Loop::Forever);
    // The queued "short" was dropped before it started, so it gets neither a start nor an end. The
    // old entry's end comes before the new one's start.
    EXPECT_EQ(takeLog(), (Log{"start:move", "end:move", "start:blink"}));
    state_->clearTracks();
    EXPECT_EQ(takeLog(), Log{"end:blink"});
    EXPECT_EQ(state_->current(0), nullptr);
    state_->update(5);
    // Clearing empty tracks is allowed and sends no second end.
    state_->clearTracks();
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(AnimationStateTest, TimeScaleSlowsEverything) {
    state_->setTimeScale(0.5);
    state_->setAnimation(0, "short", Loop::Once);
    takeLog();
    state_->update(0.9);  // 0.45 s of animation time
    EXPECT_TRUE(takeLog().empty());
    // The total is now 1.1 s, which at half speed is 0.55 s of animation and past the end at 0.5
    // s.
    state_->update(0.2);
    EXPECT_EQ(takeLog(), (Log{"complete:short", "end:short"}));
}

TEST_F(AnimationStateTest, EntryCallbacksRunBeforeStateListeners) {
    state_->setAnimation(0, "short", Loop::Once);
    auto next = state_->addAnimation(0, "move", Loop::Once);
    // The callbacks are attached while the entry is still queued, early enough to catch its start.
    next->onStart = [this](TrackEntry& e) { log_.push_back("entry-start:" + e.name()); };
    next->onEnd = [this](TrackEntry& e) { log_.push_back("entry-end:" + e.name()); };
    takeLog();
    // "short" and "move" take 1.5 s together, so a single update of 2 s runs through both and
    // sends their notices in order.
    state_->update(2);
    EXPECT_EQ(takeLog(), (Log{"complete:short", "end:short", "entry-start:move", "start:move", "complete:move",
                              "entry-end:move", "end:move"}));
}

TEST_F(AnimationStateTest, ListenerMaySetAnimationFromEndNotice) {
    auto restart = state_->addListener([this](const AnimationNotice& n) {
        // The new animation is set while the end of the old one is being reported. "end:short"
        // must still appear just once, and the new start must come after it.
        if (n.kind == AnimationNotice::Kind::End && n.entry->name() == "short") state_->setAnimation(0, "move", Loop::Once);
    });
    state_->setAnimation(0, "short", Loop::Once);
    state_->update(0.6);
    EXPECT_EQ(takeLog(), (Log{"start:short", "complete:short", "end:short", "start:move"}));
    EXPECT_EQ(state_->current(0)->name(), "move");
    state_->update(1);
    EXPECT_EQ(takeLog(), (Log{"complete:move", "end:move"}));
}

TEST_F(AnimationStateTest, ListenerMayDestroyTheState) {
    auto kill = state_->addListener([this](const AnimationNotice& n) {
        // The state is destroyed in the middle of its own update, which must not touch its members
        // afterwards. The log's listener was added first and has already written the completion.
        if (n.kind == AnimationNotice::Kind::Complete) state_.reset();
    });
    state_->setAnimation(0, "short", Loop::Once);
    takeLog();
    state_->update(1);  // complete -> destroyed; the end notice is dropped
    EXPECT_EQ(state_, nullptr);
    EXPECT_EQ(takeLog(), Log{"complete:short"});
}

TEST_F(AnimationStateTest, ThrowingListenerDoesNotStopLaterNotices) {
    bool thrown = false;
    auto bad = state_->addListener([&](const AnimationNotice& n) {
        // Throws only once, so that the notices sent afterwards can be delivered normally.
        if (!thrown && n.kind == AnimationNotice::Kind::Complete) {
            thrown = true;
            throw std::runtime_error("boom");
        }
    });
    state_->setAnimation(0, "short", Loop::Once);
    // The exception leaves update after the completion, with the end of "short" still waiting to
    // be sent.
    EXPECT_THROW(state_->update(1), std::runtime_error);
    takeLog();
    state_->setAnimation(0, "move", Loop::Once);  // the queued end of "short" goes out first
    EXPECT_EQ(takeLog(), (Log{"end:short", "start:move"}));
}

TEST_F(AnimationStateTest, RemovedListenerHearsNothing) {
    sub_.reset();
    state_->setAnimation(0, "move", Loop::Once);
    state_->update(2);
    EXPECT_TRUE(log_.empty());
}

TEST_F(AnimationStateTest, UnknownAnimationThrowsAndKeepsCurrent) {
    state_->setAnimation(0, "move", Loop::Forever);
    // An unknown name is refused before the track is changed, so the running entry goes on as if
    // the call had not been made.
    EXPECT_THROW(state_->setAnimation(0, "nope", Loop::Once), std::out_of_range);
    EXPECT_THROW(state_->addAnimation(0, "nope", Loop::Once), std::out_of_range);
    EXPECT_EQ(state_->current(0)->name(), "move");
}

}  // namespace
