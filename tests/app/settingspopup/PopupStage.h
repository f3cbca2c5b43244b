#pragma once
// A headless stage themed as the app themes it (common, popup and settings-popup skins over the
// generated assets and the pt_BR bundles), driven by a loop's frames, with touches and snapshots.

#include <memory>
#include <string>
#include <vector>

#include "app/brevio/utils/LocaleManager.h"
#include "app/theme/CommonTheme.h"
#include "app/theme/Theme.h"
#include "app/theme/popups/PopupsTheme.h"
#include "app/theme/popups/settings/SettingsPopupTheme.h"
#include "app/view/popups/advancesettings/SettingsPopup.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::settingspopuptest {

brevio::utils::LocaleManager& sharedLocale();

class PopupStage {
public:
    explicit PopupStage(platform::runtime::EventLoop& loop);
    ~PopupStage();

    void frames(std::int64_t ms) { loop_.advance(ms, 16); }
    void tapCentreOf(const platform::display::DisplayObject& object);
    // The popup hosted in the top box of the popup manager, if any.
    view::popups::advancesettings::SettingsPopup* popup() const;
    template <typename T>
    T* activeScreen() const {
        auto* p = popup();
        return p ? dynamic_cast<T*>(p->screenNavigator()->activeScreen()) : nullptr;
    }
    platform::controls::PopUpManager& popups() { return platform::controls::PopUpManager::forStage(*stage); }
    // Writes <build>/test-output/settingspopup/<name>.png.
    bool snapshot(const std::string& name);

    std::shared_ptr<platform::display::Stage> stage;
    std::unique_ptr<theme::Theme> theme;
    theme::CommonTheme common;
    theme::popups::PopupsTheme popupsTheme;
    theme::popups::settings::SettingsPopupTheme settingsTheme;

private:
    platform::runtime::EventLoop& loop_;
    std::unique_ptr<platform::render::Renderer> renderer_;
};

}  // namespace vindel::settingspopuptest
