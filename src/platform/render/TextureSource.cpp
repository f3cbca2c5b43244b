#include "platform/render/TextureSource.h"

namespace vindel::platform::render {

namespace {
std::uint64_t nextSourceId() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

TextureSource::TextureSource(Bitmap pixels) : pixels_(std::move(pixels)), id_(nextSourceId()) {}

std::shared_ptr<TextureSource> TextureSource::create(Bitmap pixels) {
    return std::make_shared<TextureSource>(std::move(pixels));
}

void TextureSource::replacePixels(Bitmap pixels) {
    pixels_ = std::move(pixels);
    ++version_;
}

}  // namespace vindel::platform::render
