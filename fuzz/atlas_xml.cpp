// The atlas XML: named regions of one image, optionally trimmed. Every region it accepts is looked
// up and its pixels copied, as images and slicing grids do.

#include "DisplaySupport.h"
#include "platform/display/TextureAtlas.h"

using namespace vindel;
using platform::display::TextureAtlas;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml = fuzz::textOf(data, size);
    (void)TextureAtlas::imageFileOf(xml);
    std::string error;
    auto atlas = TextureAtlas::parse(xml, fuzz::page(), &error);
    VINDEL_FUZZ_CHECK(atlas || !error.empty());
    if (!atlas) return 0;
    for (const auto& name : atlas->names()) {
        auto texture = atlas->texture(name);
        VINDEL_FUZZ_CHECK(texture != nullptr);
        fuzz::checkRegion(*texture);
    }
    return 0;
}
