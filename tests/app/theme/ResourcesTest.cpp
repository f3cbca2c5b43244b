// The generated resources against what the code asks of them: every texture name, the skin
// grids, the fonts' glyphs, the skeletons' animations, the particle file and the bird sounds.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "LoadedAssets.h"
#include "app/theme/resources/Animations.h"
#include "app/theme/resources/Fonts.h"
#include "app/theme/resources/Particles.h"
#include "app/theme/resources/T.h"
#include "app/theme/resources/Textures.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/SkeletonData.h"

namespace vindel::theme {
namespace {

using resources::T;
using testing::LoadedAssets;

// One row of the texture name table: the constant's identifier as text, the string that constant
// holds, and the table's fetched flag.
struct NameRow {
    const char* constant;
    std::string name;
    bool fetched;
};
const std::vector<NameRow>& nameTable() {
    // The string is read from T::constant and the table's own name column is ignored here, so the
    // tests below check the value that code using T really gets.
    static const std::vector<NameRow> rows = {
#define VINDEL_TEXTURE_NAME(constant, name, fetched) {#constant, T::constant, fetched},
#include "app/theme/resources/TextureNames.inc"
#undef VINDEL_TEXTURE_NAME
    };
    return rows;
}

// Pins the table's totals as well as its contents: of 455 rows, 423 are flagged as fetched and 32
// are not. Adding or removing a row means updating these numbers too.
TEST(TextureNames, TableIsDistinctAndKeepsItsIrregularNames) {
    std::set<std::string> constants, names;
    int fetched = 0;
    for (auto& row : nameTable()) {
        constants.insert(row.constant);
        names.insert(row.name);
        // The bool counts as 0 or 1, so this sums the flagged rows.
        fetched += row.fetched;
    }
    // A set drops duplicates, so equal sizes prove that no identifier and no texture name occurs
    // twice.
    EXPECT_EQ(constants.size(), nameTable().size());
    EXPECT_EQ(names.size(), nameTable().size());
    EXPECT_EQ(nameTable().size(), 455u);
    EXPECT_EQ(fetched, 423);
    // Crossed digits, case and the names outside their area's prefix.
    EXPECT_EQ(T::APPS_FOLLOW_SCREENS_CHART_PROGRESS_c1, "apps/follow/screens/acerto2");
    EXPECT_EQ(T::APPS_FOLLOW_SCREENS_CHART_PROGRESS_c2, "apps/follow/screens/acerto1");
    EXPECT_EQ(T::APPS_EVALUATION_PROGRESS_ICON_C1, "apps/evaluation/acerto1");
    EXPECT_EQ(T::ALERT_COPYRIGHT_ICON, "login/copyright");
    EXPECT_EQ(T::ALERT_ICON_KHAN, "khan_academy_popup");
    EXPECT_EQ(T::MENU_BARRA_NAVEGACAO_POPUP_TITULO_DESABILITADO, "menu/labelOff");
    EXPECT_EQ(T::COMMON_BG_TILE, "common/bgTile");
    EXPECT_EQ(T::MENU_MODULE_RENDER_ADVANCE_INDICATED, "menu/module/module_advanced_indicated");
    EXPECT_EQ(T::MENU_MODULE_ACHIEVEMENT_TROPHY_GREY, "menu/module/trophy_grey");
}

TEST(TextureNames, EveryNameIsARegionOfTheLoadedAtlases) {
    auto& assets = LoadedAssets::get().assets;
    // The streamed message is evaluated only when the assertion fails, so front() is never called
    // on an empty list. The same holds for the other messages here that use front().
    ASSERT_TRUE(assets.errors().empty()) << assets.errors().front();
    // Missing names are gathered first, so one run reports how many there are instead of stopping
    // at the first.
    std::vector<std::string> missing;
    for (auto& row : nameTable())
        if (!assets.texture(row.name)) missing.push_back(row.name);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
    // Matched exactly, case included.
    EXPECT_EQ(assets.texture("menu/labeloff"), nullptr);
    ASSERT_NE(assets.atlas("achievements"), nullptr);
}

TEST(SkinTextures, EmptyBeforeInitializeAndEverySetFitsItsGridAfter) {
    resources::Textures textures;
    // Members come in different types: a plain TexturePtr is itself the pointer, while the sets
    // hold theirs in a texture field. The branch must be chosen at compile time, because a plain
    // pointer has no such field and an ordinary if would not compile.
    textures.forEachMember([](std::string_view member, const char*, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, platform::display::TexturePtr>)
            EXPECT_EQ(value, nullptr) << member;
        else
            EXPECT_EQ(value.texture, nullptr) << member;
    });

