#include "platform/render/TextureSource.h"

#include <algorithm>

namespace vindel::platform::render {

namespace {
std::uint64_t nextSourceId() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

TextureSource::TextureSource(Bitmap pixels)
    : pixels_(std::move(pixels)), width_(pixels_.width()), height_(pixels_.height()), id_(nextSourceId()) {}

std::shared_ptr<TextureSource> TextureSource::create(Bitmap pixels) {
    return std::make_shared<TextureSource>(std::move(pixels));
}

const Bitmap& TextureSource::pixels() const {
    if (reader_) takeBack(reader_(0, 0, width_, height_));
    return pixels_;
}

Bitmap TextureSource::copyRegion(int x, int y, int width, int height) const {
    Bitmap out(std::max(0, width), std::max(0, height));
    if (!reader_) {
        out.blit(pixels_, -x, -y);
        return out;
    }
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + width), y1 = std::min(height_, y + height);
    if (x1 > x0 && y1 > y0) out.blit(reader_(x0, y0, x1 - x0, y1 - y0), x0 - x, y0 - y);
    return out;
}

void TextureSource::replacePixels(Bitmap pixels) {
    reader_ = nullptr;
    keeper_ = nullptr;
    pixels_ = std::move(pixels);
    width_ = pixels_.width();
    height_ = pixels_.height();
    ++version_;
    ++contentRevision_;
}

void TextureSource::lendPixels(const void* keeper, RegionReader reader) const {
    keeper_ = keeper;
    reader_ = std::move(reader);
    pixels_ = Bitmap();
}

void TextureSource::takeBack(Bitmap pixels) const {
    reader_ = nullptr;
    keeper_ = nullptr;
    pixels_ = std::move(pixels);
}

}  // namespace vindel::platform::render
