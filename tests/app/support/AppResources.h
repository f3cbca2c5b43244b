#pragma once
// The app's generated resources and text bundles, loaded once per test binary from the build
// tree's app dir, for tests that style real views.

#include <filesystem>

#include "app/brevio/utils/LocaleManager.h"
#include "platform/display/AssetManager.h"

namespace vindel::apptest {

std::filesystem::path appDir();
platform::display::AssetManager& sharedAssets();  // the load queue of the app, loaded
brevio::utils::LocaleManager& sharedLocale();     // "locale" and "errors", pt_BR

}  // namespace vindel::apptest