    textures.initialize(LoadedAssets::get().assets);
    EXPECT_TRUE(textures.missing().empty()) << textures.missing().front();
    int members = 0;
    textures.forEachMember([&](std::string_view member, const char*, const auto& value) {
        ++members;
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, platform::display::TexturePtr>) {
            EXPECT_NE(value, nullptr) << member;
        } else if constexpr (std::is_same_v<V, resources::Scale9Set>) {
            // A fatal assertion returns only from this lambda, so the dereferences below are
            // skipped for this member while the visit continues with the next.
            ASSERT_NE(value.texture, nullptr) << member;
            // The centre rectangle must end inside the texture: with x = 29 and width 2, the
            // texture has to be at least 31 pixels wide.
            EXPECT_GE(value.texture->width(), value.grid.x + value.grid.width) << member;
            EXPECT_GE(value.texture->height(), value.grid.y + value.grid.height) << member;
        } else {
            ASSERT_NE(value.texture, nullptr) << member;
            // These sets are divided along one axis only, so the side to measure depends on the
            // direction. The first two regions together may not exceed it.
            double length = value.direction == platform::display::Direction::Vertical ? value.texture->height()
                                                                                       : value.texture->width();
            EXPECT_GE(length, value.firstRegionSize + value.secondRegionSize) << member;
        }
    });
    EXPECT_EQ(members, 179);
    // Every visited member must have a texture by now, so this set, still empty after initialize,
    // has to lie outside what forEachMember visits.
    EXPECT_EQ(textures.menuContentItemRendererButtonDisabled.texture, nullptr);

    using platform::display::Direction;
    EXPECT_EQ(textures.menuModuleScrollbarThumb.direction, Direction::Vertical);
    EXPECT_EQ(textures.overviewBarraRankingTexture.direction, Direction::Vertical);
    EXPECT_EQ(textures.menuContentHorizontalScrollbarThumb.direction, Direction::Horizontal);
    // Two kinds of set over one texture, and shared grid objects.
    EXPECT_EQ(textures.appBtn1TurmaTexture.texture, textures.btStatusTextureUp.texture);
    EXPECT_EQ(textures.appBtn1TurmaTexture.firstRegionSize, 15);
    EXPECT_EQ(textures.btStatusTextureUp.grid.x, 29);
    EXPECT_EQ(textures.alertBackground.gridObject, textures.appAchievementPopupBox.gridObject);
    EXPECT_EQ(textures.alertBackgroundWhite.gridObject, textures.appAchievementPopupBox100.gridObject);
    // Compares addresses, not values: the set must point at the static grid itself, so an equal
    // copy would fail.
    EXPECT_EQ(textures.btStatusTextureUp.gridObject.get(), &resources::Textures::SCALE9_GRID_29X29x2);
    EXPECT_EQ(textures.boxLabelTexture.gridObject.get(), &resources::Textures::SCALE9_GRID_8X5x2);
}

// Checks each font for the basic Latin letters, digits, punctuation and accented letters listed
// here. A character new to the app's texts is covered only once it is added to this string.
TEST(Fonts, EveryFontLoadsWithTheLettersTheTextsUse) {
    auto& assets = LoadedAssets::get().assets;
    const std::u32string letters =
        U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 |/-+:.,;!?()%\"'áàâãéêíóôõúçÁÀÂÃÉÊÍÓÔÕÚÇ";
    ASSERT_EQ(resources::Fonts::descriptors().size(), 8u);
    for (auto& d : resources::Fonts::descriptors()) {
        auto font = assets.font(d.fontName);
        ASSERT_NE(font, nullptr) << d.fontName;
        EXPECT_EQ(font->pageName(), d.fontName);
        EXPECT_GT(font->lineHeight(), 0) << d.fontName;
        for (char32_t c : letters) {
            const auto* glyph = font->charFor(c);
            // The code point is printed in hexadecimal because the character may not show in a
            // log; a missing Á reads as U+c1.
            ASSERT_NE(glyph, nullptr) << d.fontName << " lacks U+" << std::hex << static_cast<unsigned>(c);
            EXPECT_GT(glyph->xAdvance, 0) << d.fontName;
            // A space needs a width to move the pen but may have no picture.
            if (c != U' ') {
                EXPECT_NE(glyph->texture, nullptr) << d.fontName;
            }
        }
    }
    EXPECT_GT(assets.font(resources::Fonts::MyriadProBoldBig)->size(), assets.font(resources::Fonts::MyriadProBold)->size());
}

