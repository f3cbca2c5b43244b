/*
 * Drives the event loop from a clock that is moved by hand, so timers, deferred calls and frames
 * are checked without real waiting. The callbacks record into local variables, and time passes
 * through advance, or a single turn is taken with runOnce.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/runtime/EventLoop.h"

using namespace vindel::platform::runtime;

TEST(EventLoop, TimersRunInDueOrderAndCancelledOnesNever) {
    ManualClock clock;
    EventLoop loop(clock);
    std::vector<int> order;
    loop.setTimeout(30, [&] { order.push_back(30); });
    auto cancelled = loop.setTimeout(20, [&] { order.push_back(20); });
    // Registration order is 30, 20, 10 and the result is 10, 30, so both the sorting by due time
    // and a cancellation made from inside another timer are visible.
    loop.setTimeout(10, [&] { order.push_back(10); loop.clearTimeout(cancelled); });
    loop.advance(100);
    EXPECT_EQ(order, (std::vector<int>{10, 30}));
    EXPECT_EQ(loop.pendingTimerCount(), 0u);
}

TEST(EventLoop, ExceptionInTimerReachesHandlerAndLoopGoesOn) {
    ManualClock clock;
    EventLoop loop(clock);
    std::vector<UncaughtError> errors;
    loop.setUncaughtErrorHandler([&](const UncaughtError& e) { errors.push_back(e); });
    bool later = false;
    loop.setTimeout(5, [] { throw std::invalid_argument("bad thing"); });
    loop.setTimeout(10, [&] { later = true; });
    loop.advance(20);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].typeName, "std::invalid_argument");
    EXPECT_EQ(errors[0].message, "bad thing");
    EXPECT_NE(errors[0].stackTrace.find("\tat "), std::string::npos);
    EXPECT_TRUE(later);
}

TEST(EventLoop, DeferredCallRunsOnNextTurnNotInsideCaller) {
    ManualClock clock;
    EventLoop loop(clock);
    bool ran = false;
    loop.defer([&] { ran = true; });
    EXPECT_FALSE(ran);
    loop.runOnce();
    EXPECT_TRUE(ran);
}

TEST(EventLoop, FramesFollowTheClock) {
    ManualClock clock;
    EventLoop loop(clock);
    std::vector<double> frames;
    loop.setFrameCallback([&](double dt) { frames.push_back(dt); });
    // Steps of 1 ms put frames at 16, 32 and 48 ms; a fourth would need 64. The callback gets its
    // interval in seconds, hence 0.016.
    loop.advance(50, 1);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_DOUBLE_EQ(frames[0], 0.016);
}

// A frame that knows something falls due before its interval ends gets the next frame then; the
// interval counts again from that frame, and a later hint does not delay an earlier one.
TEST(EventLoop, AFrameDueEarlyRunsAtItsTime) {
    ManualClock clock;
    EventLoop loop(clock);
    std::vector<std::int64_t> at;
    loop.setFrameCallback([&](double) {
        at.push_back(clock.nowMs());
        if (at.size() == 1) {
            loop.frameDueIn(5);
            loop.frameDueIn(9);
        }
        if (at.size() == 2) loop.frameDueIn(40);  // past the interval: the interval holds
    });
    loop.advance(60, 1);
    // The first frame comes at 16, and its hint of 5 beats the later 9, giving 21. The hint of 40
    // loses to the 16 ms interval, giving 37, then 53; the next, at 69, lies past the end.
    EXPECT_EQ(at, (std::vector<std::int64_t>{16, 21, 37, 53}));
}
