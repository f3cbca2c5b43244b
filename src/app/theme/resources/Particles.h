#pragma once
// The particle configuration, by file relative to the assets folder.

#include <string>

namespace vindel::theme::resources {

struct Particles final {
    Particles() = delete;
    static inline const std::string ParticleStarsConfig = "particles/stars.pex";  // over T::PARTICLE_STARS
};

}  // namespace vindel::theme::resources
