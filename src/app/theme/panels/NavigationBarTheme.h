#pragma once
// The breadcrumb's skins: the bar (background, detail strip, popup-button skeleton, texts), its
// button row (style NavigationBar::NAVIGATIONBAR_NAME), the path popup, the popup's list (style
// NavigationPopup::LIST), the popup rows and the three labels. Reads the theme's skin textures and
// locale, so postConstruct() goes after "init_theme". The skeleton data is read once, on the first
// bar styled. The detail mode itself is the host's choice (set showDetails before adding the bar).

#include <filesystem>
#include <memory>

namespace vindel::platform::skeleton {
class SkeletonData;
}
namespace vindel::theme {
class Theme;
}

namespace vindel::theme::panels {

class NavigationBarTheme {
public:
    static constexpr double BUTTON_HEIGHT = 45;
    static constexpr double POPUP_LIST_MIN_WIDTH = 440;

    Theme* theme = nullptr;           // injected
    std::filesystem::path assetsDir;  // the generated assets folder; empty = <app dir>/assets

    void postConstruct();

    // The popup list's greatest height for a stage height: min(440, ceil((h - 270) * 0.8835)).
    static double popupListMaxHeight(double stageHeight);

private:
    std::shared_ptr<const platform::skeleton::SkeletonData> buttonData_;
};

}  // namespace vindel::theme::panels
