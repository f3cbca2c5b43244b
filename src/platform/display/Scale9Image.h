#pragma once
// A texture cut into nine slices by its grid: corners keep their size, edges stretch one way, the
// centre both. When the size is smaller than the fixed parts, the fixed parts shrink in proportion.

#include <array>

#include "platform/display/DisplayObject.h"
#include "platform/display/ScaleTextures.h"

namespace vindel::platform::display {

class Scale9Image : public DisplayObject {
public:
    explicit Scale9Image(Scale9Textures textures);

    const Scale9Textures& textures() const { return textures_; }
    void setTextures(Scale9Textures textures);  // re-measures when the texture size differs
    // The stretched size (setWidth()/setHeight() set this instead of scaling).
    void setSize(double width, double height);
    double explicitWidth() const { return width_; }
    double explicitHeight() const { return height_; }

    // The nine destination rectangles, row by row, for a size.
    static std::array<Rectangle, 9> slices(const Rectangle& grid, double textureWidth, double textureHeight,
                                           double width, double height);

    Rectangle localBounds() const override { return {0, 0, width_, height_}; }
    void render(Painter& painter, double parentAlpha) override;
    void setWidth(double w) override { setSize(w, height_); }  // stretches instead of scaling
    void setHeight(double h) override { setSize(width_, h); }

private:
    Scale9Textures textures_;
    double width_, height_;
};

}  // namespace vindel::platform::display
