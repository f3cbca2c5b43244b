#pragma once
// The app's one thread of control.
//
// One turn: poll the registered sources (sockets, HTTP transfers, window events) for at most the
// time until the next timer or frame, dispatch them, run deferred calls, run the runtime timers that
// are due; serve the sources again while one of them has work to do at once; then the frame
// callback when a frame is due. A due frame waits a few ms more while a source awaits an answer
// that is about to come (a request just sent to a near server). Nothing here is thread-safe: everything,
// including every callback, runs on the thread that calls run()/runOnce().
//
// Runtime timers are one-shot and cancellable; they run on the loop's clock and keep running while
// the app is in the background (unlike the display engine's frame clock, which stops).
//
// Every callback the loop runs goes through the dispatch boundary: an exception that escapes it is
// caught, described (type name, message, stack trace) and handed to the uncaught-error handler; the
// loop goes on. Without a handler the description goes to stderr.

#include <cstdint>
#include <functional>
#include <optional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/runtime/LoopSource.h"

namespace vindel::platform::runtime {

struct UncaughtError {
    std::string typeName;    // demangled C++ type of the thrown object
    std::string message;     // what() or a fixed text for non-standard objects
    std::string stackTrace;  // "\tat ..." lines, best effort
    int errorId = 0;         // the error's own number where it has one
    const std::exception* exception = nullptr;  // valid only during the handler call
};

using TimerId = std::uint64_t;

class EventLoop {
public:
    explicit EventLoop(Clock& clock);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    Clock& clock() const { return clock_; }
    std::int64_t nowMs() const { return clock_.nowMs(); }

    // ---- Runtime timers ----------------------------------------------------------------------
    TimerId setTimeout(std::int64_t delayMs, std::function<void()> fn);  // one-shot
    void clearTimeout(TimerId id);                                        // no-op when unknown or done
    bool isPending(TimerId id) const;
    std::size_t pendingTimerCount() const { return timers_.size(); }

    // Runs fn at the start of the next turn's callbacks (never inside the call that asked).
    void defer(std::function<void()> fn);

    // ---- Sources and frames ------------------------------------------------------------------
    void addSource(LoopSource* source);
    void removeSource(LoopSource* source);

    // Called once per frame with the elapsed seconds since the previous frame.
    void setFrameCallback(std::function<void(double)> fn);
    void setFrameIntervalMs(int ms) { frameIntervalMs_ = ms; }  // default 16 (about 60 fps)
    int frameIntervalMs() const { return frameIntervalMs_; }
    // Something the frame handles falls due in `ms` (a delayed call): the next frame runs then if
    // that is before its interval ends. Asked again by each frame; a frame run forgets it.
    void frameDueIn(std::int64_t ms);

    // ---- Errors ------------------------------------------------------------------------------
    void setUncaughtErrorHandler(std::function<void(const UncaughtError&)> handler);
    // Runs fn inside the dispatch boundary (what the loop does for every callback).
    void atBoundary(const std::function<void()>& fn);
    // Describes the exception being handled (call from a catch block).
    static UncaughtError describeCurrentException();

    // ---- Running -----------------------------------------------------------------------------
    // One turn; waits at most maxWaitMs for sources (0 = do not wait; the manual clock never waits).
    void runOnce(int maxWaitMs = 0);
    void run();   // until quit()
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // For tests: turns the loop until pred() holds or timeoutMs of the loop's clock pass
    // (with a manual clock, the clock is advanced by stepMs per turn). Answers pred().
    bool runUntil(const std::function<bool()>& pred, std::int64_t timeoutMs, std::int64_t stepMs = 1);
    // For tests with a manual clock: advances time in steps, running due timers and frames.
    void advance(std::int64_t ms, std::int64_t stepMs = 1);

private:
    struct Timer {
        std::int64_t dueMs;
        std::function<void()> fn;
    };
    void runDueTimers();
    void runDeferred();
    void maybeRunFrame();
    int waitBudgetMs(int maxWaitMs) const;
    void serveSources(int timeoutMs);
    bool sourcesWantTurn() const;
    bool frameHeldForAnswer(std::int64_t now) const;
    std::int64_t nextFrameDueMs() const;
    static constexpr int kMaxRoundsBeforeFrame = 16;
    // The most a due frame is held back for an answer about to come (real clocks only).
    static constexpr std::int64_t kFrameHoldMs = 12;

    Clock& clock_;
    std::map<TimerId, Timer> timers_;
    TimerId nextTimer_ = 1;
    std::vector<std::function<void()>> deferred_;
    std::vector<LoopSource*> sources_;
    std::function<void(double)> frame_;
    int frameIntervalMs_ = 16;
    std::optional<std::int64_t> earlyFrameMs_;  // absolute, on the loop's clock
    std::int64_t lastFrameMs_ = 0;     // when the last frame started
    std::int64_t lastFrameEndMs_ = 0;  // and when it ended
    std::function<void(const UncaughtError&)> uncaught_;
    bool quit_ = false;
};

}  // namespace vindel::platform::runtime
