/*
 * Forward declares the particle types, enough for pointers and references to them.
 */
#pragma once

namespace vindel::platform::particles {

class Random;
struct ParticleConfig;
struct Particle;
class ParticleEmitter;
class ParticleSystem;

}  // namespace vindel::platform::particles
