/*
 * Checks the XML config parser and the emitter's arithmetic without a stage or renderer. Most
 * emitter tests take one config with no variance, so counts and positions can be worked out by
 * hand, and change the few fields they are about. Births follow elapsed time, not the number of
 * frames. To follow a single particle, a test calls start, advance(0) and stop in that order, then
 * lets time run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/particles/ParticleConfig.h"
#include "platform/particles/ParticleEmitter.h"

using namespace vindel::platform::particles;

namespace {

// 8 particles living 2 s: one due every 0.25 s (exact in binary, so frame sums hit the boundaries).
const char* kStars = R"(<?xml version="1.0"?>
<particleEmitterConfig>
  <texture name="stars.png"/>
  <sourcePosition x="5" y="7"/>
  <sourcePositionVariance x="0" y="0"/>
  <speed value="0"/> <speedVariance value="0"/>
  <angle value="90"/> <angleVariance value="0"/>
  <gravity x="0" y="10"/>
  <radialAcceleration value="0"/> <tangentialAcceleration value="0"/>
  <particleLifeSpan value="2"/> <particleLifespanVariance value="0"/>
  <startParticleSize value="20"/> <startParticleSizeVariance value="0"/>
  <finishParticleSize value="10"/> <FinishParticleSizeVariance value="0"/>
  <startColor red="1" green="0.5" blue="0.25" alpha="1"/>
  <startColorVariance red="0" green="0" blue="0" alpha="0"/>
  <finishColor red="1" green="0.5" blue="0.25" alpha="0"/>
  <finishColorVariance red="0" green="0" blue="0" alpha="0"/>
  <maxParticles value="8"/>
  <duration value="-1.00"/>
  <emitterType value="0"/>
  <blendFuncSource value="770"/> <blendFuncDestination value="1"/>
</particleEmitterConfig>)";

// Throws with the parser's own message, so a broken sample shows up as that error and not as a
// read of an empty config.
ParticleConfig stars() {
    auto r = parseParticleConfig(kStars);
    if (!r) throw std::runtime_error("the stars config does not parse: " + r.error);
    return *r.config;
}

void run(ParticleEmitter& e, double seconds, double frame) {
    // Rounded, not truncated: 1.125 / 0.0375 should be 30 frames, and a quotient a hair below 30
    // would otherwise lose one.
    const int frames = static_cast<int>(std::lround(seconds / frame));
    for (int i = 0; i < frames; ++i) e.advance(frame);
}

// The sample mixes spellings on purpose-built names such as particleLifeSpan beside
// particleLifespanVariance, and FinishParticleSizeVariance with a capital, so matching must ignore
// case.
TEST(ParticleConfig, ReadsSettingsWhateverTheirCase) {
    auto c = stars();
    EXPECT_EQ(c.sourceX, 5);
    EXPECT_EQ(c.sourceY, 7);
    EXPECT_EQ(c.gravityY, 10);
    EXPECT_EQ(c.angle, 90);
    EXPECT_EQ(c.lifespan, 2);
    EXPECT_EQ(c.endSize, 10);
    EXPECT_EQ(c.startColor.g, 0.5f);
    EXPECT_EQ(c.endColor.a, 0);
    EXPECT_EQ(c.maxParticles, 8);
    // A negative duration means no end: with this config, emission still replaces dead particles
    // at 3 s.
    EXPECT_LT(c.duration, 0);
    EXPECT_EQ(c.blend(), ParticleBlend::Additive);
    // The rate is maxParticles / lifespan, here 8 / 2 = 4 a second.
    EXPECT_DOUBLE_EQ(c.emissionRate(), 4);
}

// The mentions field is a fragment the error text must contain, so a config refused for an
// unrelated reason still fails the test.
struct BadPex {
    const char* name;
    const char* xml;
    const char* mentions;
};

const BadPex kBadPex[] = {
    {"NotXml", "<particleEmitterConfig><speed value='1'>", "not valid XML"},
    {"Empty", "", "XML"},
    {"NotANumber", "<p><speed value='fast'/></p>", "speed.value"},
    {"TrailingJunk", "<p><gravity x='1' y='2px'/></p>", "gravity.y"},
    {"RadialEmitter", "<p><emitterType value='1'/></p>", "gravity emitter"},
    {"NegativeMax", "<p><maxParticles value='-3'/></p>", "maxParticles"},
};

class ParticleConfigErrors : public ::testing::TestWithParam<BadPex> {};

TEST_P(ParticleConfigErrors, FailWithReason) {
    auto r = parseParticleConfig(GetParam().xml);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find(GetParam().mentions), std::string::npos) << r.error;
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bad, ParticleConfigErrors, ::testing::ValuesIn(kBadPex),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Emission ------------------------------------------------------------------------------

struct CountCase {
    const char* name;
    double frame;    // seconds per advance
    double seconds;  // total time
    std::size_t alive;
};

const CountCase kCounts[] = {
    {"FirstAtStart", 1.0 / 64, 0, 1},
    {"SmallFrames", 1.0 / 64, 1.125, 5},       // due at 0, .25, .5, .75, 1
    {"OddFrames", 0.0375, 1.125, 5},
    {"OneLongFrame", 1.125, 1.125, 5},
    {"OnTheBoundary", 1.0 / 64, 1.0, 5},
    {"CappedAtMax", 1.0 / 64, 1.9375, 8},
    {"OldestDieAndAreReplaced", 1.0 / 64, 3.0, 8},
};

class ParticleEmission : public ::testing::TestWithParam<CountCase> {};

TEST_P(ParticleEmission, AliveCountOverTime) {
    const auto& c = GetParam();
    ParticleEmitter e(stars(), 42);
    e.start();
    // A step of no length still brings out the particle due at time 0, which is all the
    // FirstAtStart row expects.
    e.advance(0);
    if (c.seconds > 0) run(e, c.seconds, c.frame);
    EXPECT_EQ(e.particles().size(), c.alive);
}

INSTANTIATE_TEST_SUITE_P(Counts, ParticleEmission, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleEmitter, StopLetsLiveParticlesDie) {
    ParticleEmitter e(stars(), 1);
    e.start();
    run(e, 1.0, 1.0 / 64);
    const auto alive = e.particles().size();
    ASSERT_GT(alive, 0u);
    e.stop();
    run(e, 0.5, 1.0 / 64);
    EXPECT_EQ(e.particles().size(), alive);  // nothing new, nothing old enough to die yet
    // This brings the clock to 3 s, when a particle born right at 1 s is exactly 2 s old. Reaching
    // the lifespan has to be enough to die.
    run(e, 1.5, 1.0 / 64);
    EXPECT_TRUE(e.particles().empty());
    EXPECT_TRUE(e.isIdle());
}

TEST(ParticleEmitter, DurationEndsEmissionByItself) {
    auto c = stars();
    // The end is inclusive: the birth due exactly at 0.5 s still happens.
    c.duration = 0.5;
    ParticleEmitter e(c, 1);
    e.start();
    run(e, 1.0, 1.0 / 64);
    EXPECT_FALSE(e.isEmitting());
    EXPECT_EQ(e.emittedCount(), 3u);  // at 0, 0.25 and 0.5
}

TEST(ParticleEmitter, ClearRemovesLiveParticles) {
    ParticleEmitter e(stars(), 1);
    e.start();
    run(e, 1.0, 0.25);
    e.stop();
    // Stopping alone leaves the particles of the last second alive, and an emitter with live
    // particles is not idle.
    e.clear();
    EXPECT_TRUE(e.isIdle());
}

TEST(ParticleEmitter, ParticleFallsShrinksAndFades) {
    ParticleEmitter e(stars(), 1);
    e.start();
    e.advance(0);
    e.stop();
    // Small frames keep the fall close to the exact 5 units. Summing speed frame by frame is off
    // by about 0.5 * 10 / 256 = 0.02, inside the 0.05 allowed below; frames of 1/64 would be off
    // by about 0.08.
    run(e, 1.0, 1.0 / 256);
    ASSERT_EQ(e.particles().size(), 1u);
    const Particle& p = e.particles()[0];
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.y, 7 + 0.5 * 10 * 1.0, 0.05);  // gravity pulls down (y grows)
    EXPECT_NEAR(p.size, 15, 1e-3);                // halfway from 20 to 10
    EXPECT_NEAR(p.color.a, 0.5, 1e-3);
    EXPECT_NEAR(p.color.g, 0.5, 1e-4);
}

TEST(ParticleEmitter, AngleAndSpeedSetTheDirection) {
    auto c = stars();
    c.gravityY = 0;
    c.speed = 100;
    c.angle = 90;  // down the screen
    ParticleEmitter down(c, 1);
    down.start();
    down.advance(0);
    down.stop();
    // With no acceleration one long step is exact: 7 + 100 * 0.5 = 57.
    down.advance(0.5);
    EXPECT_NEAR(down.particles()[0].x, 5, 1e-3);
    EXPECT_NEAR(down.particles()[0].y, 57, 1e-3);
}

TEST(ParticleEmitter, SameSeedSameParticles) {
    auto c = stars();
    // Variance is what brings the seed into play; with none, every seed would give the same
    // particles.
    c.sourceVarianceX = 30;
    c.speedVariance = 20;
    c.angleVariance = 180;
    c.speed = 40;
    c.lifespanVariance = 0.5;
    ParticleEmitter a(c, 7), b(c, 7), other(c, 8);
    for (auto* e : {&a, &b, &other}) {
        e->start();
        run(*e, 1.5, 1.0 / 60);
    }
    ASSERT_EQ(a.particles().size(), b.particles().size());
    for (std::size_t i = 0; i < a.particles().size(); ++i) {
        // Exact equality is intended: the same seed and the same frames must repeat the same
        // arithmetic.
        EXPECT_EQ(a.particles()[i].x, b.particles()[i].x);
        EXPECT_EQ(a.particles()[i].vy, b.particles()[i].vy);
    }
    EXPECT_NE(a.particles()[0].x, other.particles()[0].x);
}

TEST(ParticleEmitter, RadialAccelerationPushesAwayFromBirthPoint) {
    auto c = stars();
    c.gravityY = 0;
    // At its birth point a particle has no outward direction, so a little speed is needed to give
    // the radial push one.
    c.speed = 10;
    c.angle = 0;  // to the right
    c.radialAcceleration = 100;
    ParticleEmitter e(c, 1);
    e.start();
    e.advance(0);
    e.stop();
    run(e, 0.5, 1.0 / 256);
    const Particle& p = e.particles()[0];
    // Ideal travel is 5 from speed plus 12.5 from acceleration. The factor 0.9 lowers the bound to
    // 16.25 past the start, leaving room for the error of frame steps.
    EXPECT_GT(p.x, 5 + 10 * 0.5 + 0.5 * 100 * 0.25 * 0.9);  // about 17.5 past the start
    EXPECT_NEAR(p.y, 7, 1e-3);
}

}  // namespace
