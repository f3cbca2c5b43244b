/*
 * Registers style initializers with the theme for the content viewer, its web panel and its audio
 * panel, and for three audio buttons told apart by style name. postConstruct() just hands over
 * lambdas; backgrounds and skins are built when a lambda runs on a control. The theme pointer is
 * copied into them, so it must be set before postConstruct() is called and stay valid as long as
 * the initializers can run.
 */
#include "app/theme/apps/AppContentViewerTheme.h"

#include <string>

#include "app/apps/contentviewer/AppContentViewer.h"
#include "app/apps/contentviewer/panel/AudioPanel.h"
#include "app/apps/contentviewer/panel/WebPanel.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/T.h"
#include "platform/controls/Button.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"

namespace vindel::theme::apps {

using vindel::apps::contentviewer::AppContentViewer;
using vindel::apps::contentviewer::panel::AudioPanel;
using vindel::apps::contentviewer::panel::WebPanel;
using platform::controls::Button;
using platform::display::Image;
using platform::display::Scale9Image;
using resources::T;

void AppContentViewerTheme::postConstruct() {
    Theme* t = theme;
    // Gives null when there is no asset manager; the callers test for null and then leave the
    // background or skin as it was.
    auto texture = [t](const std::string& name) { return t->assets ? t->assets->texture(name) : nullptr; };

    t->registerInitializer<AppContentViewer>([t](AppContentViewer& viewer) {
        viewer.setBackground(std::make_unique<Scale9Image>(t->textures.appTileTextures));
    });
    t->registerInitializer<WebPanel>([t](WebPanel& panel) {
        panel.border = 3;
        panel.setPadding(5);
        panel.setBackground(std::make_unique<Scale9Image>(t->textures.appMolduraHTMLTexture));
    });
    t->registerInitializer<AudioPanel>([texture](AudioPanel& panel) {
        if (auto bg = texture(T::APPS_CONTENTVIEWER_PLAYER_FUNDO)) panel.setBackground(std::make_unique<Image>(bg));
        panel.gap = 20;
        panel.border = 50;
    });

    auto button = [t, texture](const char* styleName, const std::string& up, const std::string& down) {
        t->registerInitializer<Button>(
            [texture, up, down](Button& b) {
                // The two states are looked up separately, so a missing pressed texture still
                // leaves the default skin in place.
                if (auto tex = texture(up)) b.setDefaultSkin(std::make_unique<Image>(tex));
                if (auto tex = texture(down)) b.setSkinForState(Button::STATE_DOWN, std::make_unique<Image>(tex));
                b.useHandCursor = true;
            },
            styleName);
    };
    button(AudioPanel::PLAY_BUTTON_NAME, T::APPS_CONTENTVIEWER_BT_PLAYER_PLAY, T::APPS_CONTENTVIEWER_BT_PLAYER_PLAY2);
    button(AudioPanel::PAUSE_BUTTON_NAME, T::APPS_CONTENTVIEWER_BT_PLAYER_PAUSE, T::APPS_CONTENTVIEWER_BT_PLAYER_PAUSE2);
    button(AudioPanel::STOP_BUTTON_NAME, T::APPS_CONTENTVIEWER_BT_PLAYER_STOP, T::APPS_CONTENTVIEWER_BT_PLAYER_STOP2);
}

}  // namespace vindel::theme::apps
