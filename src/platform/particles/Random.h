#pragma once
// A small seeded generator (xorshift64*) with the same sequence on every platform, so particle
// tests can count what a given seed emits. Not for anything that needs real randomness.

#include <cstdint>

namespace vindel::platform::particles {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double signedUnit() { return unit() * 2.0 - 1.0; }                                        // [-1, 1)

private:
    std::uint64_t state_;
};

}  // namespace vindel::platform::particles
