#pragma once
// The skin bean of the module screen and its cards: paddings, box, badges by proficiency, the callout texts.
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

class MenuModuleTheme {
public:
    Theme* theme = nullptr;  // injected

    void postConstruct();

};

}  // namespace vindel::theme::menus
