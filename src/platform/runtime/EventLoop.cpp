/*
 * Runs I/O sources, deferred calls, timers and a frame callback in turns. Each runOnce() polls no
 * longer than the nearest due work allows, serves the sources, then runs deferred calls, due
 * timers and last the frame, if it is due and not held back for an answer. These callbacks go
 * through atBoundary(), so an exception from one is reported and the turn goes on. Callbacks may
 * change the loop's lists, so those are moved or copied before being walked. run(), runUntil() and
 * advance() repeat the turn, stepping the time themselves when the clock is manual.
 */
#include "platform/runtime/EventLoop.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <typeinfo>

#include "platform/runtime/StackTrace.h"

namespace vindel::platform::runtime {

namespace {

// The demangler's buffer comes from malloc, hence free(); a name it cannot read is returned as it
// stands.
std::string demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = (status == 0 && out) ? out : name;
    std::free(out);
    return result;
}
}  // namespace

EventLoop::EventLoop(Clock& clock) : clock_(clock), lastFrameMs_(clock.nowMs()) {}

EventLoop::~EventLoop() {
    // The pending callbacks go first, while the loop is whole: what they own (a socket among it)
    // may take itself off the loop as it goes.
    {
        auto timers = std::move(timers_);
        auto deferred = std::move(deferred_);
        auto frame = std::move(frame_);
        // A moved-from container may hold anything, so both are emptied before the callbacks'
        // destructors can reach them.
        timers_.clear();
        deferred_.clear();
    }
    // Those destructors may have queued new work; it is dropped here, unrun.
    timers_.clear();
    deferred_.clear();
}

TimerId EventLoop::setTimeout(std::int64_t delayMs, std::function<void()> fn) {
    auto id = nextTimer_++;
    timers_.emplace(id, Timer{clock_.nowMs() + std::max<std::int64_t>(0, delayMs), std::move(fn)});
    return id;
}

void EventLoop::clearTimeout(TimerId id) { timers_.erase(id); }

bool EventLoop::isPending(TimerId id) const { return timers_.count(id) != 0; }

void EventLoop::defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

void EventLoop::addSource(LoopSource* source) {
    // Adding a source twice has no effect. The loop keeps a bare pointer, so a source must be
    // removed before it is destroyed.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void EventLoop::removeSource(LoopSource* source) {
    // Blanked, not erased, so the list keeps its shape until serveSources() sweeps it; until then
    // walkers have to test for null.
    std::replace(sources_.begin(), sources_.end(), source, static_cast<LoopSource*>(nullptr));
}

void EventLoop::frameDueIn(std::int64_t ms) {
    const std::int64_t at = clock_.nowMs() + std::max<std::int64_t>(0, ms);
    // A request can only bring the frame forward: asking for 50 ms after 10 ms leaves it at 10.
    if (!earlyFrameMs_ || at < *earlyFrameMs_) earlyFrameMs_ = at;
}

std::int64_t EventLoop::nextFrameDueMs() const {
    const std::int64_t regular = lastFrameMs_ + frameIntervalMs_;
    return earlyFrameMs_ ? std::min(regular, *earlyFrameMs_) : regular;
}

void EventLoop::setFrameCallback(std::function<void(double)> fn) {
    frame_ = std::move(fn);
    // The interval starts afresh, so the first dt does not include the time before the callback
    // was set.
    lastFrameMs_ = clock_.nowMs();
}

void EventLoop::setUncaughtErrorHandler(std::function<void(const UncaughtError&)> handler) {
    uncaught_ = std::move(handler);
}

// Call only from within a catch block: the bare throw below raises the current exception again to
// learn its type, and with none active it would end the program.
UncaughtError EventLoop::describeCurrentException() {
    UncaughtError err;
    auto* type = abi::__cxa_current_exception_type();
    err.typeName = type ? demangle(type->name()) : "unknown";
    try {
        throw;
    } catch (const std::exception& e) {
        err.message = e.what();
        err.exception = &e;
        if (auto* traced = dynamic_cast<const TracedError*>(&e)) {
            err.errorId = traced->errorId();
            err.stackTrace = traced->stackTrace();
        }
    } catch (...) {
        err.message = "non-standard exception";
    }
    // The throwing frames are already unwound by now, so a trace taken here shows where the
    // exception was caught.
    if (err.stackTrace.empty()) err.stackTrace = captureStackTrace(2);
    return err;
}

