// The bitmap fonts' XML (BMFont text format in XML form): metrics, glyphs on page 0 and kerning.
// The metrics of an accepted font are usable numbers and every glyph's region can be cut.

#include <cmath>

#include "DisplaySupport.h"
#include "platform/display/BitmapFont.h"

using namespace vindel;
using platform::display::BitmapFont;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml = fuzz::textOf(data, size);
    (void)BitmapFont::pageFileOf(xml);
    std::string error;
    auto font = BitmapFont::parse(xml, fuzz::page(), &error);
    VINDEL_FUZZ_CHECK(font || !error.empty());
    if (!font) return 0;
    VINDEL_FUZZ_CHECK(std::isfinite(font->size()) && font->size() > 0);
    VINDEL_FUZZ_CHECK(std::isfinite(font->lineHeight()) && font->lineHeight() > 0);
    VINDEL_FUZZ_CHECK(std::isfinite(font->baseline()));
    for (char32_t code = 0; code < 256; ++code) {
        const auto* glyph = font->charFor(code);
        if (!glyph) continue;
        VINDEL_FUZZ_CHECK(std::isfinite(glyph->xOffset) && std::isfinite(glyph->yOffset) &&
                          std::isfinite(glyph->xAdvance));
        if (glyph->texture) fuzz::checkRegion(*glyph->texture);
        VINDEL_FUZZ_CHECK(std::isfinite(font->kerning(code, U'A')));
    }
    return 0;
}
