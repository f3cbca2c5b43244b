#pragma once
// The skin bean of the level cards and the level callout: trunks, crowns, birds, axis icons, the name sign, the label looks.
// postConstruct() registers its initialisers with the theme.

#include <memory>
#include <string>

namespace vindel::platform::display {
class DisplayObject;
}
namespace vindel::theme {
class Theme;
}

namespace vindel::theme::menus {

class MenuLevelTheme {
public:
    Theme* theme = nullptr;  // injected

    void postConstruct();

    // A new icon for an axis name in lower case (a black 45 x 45 square for an unknown name).
    std::unique_ptr<platform::display::DisplayObject> axisIcon(const std::string& lowerName) const;
    static const std::string* axisIconTextureName(const std::string& lowerName);  // null: unknown
};

}  // namespace vindel::theme::menus
