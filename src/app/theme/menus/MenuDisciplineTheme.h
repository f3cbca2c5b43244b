#pragma once
// The skin bean of the discipline screen: the ground, the signpost's pole and boards, and the boards' label look.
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

class MenuDisciplineTheme {
public:
    Theme* theme = nullptr;  // injected

    void postConstruct();

};

}  // namespace vindel::theme::menus
