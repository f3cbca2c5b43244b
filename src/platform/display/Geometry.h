#pragma once
// Points, rectangles and 2D affine matrices in display coordinates (y grows downwards).

#include <algorithm>
#include <cmath>

namespace vindel::platform::display {

struct Point {
    double x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    Rectangle united(const Rectangle& o) const;       // an empty side is ignored
    Rectangle intersected(const Rectangle& o) const;  // empty (0 size) when they do not meet
    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

// | a c tx |
// | b d ty |   maps (x, y) to (a x + c y + tx, b x + d y + ty)
class Matrix {
public:
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double a, double b, double c, double d, double tx, double ty) : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this applied after `first`: (this * first)(p) = this(first(p))
    Matrix operator*(const Matrix& first) const;
    Matrix inverted() const;  // identity when singular
    Rectangle transformRect(const Rectangle& r) const;  // axis-aligned bounds of the mapped corners
    bool isAxisAligned() const { return b == 0 && c == 0; }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace vindel::platform::display