TEST(Fonts, BitmapFontFormatDefaultsToTheFontsOwnSizeWhiteLeft) {
    resources::Fonts fonts;
    auto f = fonts.bitmapFont(resources::Fonts::MyriadProBold);
    EXPECT_EQ(f.font, "MyriadPro-Bold_0");
    // NaN marks a size that was not given. It compares unequal even to itself, so it has to be
    // tested with isnan and never with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(f.size));
    EXPECT_EQ(f.color, 0xFFFFFFu);
    EXPECT_EQ(f.align, platform::display::TextAlign::Left);
    // Alignment is passed as text and comes back as the enum value.
    auto g = fonts.bitmapFont(resources::Fonts::MyriadProRegular, 24, 0x222222, "center");
    EXPECT_EQ(g.size, 24);
    EXPECT_EQ(g.color, 0x222222u);
    EXPECT_EQ(g.align, platform::display::TextAlign::Center);
    EXPECT_EQ(fonts.nativeFormat().font, "Helvetica Neue,Helvetica,Arial,_sans");
    EXPECT_EQ(fonts.nativeFormat().size, 16);
    EXPECT_EQ(fonts.nativeFormat().color, 0x666666u);
}

TEST(Fonts, FactoriesMakeANewSmoothedRendererEachCallThatCutsNothingByDefault) {
    resources::Fonts fonts;
    auto a = fonts.defaultBitmapRendererFactory(), b = fonts.defaultBitmapRendererFactory();
    // Both renderers are still alive here, so different addresses prove that they are separate
    // objects.
    EXPECT_NE(a.get(), b.get());
    // NaN in a limit means that no limit is set, which is how a renderer cuts nothing by default.
    EXPECT_TRUE(std::isnan(a->limitX));
    auto shadow = fonts.dropShadowRendererFactory();
    auto multi = fonts.dropShadowMultiColorRendererFactory();
    EXPECT_TRUE(std::isnan(multi->limitY));
    // The braced list needs a single element type, so each pointer is cast to the common base
    // before the loop.
    for (platform::display::BitmapTextRenderer* r : {static_cast<platform::display::BitmapTextRenderer*>(a.get()),
                                                     static_cast<platform::display::BitmapTextRenderer*>(shadow.get()),
                                                     static_cast<platform::display::BitmapTextRenderer*>(multi.get())})
        EXPECT_TRUE(r->smoothing());
    EXPECT_NE(fonts.defaultTextEditor().get(), nullptr);
    // The login prompts' renderer shows the shared system-font look in the regular bitmap face.
    auto prompt = fonts.defaultRendererFactory();
    EXPECT_EQ(prompt->textFormat().font, resources::Fonts::MyriadProRegular);
    EXPECT_EQ(prompt->textFormat().size, 16);
    EXPECT_EQ(prompt->textFormat().color, 0x666666u);
}

// One skeleton to read, with the animations that must be present in it. An empty xml or page is
// handed to the reader as it is, and an empty animations list asks for no particular name.
struct SkeletonCase {
    const char* name;
    std::string xml, json, page;
    std::vector<std::string> animations;
};

class Skeletons : public ::testing::TestWithParam<SkeletonCase> {};

TEST_P(Skeletons, ReadWithEveryAnimationPlayedAndNonZeroDurations) {
    using A = resources::Animations;
    const auto& c = GetParam();
    // The skeleton is read anew for each case, while the assets it draws on are the shared,
    // already loaded ones.
    auto result = A::read(LoadedAssets::get().assets, LoadedAssets::assetsDir(), c.xml, c.json, c.page);
    ASSERT_TRUE(result) << result.error;
    for (auto& name : c.animations) {
        const auto* anim = result.data->findAnimation(name);
        ASSERT_NE(anim, nullptr) << name;
        // An animation can be found by name and still have no length, so the duration is checked
        // separately.
        EXPECT_GT(anim->duration, 0) << name;
    }
    // For the cases that list no names (score, trophy and stars) this is the only check that the
    // file holds any animation.
    EXPECT_FALSE(result.data->animations.empty());
}

