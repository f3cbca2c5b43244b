/*
 * Records a frame's draws, finds the rectangles where two frames differ and replays the draws into
 * them. add() copies each draw's geometry and gives it a mark: a hash for comparing and the pixels
 * it can touch. changedAreas() compares two lists of marks and folds the bounds of unmatched ones
 * into a few rectangles, which play() can take one at a time. clear() has to run before the first
 * add(), since the output size it stores limits the bounds. draws_ and marks_ grow together, so
 * one index serves both.
 */
#include "platform/display/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/Renderer.h"

namespace vindel::platform::display {

namespace {

using render::ClipRect;

struct Hasher {
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    void word(std::uint64_t w) {
        h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; n >= 8; n -= 8, p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            word(w);
        }
        // At most seven bytes are left here. On a little-endian machine they leave the top byte
        // free for their count, so a tail of 1 byte and the same tail followed by a zero byte hash
        // differently.
        std::uint64_t tail = 0;
        std::memcpy(&tail, p, n);
        word(tail ^ (std::uint64_t(n) << 56));
    }
};

long long area(const ClipRect& r) { return static_cast<long long>(r.width) * r.height; }

// Edges are half-open: {0,0,10,10} and {10,0,5,5} touch but do not overlap. A rectangle without
// size overlaps nothing.
bool overlaps(const ClipRect& a, const ClipRect& b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.x + b.width && b.x < a.x + a.width &&
           a.y < b.y + b.height && b.y < a.y + a.height;
}

ClipRect unite(const ClipRect& a, const ClipRect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Keeps few rectangles: every extra one costs a pass over the record.
constexpr std::size_t kMaxAreas = 4;
// Merging costs this many extra pixels at most before it is worth a pass of its own.
constexpr long long kMergeSlack = 64 * 64;
// Above this share of the output a whole frame is cheaper than clipped passes.
constexpr double kWholeFrameShare = 0.6;
// Edits the comparison looks for before it gives up and draws a whole frame.
constexpr int kMaxEdits = 256;

// Two 100x100 squares at x 0 and x 200 stay apart: their union has 30000 pixels, over 20000 +
// 4096. At x 0 and x 120 it has 22000, so they merge. After a merge the scan starts over, because
// the grown rectangle may now reach one already passed.
void addArea(std::vector<ClipRect>& areas, ClipRect r) {
    if (r.width <= 0 || r.height <= 0) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            ClipRect u = unite(areas[i], r);
            if (area(u) <= area(areas[i]) + area(r) + kMergeSlack) {
                r = u;
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
        }
    }
    areas.push_back(r);
    while (areas.size() > kMaxAreas) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                long long growth = area(unite(areas[i], areas[j])) - area(areas[i]) - area(areas[j]);
                // Pairs still apart here grow by more than kMergeSlack, so a negative best can
                // only mean that no pair has been measured yet.
                if (best < 0 || growth < best) best = growth, bi = i, bj = j;
            }
        ClipRect u = unite(areas[bi], areas[bj]);
        // bj is the larger index, so erasing it first leaves bi valid.
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bj));
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bi));
        addArea(areas, u);
    }
}

