/*
 * Draws one texture as a three by three grid of quads. slices() splits each axis on its own to
 * place the nine target rectangles, and render() pairs them with texture coordinates taken from
 * the same grid lines. Unlike the slices of Scale3Image, the corners keep their texture size
 * instead of scaling with the image, until the image is too small to hold them.
 */
#include "platform/display/Scale9Image.h"

#include "platform/display/Painter.h"

namespace vindel::platform::display {

namespace {
// Splits a length into fixed start, stretched middle and fixed end; the fixed parts shrink in
// proportion when they do not fit.
std::array<double, 3> split(double start, double end, double total) {
    // With start and end 10, a total of 100 gives 10, 80, 10; a total of 10 leaves -10 for the
    // middle, so f is 0.5 and the result is 5, 0, 5.
    double middle = total - start - end;
    if (middle < 0) {
        double f = (start + end) > 0 ? total / (start + end) : 0;
        return {start * f, 0, end * f};
    }
    return {start, middle, end};
}
}  // namespace

Scale9Image::Scale9Image(Scale9Textures textures)
    : textures_(std::move(textures)),
      width_(textures_.texture ? textures_.texture->width() : 0),
      height_(textures_.texture ? textures_.texture->height() : 0) {}

void Scale9Image::setTextures(Scale9Textures textures) {
    markChanged();
    // Must come before the move, which replaces the old texture. Equal sizes keep the size set by
    // the caller; a null texture on either side counts as a change, but only a new non-null one
    // resets the size.
    bool resized = !textures_.texture || !textures.texture ||
                   textures_.texture->width() != textures.texture->width() ||
                   textures_.texture->height() != textures.texture->height();
    textures_ = std::move(textures);
    if (resized && textures_.texture) setSize(textures_.texture->width(), textures_.texture->height());
}

void Scale9Image::setSize(double width, double height) {
    markChanged();
    // Negative sizes become 0, so split() does not get a negative total from render().
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
}

std::array<Rectangle, 9> Scale9Image::slices(const Rectangle& grid, double tw, double th, double width,
                                             double height) {
    // The grid is the middle cell in texture units, so the end part is what lies beyond its right
    // edge: texture width 30 with a grid from 10 to 20 leaves 10 on each side.
    auto cols = split(grid.x, tw - grid.right(), width);
    auto rows = split(grid.y, th - grid.bottom(), height);
    std::array<Rectangle, 9> out;
    double y = 0;
    for (int r = 0; r < 3; ++r) {
        double x = 0;
        for (int c = 0; c < 3; ++c) {
            // Row by row, so index 4 is the middle cell; render() reads the array with the same
            // formula.
            out[r * 3 + c] = {x, y, cols[c], rows[r]};
            x += cols[c];
        }
        y += rows[r];
    }
    return out;
}

void Scale9Image::render(Painter& painter, double parentAlpha) {
    const Texture* tex = textures_.texture.get();
    if (!tex) return;
    double tw = tex->width(), th = tex->height();
    const Rectangle& g = textures_.grid;
    auto dest = slices(g, tw, th, width_, height_);
    // The four grid lines as fractions of the texture; column c spans us[c] to us[c + 1], here 0,
    // 1/3, 2/3, 1 for lines at 10 and 20 of 30.
    double us[4] = {0, g.x / tw, g.right() / tw, 1};
    double vs[4] = {0, g.y / th, g.bottom() / th, 1};
    double a = parentAlpha * alpha();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const Rectangle& d = dest[r * 3 + c];
            if (d.width <= 0 || d.height <= 0) continue;
            MeshVertex q[4] = {{d.x, d.y, us[c], vs[r]},
                               {d.right(), d.y, us[c + 1], vs[r]},
                               {d.x, d.bottom(), us[c], vs[r + 1]},
                               {d.right(), d.bottom(), us[c + 1], vs[r + 1]}};
            painter.drawQuad(tex, q, a);
        }
}

}  // namespace vindel::platform::display
