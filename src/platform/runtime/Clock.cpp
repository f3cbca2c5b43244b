/*
 * Reads the standard steady clock, counted from construction, and the system clock, which can jump
 * when the machine's time is set.
 */
#include "platform/runtime/Clock.h"

#include <chrono>

namespace vindel::platform::runtime {

namespace {
std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SystemClock::SystemClock() : startNs_(steadyNs()) {}

// Subtracting before dividing rounds only once: 1,999,999 ns reads as 1 ms.
std::int64_t SystemClock::nowMs() const { return (steadyNs() - startNs_) / 1'000'000; }

std::int64_t SystemClock::wallMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace vindel::platform::runtime