// Marks of `a` and `b` outside their longest common subsequence (Myers' greedy diff), or false
// when more than kMaxEdits edits are needed.
template <class Out>
bool diff(std::span<const DrawMark> a, std::span<const DrawMark> b, Out&& changed) {
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    const int max = std::min(n + m, kMaxEdits);
    const int off = max + 1;
    // v[off + k] is the furthest x reached on diagonal k = x - y. The spare slot at each end lets
    // k - 1 and k + 1 be read without a range check.
    std::vector<int> v(static_cast<std::size_t>(2 * max + 3), 0);
    std::vector<std::vector<int>> trace;
    int found = -1;
    for (int d = 0; d <= max && found < 0; ++d) {
        // Saved before round d changes it, so trace[d] holds the reach after d - 1 edits, which is
        // what the walk back needs.
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[off + k - 1] < v[off + k + 1])) ? v[off + k + 1] : v[off + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && a[x] == b[y]) ++x, ++y;
            v[off + k] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) return false;
    int x = n, y = m;
    // Walks from the end to the start, undoing one edit per round. For a = A B and b = A C B, the
    // search ends at (2, 3) with d = 1; the walk slides back over B to x = 1, equal to prevX, and
    // reports b[1], the C.
    for (int d = found; d > 0; --d) {
        const std::vector<int>& pv = trace[static_cast<std::size_t>(d)];
        int k = x - y;
        int prevK = (k == -d || (k != d && pv[off + k - 1] < pv[off + k + 1])) ? k + 1 : k - 1;
        int prevX = pv[off + prevK], prevY = prevX - prevK;
        while (x > prevX && y > prevY) --x, --y;
        if (x == prevX) changed(b[prevY]);  // came in
        else changed(a[prevX]);              // went
        x = prevX;
        y = prevY;
    }
    return true;
}

}  // namespace

void FrameRecord::clear(int outputWidth, int outputHeight) {
    draws_.clear();
    marks_.clear();
    vertices_.clear();
    indices_.clear();
    width_ = outputWidth;
    height_ = outputHeight;
}

void FrameRecord::add(std::shared_ptr<const render::TextureSource> source, bool smoothing, render::BlendMode blend,
                      const std::optional<render::ClipRect>& clip, std::span<const render::Vertex> vertices,
                      std::span<const int> indices, bool quad) {
    // Returns before anything is stored, so an empty draw gets neither a mark nor an entry in
    // draws_.
    if (vertices.empty()) return;
    Hasher h;
    h.word(source ? source->id() : 0);
    // With the version in the hash, a draw whose source changed version counts as changed even if
    // its geometry is the same.
    h.word(source ? source->version() : 0);
    h.word((smoothing ? 1u : 0u) | (static_cast<unsigned>(blend) << 1) | (quad ? 16u : 0u) | (clip ? 32u : 0u));
    if (clip) h.bytes(&*clip, sizeof(*clip));
    h.bytes(vertices.data(), vertices.size_bytes());
    h.bytes(indices.data(), indices.size_bytes());

    float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
    bool finite = true;
    for (const auto& v : vertices) {
        finite = finite && std::isfinite(v.x) && std::isfinite(v.y);
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    // A pixel of margin: edges land on the pixel whose centre they cover, filters reach one further.
    ClipRect b{0, 0, width_, height_};
    // x from 10.2 to 20.5 gives 9 to 22 on a wide enough output. Clamping comes before the cast
    // because converting an out-of-range float to int is undefined. With a non-finite coordinate
    // the bounds stay the whole output.
    if (finite) {
        auto lo = [](float v, int limit) { return static_cast<int>(std::clamp(std::floor(v) - 1.0f, 0.0f, float(limit))); };
        auto hi = [](float v, int limit) { return static_cast<int>(std::clamp(std::ceil(v) + 1.0f, 0.0f, float(limit))); };
        int bx0 = lo(x0, width_), by0 = lo(y0, height_), bx1 = hi(x1, width_), by1 = hi(y1, height_);
        b = {bx0, by0, bx1 - bx0, by1 - by0};
    }
    if (clip) {
        int cx0 = std::max(b.x, clip->x), cy0 = std::max(b.y, clip->y);
        int cx1 = std::min(b.x + b.width, clip->x + clip->width), cy1 = std::min(b.y + b.height, clip->y + clip->height);
        b = {cx0, cy0, std::max(0, cx1 - cx0), std::max(0, cy1 - cy0)};
    }
    // A draw clipped away entirely is still marked, with zero size; addArea() then ignores its
    // bounds.
    marks_.push_back({h.h, b});

    Draw d;
    d.source = std::move(source);
    d.smoothing = smoothing;
    d.blend = blend;
    d.clip = clip;
    // play() views a quad as exactly four vertices, so any other count is replayed through its
    // indices.
    d.quad = quad && vertices.size() == 4;
    // Offsets stay valid when vertices_ and indices_ reallocate, as pointers would not. Indices
    // are copied unchanged and count from the draw's own first vertex.
    d.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    d.vertexCount = static_cast<std::uint32_t>(vertices.size());
    d.firstIndex = static_cast<std::uint32_t>(indices_.size());
    d.indexCount = static_cast<std::uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    draws_.push_back(std::move(d));
}

void FrameRecord::play(render::Renderer& renderer, const std::optional<render::ClipRect>& area, Cull cull) const {
    // What a later opaque quad covers over the whole area cannot show: the draws before it are left out
    // (the menu's scenery under an opaque background).
    std::size_t first = 0;
    const render::ClipRect wanted = area ? *area : render::ClipRect{0, 0, width_, height_};
    auto holds = [](const render::ClipRect& outer, const render::ClipRect& inner) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    };
    // Searches from the last draw down, so the topmost covering quad wins: if draw 6 of 10 covers
    // the area, replay starts at 6. Index 0 is not tested, having nothing beneath it. The bounds
    // include a margin and only rule quads out; opaqueCover() decides.
    if (cull == Cull::Yes && wanted.width > 0 && wanted.height > 0)
        for (std::size_t i = draws_.size(); i-- > 1;) {
            const Draw& d = draws_[i];
            if (!d.quad || !holds(marks_[i].bounds, wanted)) continue;
            std::span<const render::Vertex, 4> q(vertices_.data() + d.firstVertex, 4);
            if (auto cover = renderer.opaqueCover(d.source.get(), d.blend, q, d.clip); cover && holds(*cover, wanted)) {
                first = i;
                break;
            }
        }
    for (std::size_t i = first; i < draws_.size(); ++i) {
        if (area && !overlaps(marks_[i].bounds, *area)) continue;
        const Draw& d = draws_[i];
        renderer.setClip(d.clip);
        std::span<const render::Vertex> v(vertices_.data() + d.firstVertex, d.vertexCount);
        if (d.quad) {
            renderer.drawQuad(d.source.get(), d.smoothing, d.blend, std::span<const render::Vertex, 4>(v.data(), 4));
        } else {
            renderer.draw(d.source.get(), d.smoothing, d.blend, v,
                          std::span<const int>(indices_.data() + d.firstIndex, d.indexCount));
        }
    }
    // Keeps the last draw's clip from applying to whatever the renderer draws next.
    renderer.setClip(std::nullopt);
}

