/*
 * Draws one texture as three quads laid end to end along the chosen direction. The size starts as
 * the texture's own and is then free to change; render() works out the slice lengths from it each
 * time, so nothing needs updating when the size or textures change.
 */
#include "platform/display/Scale3Image.h"

#include "platform/display/Painter.h"

namespace vindel::platform::display {

Scale3Image::Scale3Image(Scale3Textures textures)
    : textures_(std::move(textures)),
      width_(textures_.texture ? textures_.texture->width() : 0),
      height_(textures_.texture ? textures_.texture->height() : 0) {}

void Scale3Image::setTextures(Scale3Textures textures) {
    markChanged();
    // Worked out before the move, while both old and new textures can be compared. A swap between
    // textures of equal size keeps the stretched size.
    bool resized = !textures_.texture || !textures.texture ||
                   textures_.texture->width() != textures.texture->width() ||
                   textures_.texture->height() != textures.texture->height();
    textures_ = std::move(textures);
    if (resized && textures_.texture) setSize(textures_.texture->width(), textures_.texture->height());
}

void Scale3Image::setSize(double width, double height) {
    markChanged();
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
}

void Scale3Image::render(Painter& painter, double parentAlpha) {
    const Texture* tex = textures_.texture.get();
    if (!tex) return;
    bool horizontal = textures_.direction == Direction::Horizontal;
    double along = horizontal ? tex->width() : tex->height();
    double cross = horizontal ? tex->height() : tex->width();
    double size = horizontal ? width_ : height_;
    double crossSize = horizontal ? height_ : width_;
    double s = cross > 0 ? crossSize / cross : 1;
    double first = textures_.firstRegionSize, second = textures_.secondRegionSize;
    double third = std::max(0.0, along - first - second);
    // A 30 by 10 horizontal texture cut at 10 and 20, drawn at 100 by 20, has s = 2: the ends
    // become 20 each and the middle takes the remaining 60.
    double l0 = first * s, l2 = third * s, l1 = size - l0 - l2;
    if (l1 < 0) {
        // The ends alone are too long, so they shrink in proportion. At width 20 in that example
        // they need 40, f is 0.5, and they become 10 and 10 with no middle.
        double f = (l0 + l2) > 0 ? size / (l0 + l2) : 0;
        l0 *= f;
        l2 *= f;
        l1 = 0;
    }
    double lens[3] = {l0, l1, l2};
    double ts[4] = {0, first / along, (first + second) / along, 1};
    double pos = 0;
    double a = parentAlpha * alpha();
    for (int i = 0; i < 3; ++i) {
        if (lens[i] > 0) {
            if (horizontal) {
                MeshVertex q[4] = {{pos, 0, ts[i], 0}, {pos + lens[i], 0, ts[i + 1], 0},
                                   {pos, height_, ts[i], 1}, {pos + lens[i], height_, ts[i + 1], 1}};
                painter.drawQuad(tex, q, a);
            } else {
                MeshVertex q[4] = {{0, pos, 0, ts[i]}, {width_, pos, 1, ts[i]},
                                   {0, pos + lens[i], 0, ts[i + 1]}, {width_, pos + lens[i], 1, ts[i + 1]}};
                painter.drawQuad(tex, q, a);
            }
        }
        pos += lens[i];
    }
}

}  // namespace vindel::platform::display
