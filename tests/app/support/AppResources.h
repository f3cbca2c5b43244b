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

#include <functional>
#include <optional>
#include <string>

#include "ScopedEnv.h"

namespace vindel::apptest {

// A UDP port nobody holds right now (the kernel's pick).
int freeUdpPort();
// The shipped config with the fixed endpoints on a closed loopback port, the local endpoint on the
// school server's HTTP port and the search on these UDP ports.
std::string schoolServerConfig(std::string config, int httpPort, int udpIn, int udpOut);

// A private copy of the built app dir under `root` for a whole-app test: every entry linked, config.xml
// rewritten by `editConfig`, and VINDEL_APP_DIR / VINDEL_STORAGE_DIR (root/storage) set until destruction.
class TestAppDir {
public:
    TestAppDir(const std::filesystem::path& root, const std::function<std::string(const std::string&)>& editConfig);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::optional<ScopedEnv> appDirEnv_, storageEnv_;
};

}  // namespace vindel::apptest
