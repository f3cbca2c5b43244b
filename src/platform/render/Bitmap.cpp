/*
 * Holds the pixel operations and PNG codec of an RGBA image stored as one packed buffer. Drawing
 * clips to the bitmap, while single-pixel access only asserts its range. Decoding first tries a
 * direct libpng reader for plain 8-bit RGBA files and, if that declines or fails, starts again
 * from the same bytes with libpng's simplified reader, which supplies the error text. Loading a
 * file reads it whole and hands it to that decoder.
 */
#include "platform/render/Bitmap.h"

#include <png.h>

#include <cassert>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace vindel::platform::render {

Bitmap::Bitmap(int width, int height, std::uint32_t rgba)
    : Bitmap(width, height, Unfilled{}) {
    if (rgba == 0) std::memset(pixels_.get(), 0, size_);
    else fillRect(0, 0, width, height, rgba);
}

// The cast makes the product size_t from its first factor, so a large image does not overflow int.
// size_ is declared before pixels_ and is therefore set when the buffer is allocated.
Bitmap::Bitmap(int width, int height, Unfilled)
    : width_(width), height_(height), size_(static_cast<std::size_t>(width) * height * 4),
      pixels_(std::make_unique_for_overwrite<std::uint8_t[]>(size_)) {
    assert(width >= 0 && height >= 0);
}

Bitmap::Bitmap(const Bitmap& other) : Bitmap(other.width_, other.height_, Unfilled{}) {
    // An empty source may have a null buffer, which memcpy must not get even for zero bytes.
    if (size_) std::memcpy(pixels_.get(), other.pixels_.get(), size_);
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      size_(std::exchange(other.size_, 0)), pixels_(std::move(other.pixels_)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    size_ = std::exchange(other.size_, 0);
    pixels_ = std::move(other.pixels_);
    return *this;
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    // The copy is complete before this bitmap changes, so a failed allocation leaves the old
    // pixels in place.
    if (this != &other) *this = Bitmap(other);
    return *this;
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    // Rows are packed: at width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void Bitmap::setPixel(int x, int y, std::uint32_t rgba) {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = rgba >> 24;
    p[1] = (rgba >> 16) & 0xff;
    p[2] = (rgba >> 8) & 0xff;
    p[3] = rgba & 0xff;
}

void Bitmap::fillRect(int x, int y, int w, int h, std::uint32_t rgba) {
    // Clips to half-open ranges: x = -2 with w = 5 fills columns 0 to 2. An empty range draws
    // nothing.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) setPixel(xx, yy, rgba);
}

void Bitmap::blit(const Bitmap& src, int x, int y) {
    for (int sy = 0; sy < src.height_; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= height_) continue;
        // Source columns that land inside this bitmap. With x = -3, a source 8 wide and a target
        // 10 wide, columns 3 to 7 go to target columns 0 to 4. Pixels are replaced, alpha
        // included, not blended.
        int sx0 = std::max(0, -x), sx1 = std::min(src.width_, width_ - x);
        if (sx1 <= sx0) continue;
        std::memcpy(&pixels_[(static_cast<std::size_t>(dy) * width_ + x + sx0) * 4],
                    &src.pixels_[(static_cast<std::size_t>(sy) * src.width_ + sx0) * 4],
                    static_cast<std::size_t>(sx1 - sx0) * 4);
    }
}

namespace {

// Larger than any texture a GPU takes; a header claiming more is refused before its pixels are allocated.
constexpr png_uint_32 kMaxPngSide = 16384;

struct PngReader {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    // offset never passes the size, so the subtraction cannot wrap. png_error does not return, so
    // the copy below runs only when enough bytes remain.
    if (count > reader->bytes.size() - reader->offset) png_error(png, "PNG file is cut short");
    std::memcpy(out, reader->bytes.data() + reader->offset, count);
    reader->offset += count;
}

void ignorePngWarning(png_structp, png_const_charp) {}
// libpng requires an error handler that never returns; this one lands at the setjmp in
// readPlainRgba().
[[noreturn]] void failPngRead(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// The rows point into the bitmap's buffer, so the bitmap must not be replaced once they are set.
struct PlainRead {
    PngReader reader;
    Bitmap bitmap;
    std::vector<png_bytep> rows;
};

// Everything it changes lives in `read`, outside the frame the error jump returns to.
bool readPlainRgba(png_structp png, png_infop info, PlainRead& read) {
    // Must precede the libpng calls below, as an error in them jumps back here. The jump skips
    // destructors, so no local that owns memory may be live across those calls.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &read.reader, readPngBytes);
#if defined(PNG_SET_OPTION_SUPPORTED) && defined(PNG_IGNORE_ADLER32)
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // Tested on the header before the pixels are allocated; files that fail are left to the
    // general reader.
    const bool plain = png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB_ALPHA && png_get_bit_depth(png, info) == 8 &&
                       png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                       !png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP) && width <= kMaxPngSide &&
                       height <= kMaxPngSide;
    if (!plain) return false;
    read.bitmap = Bitmap(static_cast<int>(width), static_cast<int>(height), Bitmap::Unfilled{});  // every row is read
    read.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) read.rows[y] = read.bitmap.data() + static_cast<std::size_t>(y) * width * 4;
    png_read_image(png, read.rows.data());
    // Reads on to the end chunk, so a file cut off after its pixels is refused here as well.
    png_read_end(png, nullptr);
    return true;
}

// 8-bit RGBA without interlacing or colour-space chunks needs no conversion and is read row by
// row. The zlib checksum is skipped: the chunk CRCs already guard the compressed bytes, and the
// checksum over the inflated pixels costs a tenth of a large atlas's decode. Null for a file of
// another kind or a broken one: the general reader then takes it (and says what is wrong).
std::optional<Bitmap> decodePlainRgba(std::span<const std::uint8_t> bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failPngRead, ignorePngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    PlainRead read{PngReader{bytes}, {}, {}};
    const bool ok = info && readPlainRgba(png, info, read);
    // Runs on success and failure alike, since the error jump ends inside readPlainRgba() and
    // comes back as false.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok) return std::nullopt;
    // A member is not moved implicitly on return; without std::move the whole image would be
    // copied.
    return std::move(read.bitmap);
}

}  // namespace

std::optional<Bitmap> Bitmap::decodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    if (auto plain = decodePlainRgba(bytes)) return plain;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        if (error) *error = image.message;
        return std::nullopt;
    }
    if (image.width > kMaxPngSide || image.height > kMaxPngSide) {
        if (error) *error = "PNG larger than " + std::to_string(kMaxPngSide) + " pixels on a side";
        // After a successful begin, libpng holds read state that must be freed when the read is
        // abandoned.
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap out(static_cast<int>(image.width), static_cast<int>(image.height), Unfilled{});  // the reader writes every pixel
    // Stride 0 means tightly packed rows, which is this bitmap's layout.
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) {
        if (error) *error = image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

std::optional<Bitmap> Bitmap::loadPng(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + file.string();
        return std::nullopt;
    }
    // Stream buffer iterators take raw bytes without skipping whitespace. The extra parentheses
    // keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodePng(bytes, error);
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    // Screenshots and test output, written often and read back locally: speed over size.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The zeros ask for no conversion to 8 bits and for packed rows; libpng returns nonzero on
    // success.
    return png_image_write_to_file(&image, file.string().c_str(), 0, pixels_.get(), 0, nullptr) != 0;
}

}  // namespace vindel::platform::render
