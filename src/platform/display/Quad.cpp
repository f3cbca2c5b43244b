/*
 * Fills and draws a plain rectangle: render() pairs each corner position with the colour and alpha
 * of the same index and hands the four to the painter.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace vindel::platform::display {

Quad::Quad(double width, double height, std::uint32_t color) : width_(width), height_(height) {
    colors_.fill(color);
}

void Quad::setColor(std::uint32_t rgb) {
    markChanged();
    colors_.fill(rgb);
}

void Quad::render(Painter& painter, double parentAlpha) {
    MeshVertex q[4] = {{0, 0, 0, 0, colors_[0], alphas_[0]},
                       {width_, 0, 1, 0, colors_[1], alphas_[1]},
                       {0, height_, 0, 1, colors_[2], alphas_[2]},
                       {width_, height_, 1, 1, colors_[3], alphas_[3]}};
    // A null texture means solid colour; the painter then ignores the corners' u and v.
    painter.drawQuad(nullptr, q, parentAlpha * alpha());
}

}  // namespace vindel::platform::display
