/*
 * Keeps an image that is pending behind a callback, held here as a bitmap, or lent to a renderer
 * and reached through its reader. Reads settle pending pixels first; after that pixels() brings a
 * lent image home and ends the custody, while copyRegion() asks the reader for the needed part and
 * leaves the custody as it is. Replacing the pixels cancels both other states and raises the
 * counters that tell renderers to look again.
 */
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

std::shared_ptr<TextureSource> TextureSource::pending(int width, int height, std::function<Bitmap()> arrive) {
    return std::make_shared<TextureSource>(width, height, std::move(arrive));
}

TextureSource::TextureSource(int width, int height, std::function<Bitmap()> arrive)
    : pending_(std::move(arrive)), width_(std::max(0, width)), height_(std::max(0, height)), id_(nextSourceId()) {}

void TextureSource::settle() const {
    if (!pending_) return;
    // Moved out and cleared before the call, so the callback runs at most once, even if it reads
    // this source itself.
    auto arrive = std::move(pending_);
    pending_ = nullptr;
    Bitmap got = arrive();
    // width() and height() were promised before the pixels came, so a bitmap of another size is
    // swapped for a blank one of the promised size.
    pixels_ = got.width() == width_ && got.height() == height_ ? std::move(got) : Bitmap(width_, height_);
}

const Bitmap& TextureSource::pixels() const {
    settle();
    if (reader_) takeBack(reader_(0, 0, width_, height_));
    return pixels_;
}

Bitmap TextureSource::copyRegion(int x, int y, int width, int height) const {
    settle();
    Bitmap out(std::max(0, width), std::max(0, height));
    if (!reader_) {
        out.blit(pixels_, -x, -y);
        return out;
    }
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + width), y1 = std::min(height_, y + height);
    // Only the overlap is requested. For x = -5 and width 20 on an image 10 wide, x0 = 0 and x1 =
    // 10, and the piece lands at column 5 of out.
    if (x1 > x0 && y1 > y0) out.blit(reader_(x0, y0, x1 - x0, y1 - y0), x0 - x, y0 - y);
    return out;
}

void TextureSource::replacePixels(Bitmap pixels) {
    // A callback that has not run yet is dropped, so late pixels cannot overwrite the new ones.
    pending_ = nullptr;
    reader_ = nullptr;
    keeper_ = nullptr;
    pixels_ = std::move(pixels);
    width_ = pixels_.width();
    height_ = pixels_.height();
    ++version_;
    ++contentRevision_;
}

void TextureSource::lendPixels(const void* keeper, RegionReader reader) const {
    // Pending pixels must come in before the local bitmap is emptied; the version stays, as the
    // content has not changed.
    settle();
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
