/*
 * Turns local geometry into output vertices and sends them either to the renderer or to a frame
 * record. The draw calls all end in emit(), which applies the matrix, colours and texture
 * coordinates and picks the destination. With a record, the clip travels with each recorded item
 * and the renderer's own clip and batch are left alone; without one, each clip change is passed to
 * the renderer at once.
 */
#include "platform/display/Painter.h"

#include <cassert>
#include <cmath>

#include "platform/display/FrameRecord.h"
#include "platform/render/Renderer.h"

namespace vindel::platform::display {

namespace {
// Two triangles over corners ordered top-left, top-right, bottom-left, bottom-right; they share
// the diagonal between corners 1 and 2.
constexpr int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

// Clamps, then rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128.
std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }
}  // namespace

Painter::Painter(render::Renderer& renderer, Matrix root, FrameRecord* record) : renderer_(renderer), record_(record) {
    state_.matrix = root;
    // Starting from the renderer's present clip makes clipTo() narrow it instead of replacing it,
    // and lets the last pop() put it back.
    if (!record_) state_.clip = renderer.clip();
}

void Painter::setRendererClip() {
    if (!record_) renderer_.setClip(state_.clip);
}

void Painter::push() { stack_.push_back(state_); }

void Painter::pop() {
    assert(!stack_.empty());
    // Compared before state_ is overwritten, so the renderer hears about the clip only when it
    // really differs. Each pop() needs a matching push().
    bool clipChanged = !(stack_.back().clip == state_.clip);
    state_ = stack_.back();
    stack_.pop_back();
    if (clipChanged) setRendererClip();
}

void Painter::prependMatrix(const Matrix& local) { state_.matrix = state_.matrix * local; }

bool Painter::clipTo(const Rectangle& local) {
    Rectangle r = state_.matrix.transformRect(local);
    // Edges are rounded, not the width, so rectangles that share an edge still meet after
    // rounding: 10.4 to 20.6 becomes 10 to 21. With a present clip of 0 to 15 that leaves 10 to
    // 15, a width of 5.
    int x0 = static_cast<int>(std::floor(r.x + 0.5)), y0 = static_cast<int>(std::floor(r.y + 0.5));
    int x1 = static_cast<int>(std::floor(r.right() + 0.5)), y1 = static_cast<int>(std::floor(r.bottom() + 0.5));
    if (state_.clip) {
        x0 = std::max(x0, state_.clip->x);
        y0 = std::max(y0, state_.clip->y);
        x1 = std::min(x1, state_.clip->x + state_.clip->width);
        y1 = std::min(y1, state_.clip->y + state_.clip->height);
    }
    // Disjoint rectangles would give a negative size; it is held at 0, and that empty clip stays
    // in force until pop().
    render::ClipRect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    state_.clip = clip;
    setRendererClip();
    return clip.width > 0 && clip.height > 0;
}

void Painter::drawQuad(const Texture* texture, const MeshVertex (&corners)[4], double alpha) {
    emit(texture, std::span<const MeshVertex>(corners, 4), kQuadIndices, alpha, true);
}

void Painter::drawRect(const Texture* texture, const Rectangle& r, std::uint32_t color, double alpha) {
    MeshVertex q[4] = {{r.x, r.y, 0, 0, color, 1},
                       {r.right(), r.y, 1, 0, color, 1},
                       {r.x, r.bottom(), 0, 1, color, 1},
                       {r.right(), r.bottom(), 1, 1, color, 1}};
    drawQuad(texture, q, alpha);
}

void Painter::drawTriangles(const Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices,
                            double alpha) {
    emit(texture, vertices, indices, alpha, false);
}

void Painter::emit(const Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices,
                   double alpha, bool quad) {
    if (vertices.empty() || alpha <= 0) return;
    // One buffer serves every call, so its contents last only until the next emit().
    scratch_.resize(vertices.size());
    const Matrix& m = state_.matrix;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const MeshVertex& v = vertices[i];
        render::Vertex& o = scratch_[i];
        o.x = static_cast<float>(m.a * v.x + m.c * v.y + m.tx);
        o.y = static_cast<float>(m.b * v.x + m.d * v.y + m.ty);
        o.r = (v.color >> 16) & 0xff;
        o.g = (v.color >> 8) & 0xff;
        o.b = v.color & 0xff;
        // Vertex and call alpha multiply: 0.5 and 0.5 give 0.25, stored as 64.
        o.a = channel(v.alpha * alpha);
        if (texture) {
            Point uv = texture->sourceUV(v.u, v.v);
            o.u = static_cast<float>(uv.x);
            o.v = static_cast<float>(uv.y);
        } else {
            o.u = o.v = 0;
        }
    }
    const render::TextureSource* source = texture ? texture->source().get() : nullptr;
    if (record_) {
        record_->add(source ? texture->source() : nullptr, state_.smoothing, state_.blend, state_.clip, scratch_, indices,
                     quad);
    } else if (quad) {
        // The fixed span of 4 relies on quad being set by drawQuad() alone, which passes exactly
        // four corners; the indices are not used on this path.
        renderer_.drawQuad(source, state_.smoothing, state_.blend, std::span<const render::Vertex, 4>(scratch_.data(), 4));
    } else {
        renderer_.draw(source, state_.smoothing, state_.blend, scratch_, indices);
    }
}

void Painter::flush() {
    if (!record_) renderer_.flush();
}

}  // namespace vindel::platform::display
