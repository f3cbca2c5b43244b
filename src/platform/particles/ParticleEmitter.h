#pragma once
// The simulation of one gravity-mode particle effect, independent of drawing.
//
// Emission: while emitting, particles are due at the start and then every 1 / emissionRate()
// seconds; a due particle is skipped when maxParticles are alive. Each particle is born with the
// part of the frame it was due for already lived, so the count over time does not depend on the
// frame length. stop() ends emission and lets live particles run out; clear() removes them.
// A particle's settings are drawn from the config's value +/- variance with the seeded Random.

#include <cstdint>
#include <vector>

#include "platform/particles/ParticleConfig.h"
#include "platform/particles/Random.h"

namespace vindel::platform::particles {

struct Particle {
    float x = 0, y = 0;            // position relative to the emitter's space
    float startX = 0, startY = 0;  // emitter position at birth (centre of radial acceleration)
    float vx = 0, vy = 0;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    float size = 0, sizeDelta = 0;          // pixels, per second
    float rotation = 0, rotationDelta = 0;  // degrees, per second
    ParticleColor color, colorDelta;
    double age = 0, lifespan = 0;  // seconds
};

class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleConfig config, std::uint64_t seed = 1);

    const ParticleConfig& config() const { return config_; }

    void start();                 // for the config's duration (<= 0: until stopped)
    void start(double seconds);   // for `seconds` (<= 0: until stopped)
    void stop();
    void clear();
    bool isEmitting() const { return emitting_; }
    bool isIdle() const { return !emitting_ && particles_.empty(); }

    // Where new particles start (the config's source position until set).
    void setEmitterPosition(float x, float y);
    float emitterX() const { return emitterX_; }
    float emitterY() const { return emitterY_; }

    void advance(double seconds);

    const std::vector<Particle>& particles() const { return particles_; }
    std::uint64_t emittedCount() const { return emitted_; }  // particles born since construction

private:
    void spawn(double age);
    void integrate(Particle& p, double seconds) const;

    ParticleConfig config_;
    Random random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    double remaining_ = 0;  // seconds of emission left; < 0 = until stopped
    double nextDue_ = 0;    // seconds from now to the next due particle
    float emitterX_, emitterY_;
    std::uint64_t emitted_ = 0;
};

}  // namespace vindel::platform::particles
