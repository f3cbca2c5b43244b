/*
 * Draws the emitter's live particles as rotated, tinted quads and measures the box around them.
 * render() and localBounds() both take the extents from halfSize(), so what is drawn and what is
 * measured agree. shown() tells advanceTime() whether a change is worth a new frame.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Painter.h"

namespace vindel::platform::particles {

namespace {

std::uint32_t rgb(const ParticleColor& c) {
    // Rounds to the nearest step: 0.5 becomes 128, so red 1, green 0.5, blue 0 packs to 0xFF8000.
    auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// Half extents of a particle: its size is the width; the height keeps the texture's aspect.
void halfSize(const display::Texture* texture, float size, double& hw, double& hh) {
    // A 64 by 32 texture at size 16 gives half extents 8 and 4. Without a usable texture the quad
    // is square.
    hw = size / 2.0;
    hh = texture && texture->width() > 0 ? hw * texture->height() / texture->width() : hw;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleConfig config, display::TexturePtr texture, std::uint64_t seed)
    : emitter_(config, seed), texture_(std::move(texture)) {
    setTouchable(false);
}

bool ParticleSystem::shown() const {
    // Starts at the object itself and climbs to the root, since one hidden or transparent ancestor
    // is enough to hide it.
    for (const DisplayObject* o = this; o; o = o->parent())
        if (!o->visible() || o->alpha() <= 0) return false;
    return stage() != nullptr;
}

void ParticleSystem::render(display::Painter& painter, double parentAlpha) {
    if (emitter_.particles().empty()) return;
    const double alphaHere = parentAlpha * alpha();
    painter.push();
    // Set once for the whole effect, between push() and the matching pop().
    if (emitter_.config().blend() == ParticleBlend::Additive) painter.setBlendMode(display::BlendMode::Add);
    for (const auto& p : emitter_.particles()) {
        double hw, hh;
        halfSize(texture_.get(), p.size, hw, hh);
        const double rad = p.rotation * M_PI / 180.0;
        const double cs = std::cos(rad), sn = std::sin(rad);
        const std::uint32_t color = rgb(p.color);
        // The particle's own alpha travels in the vertices; the alpha of the display tree is
        // passed separately to drawQuad.
        const double a = std::clamp(p.color.a, 0.0f, 1.0f);
        // Turns a corner about the particle's centre, then moves it there. At 90 degrees the local
        // point (8, 0) lands 8 below the centre.
        auto at = [&](double lx, double ly, double u, double v) {
            return display::MeshVertex{p.x + lx * cs - ly * sn, p.y + lx * sn + ly * cs, u, v, color, a};
        };
        // Row by row, not around the edge: top left, top right, bottom left, bottom right.
        const display::MeshVertex corners[4] = {at(-hw, -hh, 0, 0), at(hw, -hh, 1, 0), at(-hw, hh, 0, 1),
                                                at(hw, hh, 1, 1)};
        painter.drawQuad(texture_.get(), corners, alphaHere);
    }
    painter.pop();
}

display::Rectangle ParticleSystem::localBounds() const {
    const auto& ps = emitter_.particles();
    // Without this return the infinities below would end up in the rectangle.
    if (ps.empty()) return {emitter_.emitterX(), emitter_.emitterY(), 0, 0};
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& p : ps) {
        double hw, hh;
        halfSize(texture_.get(), p.size, hw, hh);
        const double r = std::hypot(hw, hh);  // covers any rotation
        minX = std::min(minX, p.x - r);
        minY = std::min(minY, p.y - r);
        maxX = std::max(maxX, p.x + r);
        maxY = std::max(maxY, p.y + r);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace vindel::platform::particles
