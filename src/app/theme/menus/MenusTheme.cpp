#include "app/theme/menus/MenusTheme.h"

#include "app/model/Constants.h"
#include "app/theme/Theme.h"
#include "platform/controls/Label.h"

namespace vindel::theme::menus {

using platform::controls::Label;
using resources::Fonts;

void MenusTheme::postConstruct() {
    auto* t = theme;
    theme->registerInitializer<Label>(
        [t](Label& label) { t->fonts.versionLabelLook(label); },
        model::Constants::LBL_VERSION);
    auto points = [t](Label& label) {
        label.setTextRendererFactory([t] { return t->fonts.defaultBitmapRendererFactory(); });
        label.setTextFormat(t->fonts.bitmapFont(Fonts::MyriadProRegular, 20, 0x555555, "right"));
    };
    skillTheme = std::make_unique<MenuSkillTheme>(*theme);
    skillTheme->registerInitializers();
    theme->registerInitializer<Label>(points, LBL_POINTS_SKILL);
    registerSkillCalloutInitializers(*theme, assetsDir);
    theme->registerInitializer<Label>(points, LBL_POINTS_MODULE);
    contentTheme = std::make_unique<MenuContentTheme>();
    contentTheme->theme = theme;
    contentTheme->assetsDir = assetsDir;
    contentTheme->registerInitializers();
}

}  // namespace vindel::theme::menus
