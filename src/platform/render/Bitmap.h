#pragma once
// An RGBA image in memory: 4 bytes per pixel in R, G, B, A order, straight (not premultiplied) alpha,
// rows top to bottom with no padding. PNG files are read and written with loadPng()/savePng().

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <memory>
#include <string>
#include <vector>

namespace vindel::platform::render {

class Bitmap {
public:
    // For pixels the caller writes in full before anything reads them (a decoder, a file read):
    // they are not cleared first, which for a large atlas costs as much as reading it.
    struct Unfilled {};

    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t rgba = 0);  // filled with one 0xRRGGBBAA colour
    Bitmap(int width, int height, Unfilled);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    // A moved-from bitmap is empty (0x0, no pixels), as its size and its buffer must agree.
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    std::uint8_t* data() { return pixels_.get(); }
    const std::uint8_t* data() const { return pixels_.get(); }
    std::size_t byteSize() const { return size_; }

    std::uint32_t pixel(int x, int y) const;  // 0xRRGGBBAA; asserts inside
    void setPixel(int x, int y, std::uint32_t rgba);
    void fillRect(int x, int y, int w, int h, std::uint32_t rgba);  // clipped to the bitmap
    // Copies src into this bitmap with its top-left at (x, y); clipped.
    void blit(const Bitmap& src, int x, int y);

    // PNG codec (8-bit RGBA out; any PNG colour type in). nullopt with *error set on failure.
    static std::optional<Bitmap> decodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    static std::optional<Bitmap> loadPng(const std::filesystem::path& file, std::string* error = nullptr);
    bool savePng(const std::filesystem::path& file) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::size_t size_ = 0;
    std::unique_ptr<std::uint8_t[]> pixels_;  // size_ bytes; copied and cleared with memcpy/memset
};

}  // namespace vindel::platform::render
