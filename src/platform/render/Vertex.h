#pragma once
// What the renderer draws: triangles of output-space vertices, each batch over one texture source.

#include <cstdint>

namespace vindel::platform::render {

// Layout matches the GPU vertex the backend takes, so batches go out without conversion.
struct Vertex {
    float x = 0, y = 0;                    // output pixels
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;                    // 0..1 over the whole texture source
};

enum class BlendMode {
    Normal,  // source over, straight alpha
    None,    // copy: source replaces destination, alpha ignored for mixing
    Add,
};

// Integer clip rectangle in output pixels.
struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

enum class Backend {
    Accelerated,  // GPU renderer; falls back to Software when none is available
    Software,
};

}  // namespace vindel::platform::render
