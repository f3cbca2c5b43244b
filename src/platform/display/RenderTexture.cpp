/*
 * Draws display objects into a texture source that texture_ also refers to, so holders of the
 * texture keep the same pointer across draws.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"
#include "platform/render/Renderer.h"

namespace vindel::platform::display {

RenderTexture::RenderTexture(int width, int height)
    : source_(render::TextureSource::create(render::Bitmap(width, height))), texture_(Texture::fromSource(source_)) {}

void RenderTexture::draw(render::Renderer& renderer, DisplayObject& object, const Matrix* matrix) {
    renderer.renderInto(*source_, [&] {
        // A given matrix replaces the object's own transform; the two are not combined.
        Painter painter(renderer, matrix ? *matrix : object.transformationMatrix());
        if (object.blendMode()) painter.setBlendMode(*object.blendMode());
        object.render(painter, 1.0);
        // Must happen inside the callback, while drawing still goes to source_.
        painter.flush();
    });
    DisplayObject::markChanged();
}

void RenderTexture::clear() { source_->replacePixels(render::Bitmap(source_->width(), source_->height())); }

}  // namespace vindel::platform::display
