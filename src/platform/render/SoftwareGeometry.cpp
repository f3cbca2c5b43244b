#include "platform/render/SoftwareGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace vindel::platform::render {

namespace {

// Clip planes sit this far outside the target: pixel centres there are never covered.
constexpr double kClipMargin = 1;
// Texel coordinates beyond this are nonsense (uv far outside 0..1); such triangles are dropped. It
// also bounds how small the grid's cells get.
constexpr double kMaxTexel = 65536;

struct Point {
    double x, y, r, g, b, a, u, v;
};

Point toPoint(const Vertex& v) { return {v.x, v.y, double(v.r), double(v.g), double(v.b), double(v.a), v.u, v.v}; }

std::uint8_t channel(double c) { return static_cast<std::uint8_t>(std::clamp(std::lround(c), 0L, 255L)); }

Vertex toVertex(const Point& p) {
    return {float(p.x), float(p.y), channel(p.r), channel(p.g), channel(p.b), channel(p.a), float(p.u), float(p.v)};
}

Point lerp(const Point& p, const Point& q, double t) {
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(p.x, q.x), mix(p.y, q.y), mix(p.r, q.r), mix(p.g, q.g),
            mix(p.b, q.b), mix(p.a, q.a), mix(p.u, q.u), mix(p.v, q.v)};
}

bool isFinite(const Vertex& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.u) && std::isfinite(v.v);
}

