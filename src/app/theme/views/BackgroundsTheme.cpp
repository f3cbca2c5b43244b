/*
 * Registers two initializers with the theme, one for each background type, and leaves the styling
 * to them. The login one sets tints, textures and skeleton data, while the menu one sets a single
 * picture. Both lambdas capture this object, so it has to live as long as the theme may call them.
 * The theme pointer must be set before postConstruct runs, because it is used at once.
 */
#include "app/theme/views/BackgroundsTheme.h"

#include "app/base/Trace.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/Animations.h"
#include "app/theme/resources/T.h"
#include "app/view/backgrounds/LoginBackground.h"
#include "app/view/backgrounds/MenuBackground.h"
#include "platform/display/AssetManager.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/runtime/Files.h"

namespace vindel::theme::views {

using resources::Animations;
using resources::T;
using view::backgrounds::LoginBackground;
using view::backgrounds::MenuBackground;

void BackgroundsTheme::postConstruct() {
    theme->registerInitializer<LoginBackground>([this](LoginBackground& bg) {
        auto back = std::make_shared<platform::display::ColorMatrixFilter>();
        back->adjustHue(0.45).adjustBrightness(0.13).adjustSaturation(-0.4);
        auto front = std::make_shared<platform::display::ColorMatrixFilter>();
        front->adjustHue(0.1).adjustBrightness(0.03).adjustSaturation(-0.2);
        // Tints and the texture listener come before the assets check, so a background styled
        // without assets still gets them.
        bg.groundBackFilter = back;
        bg.groundFrontFilter = front;
        // The root is the stage, which tells when textures came back after a lost context.
        bg.listenForRestoredTextures(theme->root());
        if (!theme->assets) return;
        bg.groundTexture = theme->assets->texture(T::COMMON_SOLO);
        bg.cloudsTexture = theme->assets->texture(T::ANIMATION_CLOUDS);
        bg.rainTexture = theme->assets->texture(T::ANIMATION_RAIN);
        if (!read_) {
            // Set before the reads, so a failed read is traced once and not tried again. Later
            // backgrounds share whatever the first attempt returned in the two data members.
            read_ = true;
            auto dir = assetsDir.empty() ? platform::runtime::Files::applicationDirectory() / "assets" : assetsDir;
            auto c = Animations::read(*theme->assets, dir, Animations::CloudsXml, Animations::CloudsJson, T::ANIMATION_CLOUDS);
            if (!c) control::util::trace("[BackgroundsTheme]", c.error);
            clouds_ = c.data;
            auto r = Animations::read(*theme->assets, dir, Animations::RainXml, Animations::RainJson, T::ANIMATION_RAIN);
            if (!r) control::util::trace("[BackgroundsTheme]", r.error);
            rain_ = r.data;
        }
        bg.cloudsData = clouds_;
        bg.rainData = rain_;
    });
    theme->registerInitializer<MenuBackground>([this](MenuBackground& bg) {
        if (theme->assets) bg.backgroundTexture = theme->assets->texture(T::BACKGROUND_FUNDO);
    });
}

}  // namespace vindel::theme::views
