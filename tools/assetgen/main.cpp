// assetgen: draws the app's pictures, fonts, skeletons, particles and sounds into a folder.
//
//   assetgen --out <app dir> --bundle <achievements bundle> --regular F --bold F --oblique F
//            --condensed-bold F --icons F
//
// Output (all under <app dir>): assets/atlas1.png|xml, assets/atlas2.png|xml, assets/achievements.png|xml,
// assets/khan_academy_popup.png, assets/fonts/*.fnt, assets/animations/<name>/..., assets/particles/stars.pex,
// audios/birds/<bird>.wav and assets/assets.stamp. The same inputs give the same bytes.

#include <chrono>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "Gen.h"

using namespace vindel::assetgen;

namespace {

// The bird names ("id_<type>=<file>" lines) and the type ids of the achievements bundle.
void readBundle(const std::filesystem::path& file, std::set<std::string>& birds, std::set<int>& types) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        auto trim = [](std::string s) {
            while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
            std::size_t i = 0;
            while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == '\xEF' || s[i] == '\xBB' ||
                                    s[i] == '\xBF'))
                ++i;
            return s.substr(i);
        };
        std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
        if (key.rfind("id_", 0) != 0 || value.empty()) continue;
        birds.insert(value);
        types.insert(std::atoi(key.c_str() + 3));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out, bundle;
    FontFiles& fonts = fontFiles();
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i], v = argv[i + 1];
        if (k == "--out") out = v;
        else if (k == "--bundle") bundle = v;
        else if (k == "--regular") fonts.regular = v;
        else if (k == "--bold") fonts.bold = v;
        else if (k == "--oblique") fonts.oblique = v;
        else if (k == "--condensed-bold") fonts.condensedBold = v;
        else if (k == "--icons") fonts.icons = v;
        else {
            std::cerr << "assetgen: unknown option " << k << "\n";
            return 2;
        }
    }
    if (out.empty() || fonts.regular.empty() || fonts.bold.empty() || fonts.oblique.empty() ||
        fonts.condensedBold.empty() || fonts.icons.empty()) {
        std::cerr << "assetgen: --out and the five font files are required\n";
        return 2;
    }
    try {
        auto started = std::chrono::steady_clock::now();
        std::filesystem::path assets = out / "assets";
        std::set<std::string> birds;
        std::set<int> types;
        if (!bundle.empty()) readBundle(bundle, birds, types);
        std::vector<std::string> skins;
        for (int t : types) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%03d", t);
            skins.push_back(buf);
        }

        // Sounds and the particle file are independent of the pictures: write them alongside.
        std::thread sideWork([&] {
            for (auto& b : birds) writeBirdSound(out / "audios" / "birds" / (b + ".wav"), b);
            writeParticles(assets / "particles" / "stars.pex");
        });

        SkeletonOutput skeletons = writeSkeletons(assets, skins);
        std::vector<Picture> pages = bakeFonts(assets / "fonts");
        std::vector<Picture> textures = drawTextures(skeletons.sheets);

        // atlas1: the menu, login, popups and common pictures with the font pages; atlas2: the apps.
        std::vector<Picture> first, second;
        for (auto& p : textures) (p.name.rfind("apps/", 0) == 0 ? second : first).push_back(std::move(p));
        for (auto& p : pages) first.push_back(std::move(p));
        std::thread secondSheet([&] {
            Sheet s = packSheet("atlas2", std::move(second), 2048);
            writePng(assets / "atlas2.png", s.picture);
            writeAtlasXml(assets / "atlas2.xml", "atlas2.png", s.regions);
        });
        Sheet s1 = packSheet("atlas1", std::move(first), 2048);
        writePng(assets / "atlas1.png", s1.picture);
        writeAtlasXml(assets / "atlas1.xml", "atlas1.png", s1.regions);
        writePng(assets / "khan_academy_popup.png", drawKhanPicture());
        secondSheet.join();
        sideWork.join();

        writeText(assets / "assets.stamp", "assetgen output complete\n");
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        std::cout << "assetgen: wrote " << assets.string() << " in " << ms.count() << " ms\n";
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