using A = resources::Animations;
// The last argument names each test after its case. GoogleTest requires these names to be unique
// and made of letters, digits or underscores, so a new case needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(
    AllFiles, Skeletons,
    ::testing::Values(
        SkeletonCase{"load", A::LoadXml, A::LoadJson, "", {"load_intro", "load_loop", "load_out"}},
        SkeletonCase{"busy", A::BusyXml, A::BusyJson, T::BUSY_ATLAS, {"intro", "loop", "out"}},
        SkeletonCase{"busycallout", A::CalloutBusyXml, A::CalloutBusyJson, T::BUSY_CALLOUT_ATLAS, {"loop"}},
        SkeletonCase{"clouds", A::CloudsXml, A::CloudsJson, T::ANIMATION_CLOUDS, {"intro"}},
        SkeletonCase{"rain", A::RainXml, A::RainJson, T::ANIMATION_RAIN, {"intro", "loop", "out"}},
        SkeletonCase{"bird", A::BirdXml, A::BirdLoginJson, T::ANIMATION_BIRD, {"flying", "idle", "jump"}},
        SkeletonCase{"feedbacks", A::FeedbacksXml, A::FeedbackAcertoJson, T::ANIMATION_FEEDBACKS, {"anim1"}},
        SkeletonCase{"evaluation", A::EvaluationXml, A::EvaluationJson, T::ANIMATION_EVALUATION,
                     {"intro", "loop", "out1", "out2"}},
        SkeletonCase{"achievements", "", A::AchievementsJson, "", {"default", "toque1", "toque2", "toque3"}},
        SkeletonCase{"navigationpopupbtn", A::NavigationPopupBtnXml, A::NavigationPopupBtnJson,
                     T::ANIMATION_NAVIGATION_POPUP_BTN, {"intro", "opening", "closing"}},
        SkeletonCase{"score", A::ScoreXml, A::ScoreJson, T::ANIMATION_SCORE, {}},
        SkeletonCase{"trophy", A::TrophyXml, A::TrophyJson, T::ANIMATION_TROPHY, {}},
        SkeletonCase{"stars", A::StarsXml, A::StarsJson, T::ANIMATION_STARS, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Skeletons, BirdsHaveASkinPerAchievementTypeOfTheBundle) {
    auto result = A::read(LoadedAssets::get().assets, LoadedAssets::assetsDir(), "", A::AchievementsJson, "");
    ASSERT_TRUE(result) << result.error;
    auto bundle = LoadedAssets::birdBundle();
    // With an empty map the loop would check nothing and the test would pass. birdBundle returns
    // an empty map when its file cannot be opened, so that is caught here.
    ASSERT_FALSE(bundle.empty());
    for (auto& [key, bird] : bundle) {
        char skin[8];
        // Skips the three characters of "id_" and pads the number to three digits, as the skins
        // are named: "id_7" becomes "007".
        std::snprintf(skin, sizeof skin, "%03d", std::atoi(key.c_str() + 3));
        EXPECT_NE(result.data->findSkin(skin), nullptr) << skin;
    }
}

TEST(Particles, StarsConfigurationEmitsVisibleParticles) {
    std::ifstream in(LoadedAssets::assetsDir() / resources::Particles::ParticleStarsConfig);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto result = platform::particles::parseParticleConfig(xml);
    ASSERT_TRUE(result) << result.error;
    // Each of these values has to be above zero for anything to show: room for particles, time to
    // live, a starting colour that is not fully transparent, and a rate at which they appear.
    EXPECT_GT(result.config->maxParticles, 0);
    EXPECT_GT(result.config->lifespan, 0);
    EXPECT_GT(result.config->startColor.a, 0);
    EXPECT_GT(result.config->emissionRate(), 0);
}

TEST(Sounds, EveryBirdOfTheBundleIsFoundUnderItsFileName) {
    auto& assets = LoadedAssets::get().assets;
    auto bundle = LoadedAssets::birdBundle();
    for (auto& [key, bird] : bundle) {
        const auto* sound = assets.sound(bird);
        ASSERT_NE(sound, nullptr) << bird;
        // Stops the test on short data, which also keeps the four-byte read below within the
        // buffer.
        ASSERT_GT(sound->bytes.size(), 44u) << bird;
        EXPECT_EQ(std::string(sound->bytes.begin(), sound->bytes.begin() + 4), "RIFF");
        EXPECT_EQ(assets.sound(key), nullptr);  // found by the bundle's value, not the key
    }
}

}  // namespace
}  // namespace vindel::theme
