#pragma once
// A texture cut into three slices along one direction; the middle stretches, the ends keep their
// length (scaled to the cross size of the image).

#include "platform/display/DisplayObject.h"
#include "platform/display/ScaleTextures.h"

namespace vindel::platform::display {

class Scale3Image : public DisplayObject {
public:
    explicit Scale3Image(Scale3Textures textures);

    const Scale3Textures& textures() const { return textures_; }
    void setTextures(Scale3Textures textures);  // re-measures when the texture size differs
    void setSize(double width, double height);

    Rectangle localBounds() const override { return {0, 0, width_, height_}; }
    void render(Painter& painter, double parentAlpha) override;
    void setWidth(double w) override { setSize(w, height_); }  // stretches instead of scaling
    void setHeight(double h) override { setSize(width_, h); }

private:
    Scale3Textures textures_;
    double width_, height_;
};

}  // namespace vindel::platform::display
