#pragma once
// The generated resources loaded once per test binary, as the app's load queue loads them.

#include <filesystem>
#include <map>
#include <string>

#include "platform/display/AssetManager.h"
#include "platform/display/FontRegistry.h"

namespace vindel::theme::testing {

struct LoadedAssets {
    platform::display::FontRegistry fonts;
    platform::display::AssetManager assets{&fonts};

    static LoadedAssets& get();
    static std::filesystem::path appDir() { return VINDEL_TEST_APP_DIR; }
    static std::filesystem::path assetsDir() { return appDir() / "assets"; }
    // "id_<type>" -> bird file name, from the achievements bundle.
    static std::map<std::string, std::string> birdBundle();
};

}  // namespace vindel::theme::testing
