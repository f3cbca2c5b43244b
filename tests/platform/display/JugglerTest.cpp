/*
 * Drives a Juggler by hand with chosen time steps and checks what its tweens, delayed calls and
 * animated objects have done by then. Nothing moves between calls of advanceTime(), so every
 * expected value follows from the sum of the steps. The cases centre on the edges: a step that
 * overshoots the end, a callback that adds or cancels work while the juggler is running, and a
 * target destroyed before its time. The last test goes through a Stage, which hands its own clock
 * to its juggler unless it is suspended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

using namespace vindel::platform::display;

namespace {

// t is the elapsed share of the duration and expected the share of the way covered by then. Ease
// out follows 1 - (1 - t)^3, so at t = 0.5 it has covered 1 - 0.125 = 0.875.
struct CurveCase {
    const char* name;
    Transition transition;
    double t, expected;
};
const CurveCase kCurves[] = {
    {"LinearStart", Transition::Linear, 0.0, 0.0},
    {"LinearQuarter", Transition::Linear, 0.25, 0.25},
    {"EaseOutHalf", Transition::EaseOut, 0.5, 0.875},
    {"EaseOutQuarter", Transition::EaseOut, 0.25, 1 - 0.75 * 0.75 * 0.75},
    {"EaseOutEnd", Transition::EaseOut, 1.0, 1.0},
};

class TweenCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(TweenCurves, PropertyFollowsTheCurve) {
    const auto& c = GetParam();
    Juggler juggler;
    Quad q(1, 1);
    q.setX(100);
    juggler.tween(q, 2.0, c.transition).animate("x", 300);
    // For EaseOutHalf this is 1 s of 2, and x must be 100 + 200 * 0.875 = 275. Starting at 100
    // instead of 0 shows that the tween runs from the value held, not from zero.
    juggler.advanceTime(2.0 * c.t);
    EXPECT_NEAR(q.x(), 100 + 200 * c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Curves, TweenCurves, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tween, ByNameResolvesTheTransitionNames) {
    EXPECT_EQ(Transitions::byName("linear"), Transition::Linear);
    EXPECT_EQ(Transitions::byName("easeOut"), Transition::EaseOut);
    EXPECT_EQ(Transitions::byName("bounce"), std::nullopt);
}

TEST(Tween, CompletesExactlyOnceWhenOneLongFrameOvershoots) {
    Juggler juggler;
    Quad q(1, 1);
    int completions = 0;
    // Delay and duration add up to 1.5 s. The step of 10 s ends the tween far past that, and the
    // further step shows that the completion does not come again.
    juggler.tween(q, 1.0).setDelay(0.5).fadeTo(0.0).onComplete([&] { ++completions; });
    juggler.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(q.alpha(), 1.0);  // still in the delay
    juggler.advanceTime(10.0);
    EXPECT_DOUBLE_EQ(q.alpha(), 0.0);
    juggler.advanceTime(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST(Tween, CompletionThatStartsANewTweenOnTheSameTarget) {
    Juggler juggler;
    Quad q(1, 1);
    int second = 0;
    // The callback adds to the juggler from inside advanceTime(), so the list of running objects
    // grows while it is being worked through.
    juggler.tween(q, 1.0).animate("x", 10).onComplete([&] {
        juggler.tween(q, 1.0).animate("x", 0).onComplete([&] { ++second; });
    });
    juggler.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(q.x(), 10);
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(q.x(), 5);  // the new tween started from the end value
    juggler.advanceTime(0.5);
    EXPECT_EQ(second, 1);
}

TEST(Tween, DeadTargetEndsQuietlyAndRemoveTweensStopsATarget) {
    Juggler juggler;
    int completions = 0;
    auto q = std::make_unique<Quad>(1, 1);
    juggler.tween(*q, 1.0).animate("x", 10).onComplete([&] { ++completions; });
    // The target goes while its tween is still queued. The next step must drop the tween without
    // writing to the quad or reporting a completion.
    q.reset();
    juggler.advanceTime(2.0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(juggler.size(), 0u);

    Quad kept(1, 1);
    juggler.tween(kept, 1.0).animate("y", 10).onComplete([&] { ++completions; });
    // Tied to kept by the last argument, so removeTweens(&kept) takes this call away along with
    // the tween.
    juggler.delayCall([&] { ++completions; }, 0.5, &kept);
    EXPECT_TRUE(juggler.containsTweens(&kept));
    juggler.removeTweens(&kept);
    juggler.advanceTime(2.0);
    EXPECT_EQ(completions, 0);
    EXPECT_DOUBLE_EQ(kept.y(), 0);
}

struct DelayCase {
    const char* name;
    int repeatCount;
    double frames[4];
    int expectedCalls;
};
// The period is 1 s and a count of 0 repeats without end. In the first row 0.5 + 0.49 falls just
// short and 0.02 more makes the call. In the last, the 3.5 s frame makes three calls and leaves
// half a period over, which the next 0.5 s completes: 1 + 3 + 1 = 5.
const DelayCase kDelays[] = {
    {"OnceAfterDelay", 1, {0.5, 0.49, 0.02, 5}, 1},
    {"RepeatedThreeTimes", 3, {1, 1, 1, 1}, 3},
    {"ForeverOnePerPeriodEvenInALongFrame", 0, {1, 3.5, 0.5, 0}, 5},
};

class DelayedCalls : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayedCalls, CallCount) {
    const auto& c = GetParam();
    Juggler juggler;
    int calls = 0;
    juggler.repeatCall([&] { ++calls; }, 1.0, c.repeatCount);
    for (double f : c.frames) juggler.advanceTime(f);
    EXPECT_EQ(calls, c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Delays, DelayedCalls, ::testing::ValuesIn(kDelays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DelayedCall, CancelledReAddedAndDeadTarget) {
    Juggler juggler;
    int calls = 0;
    // Holding the pointer keeps the call alive after cancel() has taken it out of the juggler, so
    // it can be added again. It keeps its 0.6 s, and the 5 s spent outside do not count.
    auto call = juggler.delayCall([&] { ++calls; }, 1.0);
    juggler.advanceTime(0.6);
    call->cancel();
    EXPECT_FALSE(juggler.contains(call.get()));
    juggler.advanceTime(5);
    EXPECT_EQ(calls, 0);
    juggler.add(call);  // continues where it stood
    juggler.advanceTime(0.5);
    EXPECT_EQ(calls, 1);

    auto target = std::make_unique<Quad>(1, 1);
    juggler.delayCall([&] { ++calls; }, 1.0, target.get());
    target.reset();
    juggler.advanceTime(2);
    EXPECT_EQ(calls, 1);

    // A call that cancels itself while running is not called again.
    std::shared_ptr<DelayedCall> self;
    // self is captured by reference because it is assigned only when repeatCall() returns, before
    // any step can run the call. The 5 s frame spans five periods, yet calls goes up by just one.
    self = juggler.repeatCall([&] { ++calls; self->cancel(); }, 1.0);
    juggler.advanceTime(5);
    EXPECT_EQ(calls, 2);
}

// The loop runs a frame when the nearest one-shot call falls due; repeating and cancelled calls
// do not move frames.
TEST(Juggler, SecondsToNextCallIsTheNearestOneShotCall) {
    Juggler juggler;
    EXPECT_FALSE(juggler.secondsToNextCall());
    juggler.repeatCall([] {}, 0.05);
    EXPECT_FALSE(juggler.secondsToNextCall());
    auto far = juggler.delayCall([] {}, 0.5);
    juggler.advanceTime(0.1);
    EXPECT_NEAR(*juggler.secondsToNextCall(), 0.4, 1e-9);
    auto near = juggler.delayCall([] {}, 0.25);
    EXPECT_NEAR(*juggler.secondsToNextCall(), 0.25, 1e-9);
    near->cancel();
    EXPECT_NEAR(*juggler.secondsToNextCall(), 0.4, 1e-9);
    juggler.advanceTime(0.4);
    EXPECT_FALSE(juggler.secondsToNextCall());  // called, and gone
}

TEST(Juggler, AnimatedObjectsHeldWeaklyAndClockStandsStillInBackground) {
    // Both a display object and an animated one, so the stage can own it while the juggler only
    // refers to it. total adds up the time it was given.
    struct Spinner : Quad, Animatable {
        Spinner() : Quad(1, 1) {}
        void advanceTime(double s) override { total += s; }
        double total = 0;
    };
    Stage stage(10, 10);
    auto& spinner = stage.addChild(std::make_unique<Spinner>());
    stage.juggler().add(spinner);
    stage.advanceTime(0.5);
    stage.setSuspended(true);
    stage.advanceTime(10);
    stage.setSuspended(false);
    stage.advanceTime(0.25);
    // 0.5 + 0.25: the 10 s passed while suspended are lost, not caught up afterwards. This is read
    // before removeChild() destroys the spinner and leaves the reference dangling.
    EXPECT_DOUBLE_EQ(spinner.total, 0.75);
    stage.removeChild(spinner, Dispose::Yes);
    stage.advanceTime(1);  // a destroyed object drops out
    EXPECT_EQ(stage.juggler().size(), 0u);
}

}  // namespace
