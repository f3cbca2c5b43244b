#pragma once
// A particle effect read from the .pex particle XML: a root element holding one element per
// setting, with the values in attributes, e.g.
//
//   <particleEmitterConfig>
//     <sourcePosition x="0" y="0"/>          <sourcePositionVariance x="10" y="4"/>
//     <speed value="60"/>  <speedVariance value="20"/>   <angle value="270"/>  <angleVariance value="30"/>
//     <gravity x="0" y="40"/>  <radialAcceleration value="0"/>  <tangentialAcceleration value="0"/>
//     <radialAccelVariance value="0"/>  <tangentialAccelVariance value="0"/>
//     <particleLifeSpan value="1.2"/>  <particleLifespanVariance value="0.3"/>
//     <startParticleSize value="16"/>  <startParticleSizeVariance value="4"/>
//     <finishParticleSize value="4"/>  <FinishParticleSizeVariance value="2"/>
//     <startColor red="1" green="1" blue="0.6" alpha="1"/>  <startColorVariance red="0" .../>
//     <finishColor red="1" green="1" blue="1" alpha="0"/>   <finishColorVariance .../>
//     <rotationStart value="0"/> <rotationStartVariance value="0"/> <rotationEnd value="0"/> <rotationEndVariance value="0"/>
//     <maxParticles value="40"/>  <duration value="-1"/>  <emitterType value="0"/>
//     <blendFuncSource value="770"/>  <blendFuncDestination value="1"/>
//   </particleEmitterConfig>
//
// Element names are matched without regard to case. Missing settings take 0 (colours: 0 too,
// so a file should give them). Only the gravity emitter (emitterType 0) is supported.
// Our reading of the values is for a y-down screen: angle 90 points down, gravity y > 0 pulls down.

#include <optional>
#include <string>
#include <string_view>

namespace vindel::platform::particles {

struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
};

enum class ParticleBlend { Normal, Additive };

struct ParticleConfig {
    float sourceX = 0, sourceY = 0, sourceVarianceX = 0, sourceVarianceY = 0;  // pixels
    float speed = 0, speedVariance = 0;                                        // pixels per second
    float angle = 0, angleVariance = 0;                                        // degrees
    float gravityX = 0, gravityY = 0;                                          // pixels per second^2
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    float lifespan = 0, lifespanVariance = 0;  // seconds
    float startSize = 0, startSizeVariance = 0, endSize = 0, endSizeVariance = 0;  // pixels
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;  // degrees
    ParticleColor startColor, startColorVariance, endColor, endColorVariance;
    int maxParticles = 0;
    double duration = -1;  // seconds of emission per start(); <= 0: until stopped
    int blendSource = 770, blendDestination = 771;  // GL blend factor numbers

    // Particles per second that keep maxParticles alive at the mean life span (0 when no life).
    double emissionRate() const { return lifespan > 0 ? maxParticles / static_cast<double>(lifespan) : 0; }
    // What the factors amount to: destination factor ONE adds light, anything else blends normally.
    ParticleBlend blend() const { return blendDestination == 1 ? ParticleBlend::Additive : ParticleBlend::Normal; }
};

struct ParticleConfigResult {
    std::optional<ParticleConfig> config;
    std::string error;

    explicit operator bool() const { return config.has_value(); }
};

ParticleConfigResult parseParticleConfig(std::string_view xml);

}  // namespace vindel::platform::particles
