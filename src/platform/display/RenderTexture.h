#pragma once
// A texture that display objects are drawn onto. Drawing needs a renderer; the result lands in the
// texture's pixels, so it survives a lost graphics context like any other texture.

#include <memory>

#include "platform/display/Texture.h"

namespace vindel::platform::render {
class Renderer;
}

namespace vindel::platform::display {

class DisplayObject;

class RenderTexture {
public:
    RenderTexture(int width, int height);

    const TexturePtr& texture() const { return texture_; }
    int width() const { return source_->width(); }
    int height() const { return source_->height(); }

    // Draws object with its own transform (or `matrix` instead) over the current content.
    void draw(render::Renderer& renderer, DisplayObject& object, const Matrix* matrix = nullptr);
    void clear();  // back to transparent

private:
    std::shared_ptr<render::TextureSource> source_;
    TexturePtr texture_;
};

}  // namespace vindel::platform::display
