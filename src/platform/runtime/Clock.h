#pragma once
// Time sources for the loop. nowMs() is monotonic milliseconds since the clock started;
// wallMs() is the wall clock in milliseconds since the Unix epoch.
// ManualClock is for tests: time only moves when advance() is called.

#include <cstdint>

namespace vindel::platform::runtime {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
    virtual std::int64_t wallMs() const = 0;
    virtual bool isManual() const { return false; }
};

class SystemClock final : public Clock {
public:
    SystemClock();
    std::int64_t nowMs() const override;
    std::int64_t wallMs() const override;

private:
    std::int64_t startNs_;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t wallStartMs = 1'700'000'000'000) : wallStartMs_(wallStartMs) {}
    std::int64_t nowMs() const override { return nowMs_; }
    std::int64_t wallMs() const override { return wallStartMs_ + nowMs_; }
    bool isManual() const override { return true; }
    void advance(std::int64_t ms) { nowMs_ += ms; }

private:
    std::int64_t nowMs_ = 0;
    std::int64_t wallStartMs_;
};

}  // namespace vindel::platform::runtime