void EventLoop::atBoundary(const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        // Still inside the catch: err.exception stays valid while the handler runs.
        UncaughtError err = describeCurrentException();
        if (!uncaught_) {
            std::fprintf(stderr, "Uncaught %s: %s\n%s", err.typeName.c_str(), err.message.c_str(), err.stackTrace.c_str());
            return;
        }
        try {
            uncaught_(err);
        } catch (...) {
            std::fprintf(stderr, "the uncaught-error handler threw while handling %s\n", err.typeName.c_str());
        }
    }
}

int EventLoop::waitBudgetMs(int maxWaitMs) const {
    // A manual clock does not move during a wait, and deferred calls are due at once, so neither
    // case may block.
    if (clock_.isManual() || maxWaitMs <= 0 || !deferred_.empty()) return 0;
    std::int64_t budget = maxWaitMs;
    auto now = clock_.nowMs();
    for (const auto& [id, t] : timers_) budget = std::min(budget, std::max<std::int64_t>(0, t.dueMs - now));
    if (frame_) {
        std::int64_t due = nextFrameDueMs();
        // A held frame cannot run yet, so a zero wait would spin. The wait reaches to the end of
        // the hold instead: for a frame due at 100 after one that ended at 104, that is 104 +
        // kFrameHoldMs.
        if (frameHeldForAnswer(now)) due = std::max(due, lastFrameEndMs_) + kFrameHoldMs;
        budget = std::min<std::int64_t>(budget, std::max<std::int64_t>(0, due - now));
    }
    return static_cast<int>(budget);
}

void EventLoop::runDeferred() {
    // Calls deferred by these go into the emptied list and wait for the next turn, so a call that
    // keeps deferring itself cannot trap this one.
    auto calls = std::move(deferred_);
    deferred_.clear();
    for (auto& fn : calls) atBoundary(fn);
}

void EventLoop::runDueTimers() {
    auto now = clock_.nowMs();
    // Collect first: a timer may add or cancel others. Due order: time, then creation.
    std::vector<std::pair<std::int64_t, TimerId>> due;
    for (const auto& [id, t] : timers_)
        if (t.dueMs <= now) due.emplace_back(t.dueMs, id);
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;  // cancelled by an earlier one
        // Taken out and erased before it runs, so inside its own callback the timer is no longer
        // pending and clearing its id does nothing.
        auto fn = std::move(it->second.fn);
        timers_.erase(it);
        atBoundary(fn);
    }
}

// Lets a due frame give way while a source awaits an answer, but only for kFrameHoldMs, so a slow
// answer delays frames without stopping them. Manual clocks never hold, which keeps stepped runs
// predictable.
bool EventLoop::frameHeldForAnswer(std::int64_t now) const {
    // The hold counts from the frame's due time, or from the end of the last frame when that ran
    // past it (a slow frame would otherwise leave no room at all).
    if (clock_.isManual() || now >= std::max(lastFrameMs_ + frameIntervalMs_, lastFrameEndMs_) + kFrameHoldMs)
        return false;
    return std::any_of(sources_.begin(), sources_.end(), [](const LoopSource* s) { return s && s->awaitsAnswer(); });
}

void EventLoop::maybeRunFrame() {
    if (!frame_) return;
    auto now = clock_.nowMs();
    if (now < nextFrameDueMs()) return;
    if (frameHeldForAnswer(now)) return;
    double dt = static_cast<double>(now - lastFrameMs_) / 1000.0;
    // Missed frames are not made up: after a gap of 40 ms one frame runs with dt = 0.04, and the
    // next interval counts from now.
    lastFrameMs_ = now;
    // Reset before the callback runs, so a frameDueIn() made during the frame counts for the next
    // one.
    earlyFrameMs_.reset();
    // A copy, because the callback may replace frame_ while it is running.
    auto fn = frame_;
    atBoundary([&] { fn(dt); });
    lastFrameEndMs_ = clock_.nowMs();
}

