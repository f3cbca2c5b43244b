/*
 * Builds one window of a nearest-texel stretch straight from the source picture. The byte offset
 * of every result column is worked out once, then each line finds its source row and gathers
 * four-byte texels through that table, or copies the line above when both fall on the same row.
 * The window's position only shifts the pixel index, so a pixel samples the same texel whichever
 * window it is made in.
 */
#include "platform/render/Stretch.h"

#include <cstring>
#include <vector>

namespace vindel::platform::render {

namespace {
// Result pixel i samples texel (step / 2 + i * step) >> 16 of its axis, step = (texels << 16) / pixels:
// SDL's nearest stretch, whose 32-bit sum this keeps (it wraps as SDL's does).
std::uint32_t stepOf(int texels, int pixels) {
    // Stretching 2 texels to 4 pixels gives step 131072 / 4 = 32768; the sums 16384, 49152, 81920
    // and 114688 then shift down to texels 0, 0, 1, 1.
    return static_cast<std::uint32_t>((static_cast<std::uint32_t>(texels) << 16) / static_cast<std::uint32_t>(pixels));
}
int texelAt(std::uint32_t step, int i) {
    return static_cast<int>((step / 2 + static_cast<std::uint32_t>(i) * step) >> 16);
}
}  // namespace

bool stretchWindow(const std::uint8_t* source, int sourcePitch, StretchRect from, int width, int height,
                   StretchRect window, std::uint8_t* out, int outPitch) {
    // Sizes stop at 0xffff because a larger one shifted left by 16 no longer fits 32 bits. The
    // source's own size is not known here, so the caller must pass a `from` that lies inside it.
    if (!source || !out || width <= 0 || height <= 0 || from.width <= 0 || from.height <= 0 || window.width <= 0 ||
        window.height <= 0 || from.x < 0 || from.y < 0 || window.x < 0 || window.y < 0 ||
        window.x + window.width > width || window.y + window.height > height || width > 0xffff || height > 0xffff ||
        from.width > 0xffff || from.height > 0xffff)
        return false;
    const std::uint32_t stepX = stepOf(from.width, width), stepY = stepOf(from.height, height);
    std::vector<int> columns(static_cast<std::size_t>(window.width));
    for (int i = 0; i < window.width; ++i) columns[std::size_t(i)] = (from.x + texelAt(stepX, window.x + i)) * 4;
    const std::size_t rowBytes = static_cast<std::size_t>(window.width) * 4;
    int lastRow = -1;
    for (int j = 0; j < window.height; ++j) {
        const int row = from.y + texelAt(stepY, window.y + j);
        std::uint8_t* line = out + static_cast<std::ptrdiff_t>(j) * outPitch;
        // lastRow starts at -1, which no row equals, so the first line is always gathered and
        // never looks above out.
        if (row == lastRow) {
            // Enlarged: this line samples the texels of the one above.
            std::memcpy(line, line - outPitch, rowBytes);
            continue;
        }
        const std::uint8_t* texels = source + static_cast<std::ptrdiff_t>(row) * sourcePitch;
        auto* to = reinterpret_cast<std::uint32_t*>(line);
        for (int i = 0; i < window.width; ++i) std::memcpy(to + i, texels + columns[std::size_t(i)], 4);
        lastRow = row;
    }
    return true;
}

}  // namespace vindel::platform::render
