/*
 * Collects quads with their corners already transformed into batch space, so drawing needs no
 * matrix per quad. Bounds and rendering both walk the stored corners, and quads draw in the order
 * they were added.
 */
#include "platform/display/QuadBatch.h"

namespace vindel::platform::display {

void QuadBatch::addQuad(TexturePtr texture, const Rectangle& r, std::uint32_t color, double alpha,
                        const Matrix& transform) {
    Entry e{std::move(texture), {}};
    Point p[4] = {{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}};
    double uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        Point q = transform.apply(p[i]);
        e.corners[i] = {q.x, q.y, uv[i][0], uv[i][1], color, alpha};
    }
    entries_.push_back(std::move(e));
}

Rectangle QuadBatch::localBounds() const {
    if (entries_.empty()) return {};
    // Starts from a real corner, not from 0, so a batch lying wholly between 50 and 80 is not
    // stretched back to the origin.
    double l = entries_[0].corners[0].x, t = entries_[0].corners[0].y, r = l, b = t;
    for (auto& e : entries_)
        for (auto& c : e.corners) {
            l = std::min(l, c.x);
            t = std::min(t, c.y);
            r = std::max(r, c.x);
            b = std::max(b, c.y);
        }
    return {l, t, r - l, b - t};
}

void QuadBatch::render(Painter& painter, double parentAlpha) {
    if (entries_.empty()) return;
    // An empty batch has already returned, so it does not break the renderer's batch.
    if (!batchable_) painter.flush();
    painter.setSmoothing(smoothing_);
    double a = parentAlpha * alpha();
    for (auto& e : entries_) painter.drawQuad(e.texture.get(), e.corners, a);
    if (!batchable_) painter.flush();
}

}  // namespace vindel::platform::display
