#pragma once
// An RGBA image in memory: 4 bytes per pixel in R, G, B, A order, straight (not premultiplied) alpha,
// rows top to bottom with no padding. PNG files are read and written with loadPng()/savePng().

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vindel::platform::render {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t rgba = 0);  // filled with one 0xRRGGBBAA colour

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::size_t byteSize() const { return pixels_.size(); }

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
    std::vector<std::uint8_t> pixels_;
};

}  // namespace vindel::platform::render
