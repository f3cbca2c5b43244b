#pragma once
// A particle effect on the display tree: a ParticleEmitter drawn as one textured quad per particle.
//
// It simulates only while on a frame clock (juggler.add(system)); start()/stop() switch emission.
// Particles live in this object's local space, starting at the emitter position (the config's
// source position unless set). Not touchable by default. Additive configs draw with additive blend.

#include <cstdint>

#include "platform/display/Animatable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/particles/ParticleEmitter.h"

namespace vindel::platform::particles {

class ParticleSystem : public display::DisplayObject, public display::Animatable {
public:
    ParticleSystem(ParticleConfig config, display::TexturePtr texture, std::uint64_t seed = 1);

    ParticleEmitter& emitter() { return emitter_; }
    const display::TexturePtr& texture() const { return texture_; }

    void start() {
        emitter_.start();
        markChanged();
    }
    void start(double seconds) {
        emitter_.start(seconds);
        markChanged();
    }
    void stop() { emitter_.stop(); }
    void clear() {
        emitter_.clear();
        markChanged();
    }
    bool isEmitting() const { return emitter_.isEmitting(); }
    std::size_t particleCount() const { return emitter_.particles().size(); }

    // Particles move on while nobody sees them (hidden, fully transparent or off the stage), but
    // ask for no frame then: being shown again does.
    void advanceTime(double seconds) override {
        const bool idle = emitter_.isIdle();
        emitter_.advance(seconds);
        if ((!idle || !emitter_.isIdle()) && shown()) markChanged();
    }
    void render(display::Painter& painter, double parentAlpha) override;
    display::Rectangle localBounds() const override;

private:
    bool shown() const;

    ParticleEmitter emitter_;
    display::TexturePtr texture_;
};

}  // namespace vindel::platform::particles
