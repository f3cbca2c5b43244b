#pragma once
// The skin bean of the menu screens. It styles the version label of every screen and the points
// label of the skill and module cards; the screens' own skin objects (discipline, level, skill,
// module, contents, made in that order by postConstruct) register the rest.

namespace vindel::theme {
class Theme;
}

#include <filesystem>
#include <memory>

#include "app/theme/menus/MenuContentTheme.h"
#include "app/theme/menus/MenuSkillTheme.h"

namespace vindel::theme::menus {

class MenuDisciplineTheme;
class MenuLevelTheme;
class MenuModuleTheme;

class MenusTheme {
public:
    static inline const char* const LBL_POINTS_SKILL = "vdl1-menu-habilidades-lblpoints-name";
    static inline const char* const LBL_POINTS_MODULE = "vdl1-menu-modulos-lblpoints-name";

    MenusTheme();
    ~MenusTheme();

    Theme* theme = nullptr;  // injected
    std::filesystem::path assetsDir;  // injected; handed to the contents skins
    std::unique_ptr<MenuDisciplineTheme> disciplineTheme;  // made by postConstruct
    std::unique_ptr<MenuLevelTheme> levelTheme;
    std::unique_ptr<MenuSkillTheme> skillTheme;
    std::unique_ptr<MenuModuleTheme> moduleTheme;
    std::unique_ptr<MenuContentTheme> contentTheme;  // registered last

    void postConstruct();
};

}  // namespace vindel::theme::menus
