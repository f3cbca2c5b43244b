#include "platform/display/Texture.h"

namespace vindel::platform::display {

Texture::Texture(std::shared_ptr<render::TextureSource> source, Rectangle region, std::optional<Rectangle> frame)
    : source_(std::move(source)), region_(region), frame_(frame) {}

TexturePtr Texture::fromBitmap(render::Bitmap pixels) { return fromSource(render::TextureSource::create(std::move(pixels))); }

TexturePtr Texture::fromSource(std::shared_ptr<render::TextureSource> source) {
    Rectangle r{0, 0, double(source->width()), double(source->height())};
    return std::make_shared<const Texture>(std::move(source), r, std::nullopt);
}

TexturePtr Texture::fromPngFile(const std::filesystem::path& file, std::string* error) {
    auto bitmap = render::Bitmap::loadPng(file, error);
    if (!bitmap) return nullptr;
    return fromBitmap(std::move(*bitmap));
}

TexturePtr Texture::subTexture(const TexturePtr& parent, Rectangle region, std::optional<Rectangle> frame) {
    Rectangle abs{parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
    return std::make_shared<const Texture>(parent->source_, abs, frame);
}

Point Texture::sourceUV(double u, double v) const {
    double sw = source_->width(), sh = source_->height();
    if (sw <= 0 || sh <= 0) return {};
    return {(region_.x + u * region_.width) / sw, (region_.y + v * region_.height) / sh};
}

render::Bitmap Texture::copyPixels() const {
    return source_->copyRegion(int(region_.x), int(region_.y), int(region_.width), int(region_.height));
}

}  // namespace vindel::platform::display
