/*
 * Builds skeleton data from three inputs: the skeleton's JSON text, an atlas and a scale. The
 * atlas either comes ready from the asset manager or is cut here from a descriptor file and a page
 * texture. Each step that fails returns early with a message in the result, so the skeleton reader
 * only runs once both text and atlas exist.
 */
#include "app/theme/resources/Animations.h"

#include <fstream>
#include <iterator>

#include "platform/display/AssetManager.h"
#include "platform/display/TextureAtlas.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::theme::resources {

namespace {
// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives nullopt,
// while an empty file gives an empty string, so callers can tell the two apart.
std::optional<std::string> readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
}  // namespace

platform::skeleton::SkeletonReadResult Animations::read(const platform::display::AssetManager& assets,
                                                        const std::filesystem::path& assetsDir,
                                                        const std::string& atlasXml, const std::string& json,
                                                        const std::string& pageTexture, float scale) {
    using platform::display::TextureAtlas;
    platform::skeleton::SkeletonReadResult failed;
    auto text = readText(assetsDir / json);
    if (!text) {
        failed.error = "cannot read " + json;
        return failed;
    }
    std::shared_ptr<const TextureAtlas> atlas;
    // pageTexture is ignored on this path, since the shared atlas already carries its page.
    if (atlasXml.empty()) {
        atlas = assets.atlas("achievements");
    } else {
        auto xml = readText(assetsDir / atlasXml);
        if (!xml) {
            failed.error = "cannot read " + atlasXml;
            return failed;
        }
        platform::display::TexturePtr page;
        std::string error;
        if (pageTexture.empty()) page = platform::display::Texture::fromPngFile(assetsDir / LoadAtlas, &error);
        else page = assets.texture(pageTexture);
        // Parsing needs a page, so a null page skips it and leaves atlas null for the check below.
        if (page) atlas = TextureAtlas::parse(*xml, page, &error);
        if (!atlas) {
            // The PNG loader and the parser are handed error to fill, but the asset manager lookup
            // is not. A blank error is therefore reported as a page texture that was not found.
            failed.error = atlasXml + ": " + (error.empty() ? "no page texture \"" + pageTexture + "\"" : error);
            return failed;
        }
    }
    if (!atlas) {
        failed.error = "no atlas \"achievements\"";
        return failed;
    }
    return platform::skeleton::SkeletonAnimation::readData(*text, atlas, scale);
}

}  // namespace vindel::theme::resources
