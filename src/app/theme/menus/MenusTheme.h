#pragma once
// The skin bean of the menu screens. It styles the version label of every screen and the points
// label of the skill and module cards; the screens' own skin objects register the rest.

namespace vindel::theme {
class Theme;
}

#include <filesystem>
#include <memory>

#include "app/theme/menus/MenuContentTheme.h"
#include "app/theme/menus/MenuSkillTheme.h"

namespace vindel::theme::menus {

class MenusTheme {
public:
    static inline const char* const LBL_POINTS_SKILL = "vdl1-menu-habilidades-lblpoints-name";
    static inline const char* const LBL_POINTS_MODULE = "vdl1-menu-modulos-lblpoints-name";

    Theme* theme = nullptr;  // injected
    std::filesystem::path assetsDir;  // injected; handed to the contents skins
    std::unique_ptr<MenuSkillTheme> skillTheme;  // made by postConstruct
    std::unique_ptr<MenuContentTheme> contentTheme;  // made by postConstruct, registered last

    void postConstruct();
};

}  // namespace vindel::theme::menus
