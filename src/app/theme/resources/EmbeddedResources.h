#pragma once
// The app's resources: atlases, the loose image and the bitmap fonts under their constants'
// names, and every file of the folder "audios/birds" under its base name. enqueue() queues what
// the start-up and the login screen draw; enqueueAfterStart() the rest (the birds' atlas and
// calls, the popup image), loaded once the login screen shows.

#include <filesystem>
#include <vector>

#include "platform/display/Texture.h"

namespace vindel::platform::display {
class AssetManager;
}

namespace vindel::theme::resources {

struct EmbeddedResources final {
    EmbeddedResources() = delete;

    static std::filesystem::path assetsDir(const std::filesystem::path& appDir) { return appDir / "assets"; }
    static void enqueue(platform::display::AssetManager& assets, const std::filesystem::path& appDir);
    static void enqueueAfterStart(platform::display::AssetManager& assets, const std::filesystem::path& appDir);
    // The images of enqueue()'s atlases, once loaded: the login screen's first frame draws them.
    static std::vector<platform::display::TexturePtr> startImages(const platform::display::AssetManager& assets);
};

}  // namespace vindel::theme::resources
