/*
 * Registers the looks of the menu screens with the theme, partly directly and partly through one
 * helper object per screen. A single points-label look is built once and registered under two
 * style names, one after the skill helper and one after the module helper. The theme pointer and
 * the assets folder must be set before postConstruct runs, because it hands both on to the
 * helpers.
 */
#include "app/theme/menus/MenusTheme.h"

#include "app/model/Constants.h"
#include "app/theme/Theme.h"
#include "app/theme/menus/MenuDisciplineTheme.h"
#include "app/theme/menus/MenuLevelTheme.h"
#include "app/theme/menus/MenuModuleTheme.h"
#include "platform/controls/Label.h"

namespace vindel::theme::menus {

using platform::controls::Label;
using resources::Fonts;

// Constructor and destructor are defined here, where the classes that the header only
// forward-declares are complete: unique_ptr needs the full type to delete its object.
MenusTheme::MenusTheme() = default;
MenusTheme::~MenusTheme() = default;

void MenusTheme::postConstruct() {
    auto* t = theme;
    theme->registerInitializer<Label>(
        [t](Label& label) { t->fonts.versionLabelLook(label); },
        model::Constants::LBL_VERSION);
    auto points = [t](Label& label) {
        label.setTextRendererFactory([t] { return t->fonts.defaultBitmapRendererFactory(); });
        label.setTextFormat(t->fonts.bitmapFont(Fonts::MyriadProRegular, 20, 0x555555, "right"));
    };
    // The screens' skin objects, each made just before its registrations.
    disciplineTheme = std::make_unique<MenuDisciplineTheme>();
    disciplineTheme->theme = theme;
    disciplineTheme->postConstruct();
    levelTheme = std::make_unique<MenuLevelTheme>();
    levelTheme->theme = theme;
    levelTheme->postConstruct();
    skillTheme = std::make_unique<MenuSkillTheme>(*theme);
    skillTheme->registerInitializers();
    theme->registerInitializer<Label>(points, LBL_POINTS_SKILL);
    registerSkillCalloutInitializers(*theme, assetsDir);
    moduleTheme = std::make_unique<MenuModuleTheme>();
    moduleTheme->theme = theme;
    moduleTheme->postConstruct();
    theme->registerInitializer<Label>(points, LBL_POINTS_MODULE);
    contentTheme = std::make_unique<MenuContentTheme>();
    contentTheme->theme = theme;
    contentTheme->assetsDir = assetsDir;
    contentTheme->registerInitializers();
}

}  // namespace vindel::theme::menus
