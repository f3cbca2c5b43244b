#pragma once
// The skin bean of the menu screens. It styles the version label of every screen and the points
// label of the skill and module cards; the screens' own skin objects register the rest.

namespace vindel::theme {
class Theme;
}

#include <memory>

#include "app/theme/menus/MenuSkillTheme.h"

namespace vindel::theme::menus {

class MenusTheme {
public:
    static inline const char* const LBL_POINTS_SKILL = "vdl1-menu-habilidades-lblpoints-name";
    static inline const char* const LBL_POINTS_MODULE = "vdl1-menu-modulos-lblpoints-name";

    Theme* theme = nullptr;  // injected
    std::unique_ptr<MenuSkillTheme> skillTheme;  // made by postConstruct

    void postConstruct();
};

}  // namespace vindel::theme::menus
