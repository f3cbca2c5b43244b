#pragma once
// The look of the settings and connection popup: its frame and size, its breadcrumb bar and close
// button, and the paddings, images, labels, check boxes, buttons, IP entry and rows of its three
// screens. postConstruct() registers every initialiser on the theme; the generic popup button
// (server list, restore, info) is the popups theme's own.

#include <string>

namespace vindel::platform::controls {
class Button;
class CheckBox;
class Label;
class List;
}  // namespace vindel::platform::controls

namespace vindel::theme {
class Theme;
}
namespace vindel::theme::popups {
class PopupsTheme;
}

namespace vindel::theme::popups::settings {

class SettingsPopupTheme {
public:
    static constexpr double MIN_WIDTH = 620, MIN_HEIGHT = 470;
    static constexpr double HEADER_HEIGHT = 59;
    static constexpr double CRUMB_GAP = -33;          // each crumb overlaps the one before it
    static constexpr double CRUMB_HEIGHT = 42;
    static constexpr double SERVER_ROW_HEIGHT = 103;
    static constexpr double SERVICE_ROW_HEIGHT = 60;

    Theme* theme = nullptr;               // injected
    PopupsTheme* popupsTheme = nullptr;   // injected: its generic popup button

    void postConstruct();

private:
    std::string text(const char* key) const;
    enum class Crumb { First, Middle };
    void crumbButton(platform::controls::Button& button, Crumb crumb);
    void checkBox(platform::controls::CheckBox& check, const char* labelKey);
    void imageButton(platform::controls::Button& button, const std::string& texture);
    void verticalList(platform::controls::List& list);
};

}  // namespace vindel::theme::popups::settings
