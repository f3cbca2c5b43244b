#include "platform/render/SoftwareGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace vindel::platform::render {

namespace {

// Clip planes sit this far outside the target: pixel centres there are never covered.
constexpr double kClipMargin = 1;
// Texel coordinates beyond this are nonsense (uv far outside 0..1); such triangles are dropped. It
// also bounds how small the split pieces get.
constexpr double kMaxTexel = 65536;
constexpr int kMaxSplitDepth = 48;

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

    void add(int i0, int i1, int i2) {
        const std::array<Vertex, 3> tri = {vertices_[i0], vertices_[i1], vertices_[i2]};  // copies: the list grows
        if (!isFinite(tri[0]) || !isFinite(tri[1]) || !isFinite(tri[2])) return;
        const std::array<Point, 3> p = {toPoint(tri[0]), toPoint(tri[1]), toPoint(tri[2])};
        if (textured_ && texelReach(p[0], p[1], p[2]) > kMaxTexel) return;
        const auto [minX, maxX] = std::minmax({p[0].x, p[1].x, p[2].x});
        const auto [minY, maxY] = std::minmax({p[0].y, p[1].y, p[2].y});
        if (maxX <= left_ || minX >= right_ || maxY <= top_ || minY >= bottom_) return;
        const double area = doubledArea(p[0], p[1], p[2]);
        if (!(area > 0)) return;
        const bool inside = minX >= left_ && maxX <= right_ && minY >= top_ && maxY <= bottom_;
        if (inside && fits(p[0], p[1], p[2], area)) {
            out_.insert(out_.end(), {i0, i1, i2});
            return;
        }
        clip(p);
        for (std::size_t k = 1; k + 1 < polygon_.size(); ++k) split(polygon_[0], polygon_[k], polygon_[k + 1]);
    }

private:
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
        clipAgainst([&](const Point& p) { return p.x - left_; }, [&](const Point& p, const Point& q) {
            return (left_ - p.x) / (q.x - p.x);
        });
        clipAgainst([&](const Point& p) { return right_ - p.x; }, [&](const Point& p, const Point& q) {
            return (right_ - p.x) / (q.x - p.x);
        });
        clipAgainst([&](const Point& p) { return p.y - top_; }, [&](const Point& p, const Point& q) {
            return (top_ - p.y) / (q.y - p.y);
        });
        clipAgainst([&](const Point& p) { return bottom_ - p.y; }, [&](const Point& p, const Point& q) {
            return (bottom_ - p.y) / (q.y - p.y);
        });
    }

    template <class Side, class Cross>
    void clipAgainst(Side side, Cross cross) {
        if (polygon_.empty()) return;
        scratch_.clear();
        for (std::size_t i = 0; i < polygon_.size(); ++i) {
            const Point& p = polygon_[i];
            const Point& q = polygon_[(i + 1) % polygon_.size()];
            const bool pIn = side(p) >= 0, qIn = side(q) >= 0;
            if (pIn) scratch_.push_back(p);
            if (pIn != qIn) scratch_.push_back(lerp(p, q, cross(p, q)));
        }
        polygon_.swap(scratch_);
    }

    // Halves along the longest edge until each piece is small enough for its texel coordinates.
    void split(const Point& a, const Point& b, const Point& c) {
        stack_.clear();
        stack_.push_back({{a, b, c}, 0});
        while (!stack_.empty()) {
            auto [t, depth] = stack_.back();
            stack_.pop_back();
            const double area = doubledArea(t[0], t[1], t[2]);
            if (!(area > 0)) continue;
            if (depth >= kMaxSplitDepth || fits(t[0], t[1], t[2], area)) {
                emit(t);
                continue;
            }
            auto length = [&](int i) {
                const Point &p = t[i], &q = t[(i + 1) % 3];
                return (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
            };
            int e = 0;
            if (length(1) > length(e)) e = 1;
            if (length(2) > length(e)) e = 2;
            const Point& p = t[e];
            const Point& q = t[(e + 1) % 3];
            const Point& opposite = t[(e + 2) % 3];
            const Point mid = lerp(p, q, 0.5);
            stack_.push_back({{p, mid, opposite}, depth + 1});
            stack_.push_back({{mid, q, opposite}, depth + 1});
        }
    }

    void emit(const std::array<Point, 3>& t) {
        for (const Point& p : t) {
            out_.push_back(static_cast<int>(vertices_.size()));
            vertices_.push_back(toVertex(p));
        }
    }

    struct Piece {
        std::array<Point, 3> corners;
        int depth;
    };

    std::vector<Vertex>& vertices_;
    std::vector<int>& out_;
    bool textured_;
    double texW_, texH_;
    double left_, top_, right_, bottom_;
    std::vector<Point> polygon_, scratch_;
    std::vector<Piece> stack_;
};

}  // namespace

void fitForSoftwareRaster(std::vector<Vertex>& vertices, std::vector<int>& indices, const RasterTarget& target) {
    std::vector<int> out;
    out.reserve(indices.size());
    const auto count = static_cast<int>(vertices.size());
    Fitter fitter(vertices, out, target);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
        if (std::min({i0, i1, i2}) < 0 || std::max({i0, i1, i2}) >= count) continue;
        fitter.add(i0, i1, i2);
    }
    indices.swap(out);
}

}  // namespace vindel::platform::render
