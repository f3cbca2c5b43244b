#pragma once
// The render hook: what a display object's render() draws through.
//
// A painter keeps the current transform (local -> output pixels), blend mode and clip while the tree
// is walked, turns local geometry into output vertices and hands them to the renderer's batch.
// Custom display objects (skeletons, particles) override DisplayObject::render() and call
// drawQuad()/drawTriangles(); containers push each child's transform around the child's render().
// A painter given a FrameRecord fills it instead of drawing (the stage plays it back).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"
#include "platform/render/Vertex.h"

namespace vindel::platform::render {
class Renderer;
}

namespace vindel::platform::display {

// A vertex in an object's local space. u, v run 0..1 over the texture (the region, not the source).
struct MeshVertex {
    double x = 0, y = 0;
    double u = 0, v = 0;
    std::uint32_t color = 0xffffff;  // 0xRRGGBB multiplied with the texture
    double alpha = 1.0;              // multiplied with the painter's alpha argument
};

class FrameRecord;

class Painter {
public:
    explicit Painter(render::Renderer& renderer, Matrix root = {}, FrameRecord* record = nullptr);

    render::Renderer& renderer() { return renderer_; }

    // Current local -> output transform.
    const Matrix& matrix() const { return state_.matrix; }
    render::BlendMode blendMode() const { return state_.blend; }
    bool smoothing() const { return state_.smoothing; }

    // State stack: push saves matrix, blend, clip and smoothing; pop restores them.
    void push();
    void pop();
    void prependMatrix(const Matrix& local);  // matrix = matrix * local
    void setBlendMode(render::BlendMode mode) { state_.blend = mode; }
    void setSmoothing(bool on) { state_.smoothing = on; }
    // Narrows the clip to a local rectangle (its output-space bounds). Answers false when nothing
    // remains visible.
    bool clipTo(const Rectangle& local);

    // Four corners in order top-left, top-right, bottom-left, bottom-right.
    void drawQuad(const Texture* texture, const MeshVertex (&corners)[4], double alpha);
    // A local rectangle filled with the whole texture (or a solid colour when texture is null).
    void drawRect(const Texture* texture, const Rectangle& local, std::uint32_t color, double alpha);
    void drawTriangles(const Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices,
                       double alpha);

    void flush();

    // Whether objects set to be drawn as a picture may be (the stage allows it where that is
    // cheaper; off by default, so a painter draws everything live).
    bool picturesAllowed() const { return pictures_; }
    void allowPictures(bool on) { pictures_ = on; }

private:
    struct State {
        Matrix matrix;
        render::BlendMode blend = render::BlendMode::Normal;
        bool smoothing = true;
        std::optional<render::ClipRect> clip;
    };
    void emit(const Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices, double alpha,
              bool quad);
    void setRendererClip();

    render::Renderer& renderer_;
    FrameRecord* record_;
    State state_;
    std::vector<State> stack_;
    std::vector<render::Vertex> scratch_;
    bool pictures_ = false;
};

}  // namespace vindel::platform::display