std::optional<std::vector<ClipRect>> changedAreas(std::span<const DrawMark> last, std::span<const DrawMark> now,
                                                  int outputWidth, int outputHeight) {
    std::size_t head = 0;
    while (head < last.size() && head < now.size() && last[head] == now[head]) ++head;
    // The tail may use only marks the head left over. For A A against A, the head takes one and
    // the tail none, leaving one A as removed.
    std::size_t tail = 0;
    while (tail < last.size() - head && tail < now.size() - head &&
           last[last.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    auto a = last.subspan(head, last.size() - head - tail);
    auto b = now.subspan(head, now.size() - head - tail);

    std::vector<ClipRect> areas;
    auto note = [&](const DrawMark& m) { addArea(areas, m.bounds); };
    if (!diff(a, b, note)) {
        if (a.size() != b.size()) return std::nullopt;
        // As many draws as before: the ones that differ in place.
        areas.clear();
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i])) {
                note(a[i]);
                note(b[i]);
            }
    }
    // On a 1000x500 output, more than 300000 pixels in total means a whole frame. An empty list is
    // a different answer: nothing changed.
    long long total = 0;
    for (const auto& r : areas) total += area(r);
    if (total > kWholeFrameShare * double(outputWidth) * double(outputHeight)) return std::nullopt;
    return areas;
}

}  // namespace vindel::platform::display
