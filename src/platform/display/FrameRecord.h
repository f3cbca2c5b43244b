#pragma once
// What a frame draws, in order, so the next frame can tell where it differs.
//
// A painter given a record fills it instead of drawing; the stage then compares the draws with the
// last frame's (each a fingerprint of its texture, state and output vertices, and the pixels it can
// touch), and plays the record back into just the areas that changed: the old and the new bounds of
// every draw that moved, changed, came or went. Pixels outside those areas see the same draws in the
// same order, so they are already right. Works for every display object, custom ones included,
// without their help.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/TextureSource.h"
#include "platform/render/Vertex.h"

namespace vindel::platform::render {
class Renderer;
}

namespace vindel::platform::display {

// One draw's fingerprint and the output pixels it can touch.
struct DrawMark {
    std::uint64_t hash = 0;
    render::ClipRect bounds;
    friend bool operator==(const DrawMark& a, const DrawMark& b) { return a.hash == b.hash; }
};

class FrameRecord {
public:
    // output: the target's size; bounds are clipped to it.
    void clear(int outputWidth, int outputHeight);
    void add(std::shared_ptr<const render::TextureSource> source, bool smoothing, render::BlendMode blend,
             const std::optional<render::ClipRect>& clip, std::span<const render::Vertex> vertices,
             std::span<const int> indices, bool quad);

    // Draws everything in order (each draw under its own clip; the renderer's damage clip narrows it).
    // Given an area, only the draws that can touch it: the others would be clipped away whole.
    // Draws wholly hidden under a later opaque quad are left out, unless told not to (a reference).
    enum class Cull { Yes, No };
    void play(render::Renderer& renderer, const std::optional<render::ClipRect>& area = std::nullopt,
              Cull cull = Cull::Yes) const;

    const std::vector<DrawMark>& marks() const { return marks_; }
    std::size_t size() const { return draws_.size(); }

private:
    struct Draw {
        std::shared_ptr<const render::TextureSource> source;
        bool smoothing = true;
        render::BlendMode blend = render::BlendMode::Normal;
        std::optional<render::ClipRect> clip;
        bool quad = false;
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    std::vector<Draw> draws_;
    std::vector<DrawMark> marks_;
    std::vector<render::Vertex> vertices_;
    std::vector<int> indices_;
    int width_ = 0, height_ = 0;
};

// The areas to draw again when a frame's draws are `now` and the last frame's were `last`: few
// rectangles (neighbours merged), or nullopt when so much changed that a whole frame is cheaper.
std::optional<std::vector<render::ClipRect>> changedAreas(std::span<const DrawMark> last, std::span<const DrawMark> now,
                                                          int outputWidth, int outputHeight);

}  // namespace vindel::platform::display
