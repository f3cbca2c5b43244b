// The generated pictures and fonts of the build tree, loaded as the app loads them: looks that
// people reported as broken, checked on the pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "app/theme/resources/EmbeddedResources.h"
#include "app/theme/resources/Fonts.h"
#include "app/theme/resources/T.h"
#include "platform/display/AssetManager.h"
#include "platform/display/FontRegistry.h"
#include "platform/render/Bitmap.h"

namespace vindel::assetgen {
namespace {

using platform::render::Bitmap;
using theme::resources::T;

struct Loaded {
    platform::display::FontRegistry fonts;
    platform::display::AssetManager assets{&fonts};
};

platform::display::AssetManager& assets() {
    static Loaded* loaded = [] {
        auto* l = new Loaded;
        theme::resources::EmbeddedResources::enqueue(l->assets, VINDEL_TEST_APP_DIR);
        theme::resources::EmbeddedResources::enqueueAfterStart(l->assets, VINDEL_TEST_APP_DIR);
        l->assets.loadQueue();
        return l;
    }();
    return loaded->assets;
}

Bitmap pixelsOf(const std::string& name) {
    auto tex = assets().texture(name);
    EXPECT_NE(tex, nullptr) << name;
    return tex ? tex->copyPixels() : Bitmap(1, 1, 0);
}

std::set<char32_t> lettersOfTheBundles() {
    std::set<char32_t> out;
    for (auto& e : std::filesystem::recursive_directory_iterator(VINDEL_TEST_LOCALE_DIR)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::size_t i = 0; i < s.size();) {
            auto b = static_cast<unsigned char>(s[i]);
            int n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
            char32_t c = n == 1 ? b : b & (0x3F >> (n - 1));
            for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            i += n;
            if (c >= 0x20 && c != 0xFEFF) out.insert(c);  // the byte-order mark is no letter
        }
    }
    return out;
}

double luminance(std::uint32_t rgba) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(((rgba >> 24) & 0xFF) / 255.0) + 0.7152 * lin(((rgba >> 16) & 0xFF) / 255.0) +
           0.0722 * lin(((rgba >> 8) & 0xFF) / 255.0);
}

TEST(GeneratedFonts, EveryFontHasEveryLetterOfTheBundlesAndTheMiddleDot) {
    auto letters = lettersOfTheBundles();
    ASSERT_GT(letters.size(), 60u);
    letters.insert(U'\u00B7');  // the app popup's description line starts with it
    for (auto& d : theme::resources::Fonts::descriptors()) {
        auto font = assets().font(d.fontName);
        ASSERT_NE(font, nullptr) << d.fontName;
        for (char32_t c : letters)
            EXPECT_NE(font->charFor(c), nullptr) << d.fontName << " lacks U+" << std::hex << static_cast<unsigned>(c);
    }
}

int dotGapOfI(const std::string& fontName) {
    auto font = assets().font(fontName);
    const auto* i = font ? font->charFor(U'i') : nullptr;
    if (!i || !i->texture) return -1;
    Bitmap g = i->texture->copyPixels();
    int longest = 0, gap = 0;
    bool inked = false;
    for (int y = 0; y < g.height(); ++y) {
        int alpha = 0;
        for (int x = 0; x < g.width(); ++x) alpha = std::max<int>(alpha, g.pixel(x, y) & 0xFF);
        if (alpha > 40) {
            if (inked) longest = std::max(longest, gap);
            inked = true;
            gap = 0;
        } else if (inked) {
            ++gap;
        }
    }
    return longest;
}

// Labels are drawn smaller than the pages: a thickened face must keep the gap under the dot of "i"
// its plain face has, or the dot merges into the stem.
TEST(GeneratedFonts, ThickenedFacesKeepTheGapUnderTheDotOfI) {
    using F = theme::resources::Fonts;
    EXPECT_GE(dotGapOfI(F::MyriadProRegular), 2);
    EXPECT_GE(dotGapOfI(F::MyriadProSemiBold), dotGapOfI(F::MyriadProRegular));
    EXPECT_GE(dotGapOfI(F::MyriadProBlack), dotGapOfI(F::MyriadProBold));
}

TEST(GeneratedArt, WhiteHomeIconIsAWhiteGlyphOnTransparent) {
    Bitmap b = pixelsOf(T::MENU_ICONE_HOME_WHITE);
    int covered = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            std::uint32_t p = b.pixel(x, y);
            if ((p & 0xFF) < 16) continue;
            ++covered;
            ASSERT_GE(std::min({p >> 24, (p >> 16) & 0xFF, (p >> 8) & 0xFF}), 0xF0u)
                << "a non-white pixel at " << x << "," << y;
        }
    EXPECT_GT(covered, 0);
    EXPECT_LT(covered, b.width() * b.height() / 2) << "the glyph sits on a filled disc";
    EXPECT_EQ(b.pixel(b.width() / 2, 1) & 0xFF, 0u);  // where the disc's rim was
}

// White labels sit across the whole height of the apps-bar skins: the top highlight stays close
// to the body colour so white text keeps its contrast there.
TEST(GeneratedArt, AppsBarSkinsKeepTheirTopHighlightFaint) {
    for (const std::string* name : {&T::MENU_CB_002, &T::MENU_CB_003, &T::MENU_CB_005, &T::MENU_CB_008,
                                    &T::MENU_CB_010, &T::MENU_CB_012, &T::MENU_CB_013}) {
        Bitmap b = pixelsOf(*name);
        double lightest = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = b.width() / 4; x < b.width() * 3 / 4; ++x)
                if ((b.pixel(x, y) & 0xFF) == 0xFF) lightest = std::max(lightest, luminance(b.pixel(x, y)));
        double body = luminance(b.pixel(b.width() / 2, b.height() / 2));
        EXPECT_LE((lightest + 0.05) / (body + 0.05), 1.2) << *name;
    }
}

}  // namespace
}  // namespace vindel::assetgen
