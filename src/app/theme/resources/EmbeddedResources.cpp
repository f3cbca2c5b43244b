/*
 * Queues the app's files on the asset manager in two batches and hands back the first batch's
 * atlas images. Nothing is loaded here: startImages() only finds images once the queue filled by
 * enqueue() has been loaded. The names given when queueing are the ones used later to fetch.
 */
#include "app/theme/resources/EmbeddedResources.h"

#include "app/theme/resources/Atlas.h"
#include "app/theme/resources/Fonts.h"
#include "app/theme/resources/Sounds.h"
#include "platform/display/AssetManager.h"

namespace vindel::theme::resources {

void EmbeddedResources::enqueue(platform::display::AssetManager& assets, const std::filesystem::path& appDir) {
    const auto dir = assetsDir(appDir);
    assets.enqueue("atlas1", dir / Atlas::atlas1);
    assets.enqueue("atlas1_xml", dir / Atlas::atlas1_xml);
    assets.enqueue("atlas2", dir / Atlas::atlas2);
    assets.enqueue("atlas2_xml", dir / Atlas::atlas2_xml);
    // A font is queued under its constant's name, not under the font name that text formats use.
    for (const auto& font : Fonts::descriptors()) assets.enqueue(font.constant, dir / font.file);
}

std::vector<platform::display::TexturePtr> EmbeddedResources::startImages(const platform::display::AssetManager& assets) {
    std::vector<platform::display::TexturePtr> images;
    // An image that isn't loaded is skipped, so the result may hold fewer than two entries, or
    // none, but no null.
    for (const char* name : {"atlas1", "atlas2"})
        if (auto image = assets.texture(name)) images.push_back(std::move(image));
    return images;
}

void EmbeddedResources::enqueueAfterStart(platform::display::AssetManager& assets, const std::filesystem::path& appDir) {
    const auto dir = assetsDir(appDir);
    assets.enqueue("achievements", dir / Atlas::achievements);
    assets.enqueue("achievements", dir / Atlas::achievements_xml);
    assets.enqueue("khan_academy_popup", dir / Atlas::khan_academy_popup);
    // The sounds folder hangs off the app folder itself, so it is joined to appDir and not to dir.
    assets.enqueue(appDir / Sounds::BIRDS_FOLDER);
}

}  // namespace vindel::theme::resources
