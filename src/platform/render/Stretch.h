#pragma once
// Nearest-texel stretching of 32-bit pixels, one window of the result at a time.
//
// SDL stretches a picture only whole: asked for a part of a large stretched picture (a background
// twice the screen's height, a list grown past the screen's edges) it stretches all of it into a new
// surface and copies the part out. stretchWindow() makes only the part, texel for texel what SDL's
// own nearest stretch of the whole picture holds there, so a picture made either way looks the same.

#include <cstdint>

namespace vindel::platform::render {

struct StretchRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Writes the window `window` (in the width x height result's pixels) of the source region `from`
// stretched to width x height into out (window.width x window.height pixels). Pitches in bytes.
// False (nothing written) when a size is not positive, `from` is empty or the window leaves the result.
bool stretchWindow(const std::uint8_t* source, int sourcePitch, StretchRect from, int width, int height,
                   StretchRect window, std::uint8_t* out, int outPitch);

}  // namespace vindel::platform::render
