#pragma once
// An image that repeats its texture over its size instead of stretching it.
// Tiles are laid from the top-left; the last row and column are cut.

#include "platform/display/Image.h"

namespace vindel::platform::display {

class TiledImage : public Image {
public:
    TiledImage(TexturePtr texture, double width, double height);

    double tileScale() const { return tileScale_; }
    void setTileScale(double s) { change(tileScale_, s > 0 ? s : 1); }  // size of one tile = texture size * scale

    void render(Painter& painter, double parentAlpha) override;

private:
    double tileScale_ = 1;
};

}  // namespace vindel::platform::display