double doubledArea(const Point& a, const Point& b, const Point& c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

class Fitter {
public:
    Fitter(std::vector<Vertex>& vertices, std::vector<int>& out, const RasterTarget& target)
        : vertices_(vertices), out_(out), textured_(target.textureWidth > 0 && target.textureHeight > 0),
          texW_(target.textureWidth), texH_(target.textureHeight), left_(-kClipMargin), top_(-kClipMargin),
          right_(target.width + kClipMargin), bottom_(target.height + kClipMargin) {}

    // First pass: whether some triangle is too large for its texel coordinates. If one is, the whole
    // batch is cut on one screen grid, so pieces on both sides of a shared edge meet at the same
    // points (halving each triangle on its own leaves T-junctions, which show as dotted cracks).
    void survey(int i0, int i1, int i2) {
        std::array<Point, 3> p;
        if (!usable(i0, i1, i2, p)) return;
        const double reach = texelReach(p[0], p[1], p[2]);
        maxReach_ = std::max(maxReach_, reach);
        if (!fits(p[0], p[1], p[2], doubledArea(p[0], p[1], p[2]))) needsGrid_ = true;
    }

    void add(int i0, int i1, int i2) {
        std::array<Point, 3> p;
        if (!usable(i0, i1, i2, p)) return;
        const auto [minX, maxX] = std::minmax({p[0].x, p[1].x, p[2].x});
        const auto [minY, maxY] = std::minmax({p[0].y, p[1].y, p[2].y});
        const bool inside = minX >= left_ && maxX <= right_ && minY >= top_ && maxY <= bottom_;
        const bool cut = gridStep() > 0 && (std::floor(minX / cell_) != std::floor(maxX / cell_) ||
                                            std::floor(minY / cell_) != std::floor(maxY / cell_));
        if (inside && !cut) {
            out_.insert(out_.end(), {i0, i1, i2});
            return;
        }
        clip(p);
        if (polygon_.size() < 3) return;
        if (cell_ <= 0) {
            fan(polygon_);
            return;
        }
        const std::vector<Point> clipped = polygon_;
        double lo = std::numeric_limits<double>::infinity(), hi = -lo, top = lo, bottom = -lo;
        for (const Point& q : clipped) {
            lo = std::min(lo, q.x), hi = std::max(hi, q.x);
            top = std::min(top, q.y), bottom = std::max(bottom, q.y);
        }
        for (double cx = std::floor(lo / cell_); cx * cell_ < hi; ++cx) {
            polygon_ = clipped;
            clipX(cx * cell_, (cx + 1) * cell_);
            if (polygon_.size() < 3) continue;
            const std::vector<Point> column = polygon_;
            for (double cy = std::floor(top / cell_); cy * cell_ < bottom; ++cy) {
                polygon_ = column;
                clipY(cy * cell_, (cy + 1) * cell_);
                if (polygon_.size() >= 3) fan(polygon_);
            }
        }
    }

private:
    bool usable(int i0, int i1, int i2, std::array<Point, 3>& p) const {
        const std::array<Vertex, 3> tri = {vertices_[i0], vertices_[i1], vertices_[i2]};  // copies: the list grows
        if (!isFinite(tri[0]) || !isFinite(tri[1]) || !isFinite(tri[2])) return false;
        p = {toPoint(tri[0]), toPoint(tri[1]), toPoint(tri[2])};
        if (textured_ && texelReach(p[0], p[1], p[2]) > kMaxTexel) return false;
        const auto [minX, maxX] = std::minmax({p[0].x, p[1].x, p[2].x});
        const auto [minY, maxY] = std::minmax({p[0].y, p[1].y, p[2].y});
        if (maxX <= left_ || minX >= right_ || maxY <= top_ || minY >= bottom_) return false;
        return doubledArea(p[0], p[1], p[2]) > 0;
    }

    // Side of the grid's square cells: any triangle inside one has a doubled area of at most a
    // cell's area, which keeps it within the limit for the batch's largest texel coordinate.
    double gridStep() {
        if (cell_ < 0) cell_ = needsGrid_ ? std::max(1.0, std::floor(std::sqrt(kSoftwareTexelAreaLimit / maxReach_))) : 0;
        return cell_;
    }

    double texelReach(const Point& a, const Point& b, const Point& c) const {
        double reach = 0;
        for (const Point* p : {&a, &b, &c}) reach = std::max({reach, std::abs(p->u) * texW_, std::abs(p->v) * texH_});
        return reach + 1;  // linear filtering reads one texel further
    }

    bool fits(const Point& a, const Point& b, const Point& c, double area) const {
        return !textured_ || area * texelReach(a, b, c) <= kSoftwareTexelAreaLimit;
    }

    // Sutherland-Hodgman against the four sides of the target (plus margin).
    void clip(const std::array<Point, 3>& tri) {
        polygon_.assign(tri.begin(), tri.end());
        clipX(left_, right_);
        clipY(top_, bottom_);
    }

    void clipX(double from, double to) {
        clipAgainst([from](const Point& p) { return p.x - from; });
        clipAgainst([to](const Point& p) { return to - p.x; });
    }

    void clipY(double from, double to) {
        clipAgainst([from](const Point& p) { return p.y - from; });
        clipAgainst([to](const Point& p) { return to - p.y; });
    }

    // The crossing of an edge is computed from its endpoints in one fixed order, so the triangles on
    // both sides of a shared edge get the very same point.
    template <class Side>
    void clipAgainst(Side side) {
        if (polygon_.empty()) return;
        scratch_.clear();
        for (std::size_t i = 0; i < polygon_.size(); ++i) {
            const Point& p = polygon_[i];
            const Point& q = polygon_[(i + 1) % polygon_.size()];
            const double sp = side(p), sq = side(q);
            const bool pIn = sp >= 0, qIn = sq >= 0;
            if (pIn) scratch_.push_back(p);
            if (pIn != qIn) {
                const bool ordered = p.x < q.x || (p.x == q.x && p.y < q.y);
                const Point& a = ordered ? p : q;
                const Point& b = ordered ? q : p;
                const double sa = ordered ? sp : sq, sb = ordered ? sq : sp;
                scratch_.push_back(lerp(a, b, sa / (sa - sb)));
            }
        }
        polygon_.swap(scratch_);
    }

    void fan(const std::vector<Point>& polygon) {
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            if (!(doubledArea(polygon[0], polygon[k], polygon[k + 1]) > 0)) continue;
            emit({polygon[0], polygon[k], polygon[k + 1]});
        }
    }

    void emit(const std::array<Point, 3>& t) {
        for (const Point& p : t) {
            out_.push_back(static_cast<int>(vertices_.size()));
            vertices_.push_back(toVertex(p));
        }
    }

    std::vector<Vertex>& vertices_;
    std::vector<int>& out_;
    bool textured_;
    double texW_, texH_;
    double left_, top_, right_, bottom_;
    bool needsGrid_ = false;
    double maxReach_ = 1;
    double cell_ = -1;  // not decided yet
    std::vector<Point> polygon_, scratch_;
};

}  // namespace

void fitForSoftwareRaster(std::vector<Vertex>& vertices, std::vector<int>& indices, const RasterTarget& target) {
    std::vector<int> out;
    out.reserve(indices.size());
    const auto count = static_cast<int>(vertices.size());
    Fitter fitter(vertices, out, target);
    auto each = [&](auto&& step) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const int i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
            if (std::min({i0, i1, i2}) < 0 || std::max({i0, i1, i2}) >= count) continue;
            step(i0, i1, i2);
        }
    };
    each([&](int i0, int i1, int i2) { fitter.survey(i0, i1, i2); });
    each([&](int i0, int i1, int i2) { fitter.add(i0, i1, i2); });
    indices.swap(out);
}

}  // namespace vindel::platform::render
