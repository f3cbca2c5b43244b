#pragma once
// For the atlas and font targets: a small page to cut regions from, and the checks every region
// the parsers accept must pass.

#include <cmath>

#include "FuzzSupport.h"
#include "platform/display/Texture.h"

namespace vindel::fuzz {

inline const platform::display::TexturePtr& page() {
    static const platform::display::TexturePtr texture =
        platform::display::Texture::fromBitmap(platform::render::Bitmap(64, 48, 0xFFFFFFFF));
    return texture;
}

// Finite and inside the page; its pixels can be copied.
inline void checkRegion(const platform::display::Texture& texture) {
    const auto& r = texture.region();
    VINDEL_FUZZ_CHECK(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height));
    VINDEL_FUZZ_CHECK(r.x >= 0 && r.y >= 0 && r.right() <= 64 && r.bottom() <= 48);
    VINDEL_FUZZ_CHECK(std::isfinite(texture.width()) && std::isfinite(texture.height()));
    (void)texture.copyPixels();
}

}  // namespace vindel::fuzz
