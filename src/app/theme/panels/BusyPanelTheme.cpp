/*
 * Registers the looks of the busy panel and of the connectivity indicator. The busy skeleton is
 * loaded on demand and shared by the panels styled later, while the indicator gets its textures
 * looked up anew each time one is styled.
 */
#include "app/theme/panels/BusyPanelTheme.h"

#include "app/base/Trace.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/Animations.h"
#include "app/theme/resources/T.h"
#include "app/view/panels/BusyPanel.h"
#include "app/view/panels/ConnectivityIndicatorPanel.h"
#include "platform/display/AssetManager.h"
#include "platform/runtime/Files.h"

namespace vindel::theme::panels {

using resources::Animations;
using resources::T;

void BusyPanelTheme::postConstruct() {
    theme->registerInitializer<view::panels::BusyPanel>([this](view::panels::BusyPanel& panel) {
        // Without an asset manager nothing is read and the panel gets null data. While data_ is
        // null, each newly styled panel tries the read again, and a failure is traced, not thrown.
        if (!data_ && theme->assets) {
            auto dir = assetsDir.empty() ? platform::runtime::Files::applicationDirectory() / "assets" : assetsDir;
            auto read = Animations::read(*theme->assets, dir, Animations::BusyXml, Animations::BusyJson, "busy/atlas");
            if (!read) control::util::trace("[BusyPanelTheme]", read.error);
            data_ = read.data;
        }
        panel.animationData = data_;
    });
}

void ConnectivityIndicatorPanelTheme::postConstruct() {
    theme->registerInitializer<view::panels::ConnectivityIndicatorPanel>([this](view::panels::ConnectivityIndicatorPanel& p) {
        if (!theme->assets) return;
        // Cleared first so that styling the same panel twice still leaves four entries, with the
        // index equal to the signal level.
        p.intensityTextures.clear();
        for (const auto* name : {&T::MENU_BARRA_CONEXAO_0, &T::MENU_BARRA_CONEXAO_1, &T::MENU_BARRA_CONEXAO_2,
                                 &T::MENU_BARRA_CONEXAO_3})
            p.intensityTextures.push_back(theme->assets->texture(*name));
        if (p.intensityTextures[0]) p.setIndicator(std::make_unique<platform::display::Image>(p.intensityTextures[0]));
        p.setPosition(5, 5);
    });
}

}  // namespace vindel::theme::panels
