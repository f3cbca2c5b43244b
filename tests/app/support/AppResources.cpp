#include "AppResources.h"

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

}  // namespace vindel::apptest
