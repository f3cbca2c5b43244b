/*
 * Measures the distance and the direction from one point to another.
 */
#pragma once

#include <cmath>
#include <numbers>

#include "platform/display/Geometry.h"

namespace vindel::brevio::math {

struct Geom {
    using Point = platform::display::Point;
    static double distanceBetweenPoints(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }
    // Radians in [-pi, pi], or degrees.
    static double angleBetweenPoints(Point a, Point b, bool degrees = true) {
        // atan2 takes y first and copes with equal x: (0,0) to (0,5) gives pi/2, returned as 90 in
        // degrees.
        double r = std::atan2(b.y - a.y, b.x - a.x);
        return degrees ? r * 180.0 / std::numbers::pi : r;
    }
};

}  // namespace vindel::brevio::math
