#pragma once
// The small amount of 2D maths the skeleton needs. Screen convention: y grows downwards and a
// positive rotation (degrees) turns clockwise on screen.

#include <algorithm>
#include <cmath>
#include <limits>

namespace vindel::platform::skeleton {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;  // each 0..1

    friend Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine local(float x, float y, float rotationDeg, float scaleX, float scaleY) {
        const float rad = rotationDeg * static_cast<float>(M_PI) / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    // this * other: other applied first.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    void apply(float x, float y, float& outX, float& outY) const {
        outX = a * x + c * y + tx;
        outY = b * x + d * y + ty;
    }
};

// Axis-aligned box; empty until a point is added.
struct Bounds {
    float minX = std::numeric_limits<float>::infinity();
    float minY = std::numeric_limits<float>::infinity();
    float maxX = -std::numeric_limits<float>::infinity();
    float maxY = -std::numeric_limits<float>::infinity();

    bool isEmpty() const { return minX > maxX || minY > maxY; }
    float width() const { return isEmpty() ? 0 : maxX - minX; }
    float height() const { return isEmpty() ? 0 : maxY - minY; }
    void add(float x, float y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    bool contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

}  // namespace vindel::platform::skeleton