void EventLoop::serveSources(int timeout) {
    std::erase(sources_, nullptr);
    std::vector<pollfd> fds;
    std::vector<std::size_t> counts;
    auto sources = sources_;
    for (auto* s : sources) {
        auto before = fds.size();
        int t = -1;
        atBoundary([&] { s->prepare(fds, t); });
        // A source that leaves t at -1 has no wish of its own; otherwise the shortest time wins.
        if (t >= 0) timeout = std::min(timeout, t);
        counts.push_back(fds.size() - before);
    }
    if (!fds.empty()) {
        ::poll(fds.data(), fds.size(), std::max(0, timeout));
    } else if (timeout > 0) {
        ::poll(nullptr, 0, timeout);
    }
    std::size_t offset = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        auto* s = sources[i];
        std::span<const pollfd> mine(fds.data() + offset, counts[i]);
        // Moves on before the check for removal, so a removed source's descriptors are still
        // stepped over. Counts of 2, 0 and 1 give offsets 0, 2 and 2.
        offset += counts[i];
        if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) continue;  // removed meanwhile
        atBoundary([&] { s->dispatch(mine); });
    }
}

bool EventLoop::sourcesWantTurn() const {
    return std::any_of(sources_.begin(), sources_.end(), [](const LoopSource* s) { return s && s->wantsTurn(); });
}

void EventLoop::runOnce(int maxWaitMs) {
    // Sources come first, so what they defer, and timers they set with no delay, still run in this
    // turn.
    serveSources(waitBudgetMs(maxWaitMs));
    runDeferred();
    runDueTimers();
    // What the callbacks just set going (the next request of a chain, most often) is served before
    // the frame: a frame can take longer than the answer. Bounded, so a source that always has
    // work cannot hold the frames off.
    // Only the sources: deferred calls and timers keep their one run per turn.
    for (int round = 0; round < kMaxRoundsBeforeFrame && sourcesWantTurn(); ++round) serveSources(0);
    maybeRunFrame();
}

void EventLoop::run() {
    // Clears an earlier quit so the loop can be run again; a quit asked for before run() has no
    // effect.
    quit_ = false;
    while (!quit_) runOnce(frameIntervalMs_);
}

bool EventLoop::runUntil(const std::function<bool()>& pred, std::int64_t timeoutMs, std::int64_t stepMs) {
    // The cast relies on isManual() being true for ManualClock and its subclasses only.
    auto* manual = clock_.isManual() ? static_cast<ManualClock*>(&clock_) : nullptr;
    auto end = clock_.nowMs() + timeoutMs;
    while (!pred()) {
        // The condition gets one last look at the deadline, as the last turn may have met it.
        if (clock_.nowMs() >= end) return pred();
        if (manual) {
            manual->advance(stepMs);
            runOnce(0);
        } else {
            // A step of 1 ms or less suits manual time but would wake a real loop too often, so it
            // becomes 10, cut to the time left: with 3 ms to go the wait is 3.
            runOnce(static_cast<int>(std::min<std::int64_t>(stepMs <= 1 ? 10 : stepMs, end - clock_.nowMs())));
        }
    }
    return true;
}

void EventLoop::advance(std::int64_t ms, std::int64_t stepMs) {
    auto* manual = clock_.isManual() ? static_cast<ManualClock*>(&clock_) : nullptr;
    if (!manual) {
        auto end = clock_.nowMs() + ms;
        while (clock_.nowMs() < end) runOnce(static_cast<int>(std::min<std::int64_t>(stepMs, end - clock_.nowMs())));
        return;
    }
    // Work already due runs at the present time, before the clock moves.
    runOnce(0);
    // stepMs must be above 0 or done never reaches ms. With ms = 25 and stepMs = 10 the clock
    // moves by 10, 10 and 5, with a turn after each.
    for (std::int64_t done = 0; done < ms;) {
        auto step = std::min(stepMs, ms - done);
        manual->advance(step);
        done += step;
        runOnce(0);
    }
}

}  // namespace vindel::platform::runtime
