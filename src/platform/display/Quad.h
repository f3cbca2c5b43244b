/*
 * Holds a size plus four colours and four alphas indexed by corner, which render() reads to draw
 * the rectangle.
 */
#pragma once
// A solid rectangle with a colour and a per-corner alpha and colour (gradients).

#include <array>
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace vindel::platform::display {

class Quad : public DisplayObject {
public:
    // The values index colors_ and alphas_ and follow the painter's corner order, so they cannot
    // be renumbered alone.
    enum Corner { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

    Quad(double width, double height, std::uint32_t color = 0xffffff);

    void setColor(std::uint32_t rgb);  // all corners
    // Speaks for the top-left corner only; after setVertexColor() the others may differ.
    std::uint32_t color() const { return colors_[0]; }
    // at() throws std::out_of_range for a corner outside 0..3.
    void setVertexColor(int corner, std::uint32_t rgb) { change(colors_.at(corner), rgb); }
    std::uint32_t vertexColor(int corner) const { return colors_.at(corner); }
    void setVertexAlpha(int corner, double alpha) { change(alphas_.at(corner), alpha); }
    double vertexAlpha(int corner) const { return alphas_.at(corner); }
    void setSize(double width, double height) { change(width_, width); change(height_, height); }

    Rectangle localBounds() const override { return {0, 0, width_, height_}; }
    void render(Painter& painter, double parentAlpha) override;

protected:
    double width_, height_;
    // Has no initial values here; the constructor fills it.
    std::array<std::uint32_t, 4> colors_;
    std::array<double, 4> alphas_{1, 1, 1, 1};
};

}  // namespace vindel::platform::display
