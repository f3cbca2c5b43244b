#include "AppResources.h"

#include <fstream>
#include <sstream>

#include "app/theme/resources/EmbeddedResources.h"

namespace vindel::apptest {

std::filesystem::path appDir() { return VINDEL_TEST_APP_DIR; }

platform::display::AssetManager& sharedAssets() {
    static auto* assets = [] {
        auto* a = new platform::display::AssetManager();  // kept for the whole binary: textures outlive stages
        theme::resources::EmbeddedResources::enqueue(*a, appDir());
        a->loadQueue();
        return a;
    }();
    return *assets;
}

brevio::utils::LocaleManager& sharedLocale() {
    static auto* locale = [] {
        auto* l = new brevio::utils::LocaleManager({"pt_BR"});
        l->loadBundleFile(appDir(), "pt_BR", "locale");
        l->loadBundleFile(appDir(), "pt_BR", "errors");
        return l;
    }();
    return *locale;
}

TestAppDir::TestAppDir(const std::filesystem::path& root,
                       const std::function<std::string(const std::string&)>& editConfig)
    : path_(root / "app") {
    namespace fs = std::filesystem;
    const fs::path built = appDir();
    fs::create_directories(path_);
    for (const auto& entry : fs::directory_iterator(built))
        if (entry.path().filename() != "config.xml") fs::create_symlink(entry.path(), path_ / entry.path().filename());
    std::ifstream in(built / "config.xml", std::ios::binary);
    std::stringstream config;
    config << in.rdbuf();
    std::ofstream(path_ / "config.xml") << editConfig(config.str());
    fs::create_directories(root / "storage");
    appDirEnv_.emplace("VINDEL_APP_DIR", path_.c_str());
    storageEnv_.emplace("VINDEL_STORAGE_DIR", (root / "storage").c_str());
}

}  // namespace vindel::apptest
