/*
 * Loads the app's resources into one instance shared by the whole test binary, and reads the bird
 * names from a key=value text file. Both resource queues are filled before the single load, so
 * tests see start-up and later assets together. The bundle is parsed afresh on each call.
 */
#include "LoadedAssets.h"

#include <fstream>

#include "app/theme/resources/EmbeddedResources.h"

namespace vindel::theme::testing {

LoadedAssets& LoadedAssets::get() {
    static LoadedAssets* loaded = [] {
        // Never deleted, so references to it stay valid until the process ends.
        auto* a = new LoadedAssets;
        resources::EmbeddedResources::enqueue(a->assets, appDir());
        resources::EmbeddedResources::enqueueAfterStart(a->assets, appDir());
        a->assets.loadQueue();
        return a;
    }();
    return *loaded;
}

std::map<std::string, std::string> LoadedAssets::birdBundle() {
    std::map<std::string, std::string> out;
    std::ifstream in(VINDEL_TEST_BUNDLE);
    std::string line;
    auto trim = [](std::string s) {
        s.erase(0, s.find_first_not_of(" \t\r"));
        s.erase(s.find_last_not_of(" \t\r") + 1);
        return s;
    };
    while (std::getline(in, line)) {
        // Splits at the first '=' only, so a value may contain more of them.
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = trim(line.substr(0, eq));
        if (key.rfind("id_", 0) == 0) out[key] = trim(line.substr(eq + 1));
    }
    return out;
}

}  // namespace vindel::theme::testing
