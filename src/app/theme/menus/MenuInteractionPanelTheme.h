#pragma once
// The skin bean of the menu bar: the name plate and ropes of the user box, the quit, credits,
// paging, balloon, notification and extra buttons, the page indicator and the user labels. The breadcrumb
// bar inside the menu bar is styled by its own skin object (NavigationBarTheme), made and
// registered by postConstruct after the bar's own looks.
//
// ChangeSkin(button, code) swaps the bird on a balloon indicator: 0 indicated, -1 notified, any
// other code remedial; exactly one bird stays on the balloon.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/display/Texture.h"

namespace vindel::platform::controls { class Button; }
namespace vindel::theme { class Theme; }
namespace vindel::theme::panels { class NavigationBarTheme; }

namespace vindel::theme::menus {

class MenuInteractionPanelTheme {
public:
    static inline const std::string BTNINDICATOR_BALLOON_NAME = "vdl1-menu-balloon-indicator";
    static inline const std::string BIRD = "bird";
    static inline const std::string BIRD2 = "bird2";
    static inline const std::string BIRD3 = "bird3";
    static constexpr int POPUP_LIST_MAX_HEIGHT = 440;
    static inline const std::string BTN_EXTRA_NAME = "vdl1-menu-btn-extra";  // the text-interpretation box
    static constexpr double PRESSED_SHIFT = 2;  // pressed pictures (and their labels) move this far right and down

    // The picture of the regular notification button for an indication type (null: none).
    static const std::string* notificationTextureName(int indicationType);
    static const std::string& birdTextureName(double code);
    // The path popup list's maximum height on a stage of that height.
    static double popupListMaxHeight(double stageHeight);

    MenuInteractionPanelTheme();
    ~MenuInteractionPanelTheme();

    Theme* theme = nullptr;           // injected
    std::filesystem::path assetsDir;  // injected; the breadcrumb's skeleton is read from it
    std::unique_ptr<panels::NavigationBarTheme> breadcrumbTheme;  // made by postConstruct

    void postConstruct();
    void ChangeSkin(platform::controls::Button& button, double textureType);

private:
    bool indicatorBuilt_ = false;
};

}  // namespace vindel::theme::menus
