/*
 * Ages and moves live particles and creates new ones on a steady beat. start() arms emission; each
 * advance() first handles the particles already alive, then spawns those that fell due within the
 * step, and spawn() catches them up through the same integrate(). The beat is carried between
 * steps in nextDue_ and the time left in remaining_. All random settings come from one generator,
 * so the order of the draws is part of what a seed produces.
 */
#include "platform/particles/ParticleEmitter.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace vindel::platform::particles {

ParticleEmitter::ParticleEmitter(ParticleConfig config, std::uint64_t seed)
    : config_(config), random_(seed), emitterX_(config.sourceX), emitterY_(config.sourceY) {
    // advance() spawns only below maxParticles, so this room covers every push_back.
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
}

void ParticleEmitter::start() { start(config_.duration); }

void ParticleEmitter::start(double seconds) {
    if (!emitting_) nextDue_ = 0;  // restarting a running emitter keeps its rhythm
    // A rate of 0, from no life span or no particles, leaves the emitter off; advance() relies on
    // that when it divides by the rate.
    emitting_ = config_.emissionRate() > 0;
    // -1 marks an open end. A plain 0 would read as time used up and end emission in the next
    // advance().
    remaining_ = seconds > 0 ? seconds : -1;
}

void ParticleEmitter::stop() { emitting_ = false; }

void ParticleEmitter::clear() { particles_.clear(); }

void ParticleEmitter::setEmitterPosition(float x, float y) {
    emitterX_ = x;
    emitterY_ = y;
}

void ParticleEmitter::advance(double seconds) {
    assert(seconds >= 0);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifespan) {
            // The last particle fills the gap, so removal is cheap but order is not kept. The
            // index stays put because the moved particle has not been aged in this step yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        integrate(p, seconds);
        ++i;
    }
    if (!emitting_) return;

    double window = seconds;  // the part of this frame during which the emitter runs
    if (remaining_ >= 0) {
        window = std::min(window, remaining_);
        remaining_ -= window;
    }
    // With 40 particles and a life of 1 s the interval is 0.025 s. A first step of 0.06 s spawns
    // at 0, 0.025 and 0.05 with ages 0.06, 0.035 and 0.01; the offset ends at 0.075, so nextDue_
    // becomes 0.015.
    const double interval = 1.0 / config_.emissionRate();
    double offset = nextDue_;
    while (offset <= window) {
        // When the effect is full the particle is skipped but its slot still passes, so no backlog
        // bursts out later.
        if (particles_.size() < static_cast<std::size_t>(config_.maxParticles)) spawn(seconds - offset);
        offset += interval;
    }
    nextDue_ = offset - seconds;
    // The exact comparison works because the last window is remaining_ itself, and subtracting a
    // value from itself gives exactly 0.
    if (remaining_ == 0) emitting_ = false;
}

void ParticleEmitter::spawn(double age) {
    const auto& c = config_;
    auto r = [this] { return static_cast<float>(random_.signedUnit()); };
    // Counted before the life check, so a particle that is dropped just below counts too.
    ++emitted_;
    const double life = c.lifespan + c.lifespanVariance * r();
    // Drops particles that would have died within the frame, and keeps the divisions by life below
    // away from zero.
    if (life <= 0 || age >= life) return;

    Particle p;
    p.lifespan = life;
    // The centre is the emitter position without the scatter, so radial forces act from the
    // emitter and not from the particle's own birth point.
    p.startX = emitterX_;
    p.startY = emitterY_;
    p.x = emitterX_ + c.sourceVarianceX * r();
    p.y = emitterY_ + c.sourceVarianceY * r();
    const float angle = (c.angle + c.angleVariance * r()) * static_cast<float>(M_PI) / 180.0f;
    const float speed = c.speed + c.speedVariance * r();
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.radialAcceleration = c.radialAcceleration + c.radialAccelerationVariance * r();
    p.tangentialAcceleration = c.tangentialAcceleration + c.tangentialAccelerationVariance * r();

    const float startSize = std::max(0.1f, c.startSize + c.startSizeVariance * r());
    const float endSize = std::max(0.1f, c.endSize + c.endSizeVariance * r());
    p.size = startSize;
    p.sizeDelta = static_cast<float>((endSize - startSize) / life);

    const float rotStart = c.rotationStart + c.rotationStartVariance * r();
    const float rotEnd = c.rotationEnd + c.rotationEndVariance * r();
    p.rotation = rotStart;
    p.rotationDelta = static_cast<float>((rotEnd - rotStart) / life);

    auto channel = [&](float base, float var) { return std::clamp(base + var * r(), 0.0f, 1.0f); };
    // Braced initialisers run left to right, which fixes the order of the draws and so the colours
    // a seed gives.
    const ParticleColor s{channel(c.startColor.r, c.startColorVariance.r), channel(c.startColor.g, c.startColorVariance.g),
                          channel(c.startColor.b, c.startColorVariance.b), channel(c.startColor.a, c.startColorVariance.a)};
    const ParticleColor e{channel(c.endColor.r, c.endColorVariance.r), channel(c.endColor.g, c.endColorVariance.g),
                          channel(c.endColor.b, c.endColorVariance.b), channel(c.endColor.a, c.endColorVariance.a)};
    const auto inv = static_cast<float>(1.0 / life);
    p.color = s;
    // Change per second: alpha going from 1 to 0 over a life of 2 s gives -0.5.
    p.colorDelta = {(e.r - s.r) * inv, (e.g - s.g) * inv, (e.b - s.b) * inv, (e.a - s.a) * inv};

    p.age = age;
    // Covers the part of the frame already lived in one step, so particles born in the same frame
    // don't sit in a clump at the source.
    integrate(p, age);
    particles_.push_back(p);
}

void ParticleEmitter::integrate(Particle& p, double seconds) const {
    if (seconds <= 0) return;
    const auto dt = static_cast<float>(seconds);
    const float dx = p.x - p.startX, dy = p.y - p.startY;
    const float dist = std::sqrt(dx * dx + dy * dy);
    float rx = 0, ry = 0;
    // At the centre there is no direction to push in; both forces stay out until the particle is a
    // little away, which also avoids dividing by zero.
    if (dist > 0.01f) {
        rx = dx / dist;
        ry = dy / dist;
    }
    // The tangential direction is the radial one turned by 90 degrees, (-ry, rx). Right of the
    // centre, where rx is 1 and ry 0, a positive value pushes towards +y.
    const float ax = config_.gravityX + rx * p.radialAcceleration - ry * p.tangentialAcceleration;
    const float ay = config_.gravityY + ry * p.radialAcceleration + rx * p.tangentialAcceleration;
    p.vx += ax * dt;
    p.vy += ay * dt;
    // Uses the velocity just updated, so swapping these steps with the ones above would change
    // every path.
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
    // Colours may drift slightly outside 0 to 1 through rounding; ParticleSystem clamps them when
    // drawing.
    p.color.r += p.colorDelta.r * dt;
    p.color.g += p.colorDelta.g * dt;
    p.color.b += p.colorDelta.b * dt;
    p.color.a += p.colorDelta.a * dt;
}

}  // namespace vindel::platform::particles
