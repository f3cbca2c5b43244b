/*
 * Registers the looks of the module screen, its cards, their box and badge buttons, and the
 * callout label with the theme. One card lambda serves both the scored and the no-score cards,
 * while the box, the badge and the callout label are styled separately under their style names.
 * Textures and strings are fetched when a control is initialised, through the theme pointer held
 * by the lambdas, so the theme must be set beforehand and outlive them.
 */
#include "app/theme/menus/MenuModuleTheme.h"

#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/T.h"
#include "app/view/menus/MenuModule.h"
#include "app/view/panels/MenuModuleCallout.h"
#include "app/view/renderers/MenuModuleItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"

namespace vindel::theme::menus {

using platform::controls::Button;
using platform::controls::Label;
using platform::controls::ToggleButton;
using platform::display::Image;
using resources::Fonts;
using resources::T;
using view::menus::MenuModule;
using view::panels::MenuModuleCallout;
using view::renderers::MenuModuleItemRenderer;
using view::renderers::MenuModuleNoScoreItemRenderer;
namespace nav = business::service::vo::navigation;

// Dereferences theme at once, so it must not be null; missing assets or locale only lead to null
// textures and empty strings.
void MenuModuleTheme::postConstruct() {
    Theme* t = theme;
    auto texture = [t](const std::string& name) { return t->assets ? t->assets->texture(name) : nullptr; };
    auto text = [t](const char* key) { return t->locale ? t->locale->getString("locale", key) : std::string(); };

    theme->registerInitializer<MenuModule>([](MenuModule& screen) { screen.setPaddingBottom(128); });
    // Captures the helpers by value, as the lambda is copied into two registrations and outlives
    // this call.
    auto card = [texture, text](MenuModuleItemRenderer& c) {
        c.iconTypeSelector.defaultValue = texture(T::MENU_PASSARINHO1);
        c.iconTypeSelector.values[0] = texture(T::MENU_PASSARINHO1);
        c.iconTypeSelector.values[MenuModuleItemRenderer::TYPE_NOTIFIED] = texture(T::MENU_PASSARINHO2);
        c.iconTypeSelector.values[MenuModuleItemRenderer::TYPE_REINFORCEMENT] = texture(T::MENU_PASSARINHO3);
        c.setPaddingTop(92);
        c.setPaddingLeft(15);
        c.setPaddingRight(15);
        c.setPaddingBottom(3);
        // The never-done badge is both the default and the value of its own state, so a card
        // starts from a neutral badge and not from a rating.
        c.proficiencyTypeSelector.defaultValue = texture(T::MENU_MODULE_PROFICIENCY_NEVER_DONE);
        c.proficiencyTypeSelector.values[nav::NavigationNodeResponseVO::NODE_PROFICIENCY_NEVER_DONE] =
            texture(T::MENU_MODULE_PROFICIENCY_NEVER_DONE);
        c.proficiencyTypeSelector.values[nav::NavigationNodeResponseVO::NODE_PROFICIENCY_GOOD] = texture(T::MENU_MODULE_PROFICIENCY_GOOD);
        c.proficiencyTypeSelector.values[nav::NavigationNodeResponseVO::NODE_PROFICIENCY_REGULAR] =
            texture(T::MENU_MODULE_PROFICIENCY_REGULAR);
        c.proficiencyTypeSelector.values[nav::NavigationNodeResponseVO::NODE_PROFICIENCY_BAD] = texture(T::MENU_MODULE_PROFICIENCY_BAD);
        // Each proficiency has a badge, a string and a legend picture, set in three separate
        // groups. A new proficiency needs an entry in all of them.
        c.strProficiencyNeverDone = text("lbl_proficiency_never_done");
        c.strProficiencyGood = text("lbl_proficiency_good");
        c.strProficiencyRegular = text("lbl_proficiency_regular");
        c.strProficiencyBad = text("lbl_proficiency_bad");
        c.textureProficiencyNeverDone = texture(T::APPS_SCREENS_LEGENDA_1);
        c.textureProficiencyGood = texture(T::APPS_SCREENS_LEGENDA_2);
        c.textureProficiencyRegular = texture(T::APPS_SCREENS_LEGENDA_3);
        c.textureProficiencyBad = texture(T::APPS_SCREENS_LEGENDA_4);
    };
    theme->registerInitializer<MenuModuleItemRenderer>(card);
    // The no-score card is a type of its own and needs its own registration. Passing it to the
    // shared lambda works because it converts to a MenuModuleItemRenderer reference, so a change
    // to the shared look reaches both.
    theme->registerInitializer<MenuModuleNoScoreItemRenderer>([card](MenuModuleNoScoreItemRenderer& c) { card(c); });

    theme->registerInitializer<ToggleButton>(
        [t, texture](ToggleButton& box) {
            auto normal = texture(T::MENU_BOX_MOD);
            // A null texture must not reach Image, so a missing picture leaves that skin as it
            // was.
            if (normal) box.setDefaultSkin(std::make_unique<Image>(normal));
            if (auto disabled = texture(T::MENU_BOX_MOD_DESABILITADO))
                box.setSkinForState(Button::STATE_DISABLED, std::make_unique<Image>(disabled));
            // Measured now and copied into the label properties below, so the wrap width follows
            // the normal picture and not the disabled one.
            const double w = normal ? normal->width() : 0;
            box.setLabelFactory([t] {
                auto r = t->fonts.dropShadowMultiColorRendererFactory();
                r->dropShadowOffsetX = 2;
                r->dropShadowOffsetY = 1;
                r->dropShadowColor = 0x235522;
                r->specialColor = 0xFFFFFF;
                r->limitY = 74;
                return r;
            });
            box.setDefaultLabelFormat(t->fonts.bitmapFont(Fonts::MyriadProSemiBold, 22, 0xFFFFFF, "left"));
            box.setLabelProperties([w](platform::display::BitmapTextRenderer& r) {
                r.setWordWrap(true);
                // Leaves 20 of the box free: a picture 220 wide wraps the text at 200. With no
                // picture w is 0 and the limit would be -20, so it is raised to 1.
                r.setMaxWidth(std::max(1.0, w - 20));
            });
            box.useHandCursor = true;
        },
        MenuModuleItemRenderer::BTN_BACKGROUND_NAME);
    theme->registerInitializer<Button>(
        [texture](Button& badge) {
            // Gives the badge the same picture as the card's default proficiency, so the two agree
            // before a rating is applied.
            if (auto tex = texture(T::MENU_MODULE_PROFICIENCY_NEVER_DONE)) badge.setDefaultSkin(std::make_unique<Image>(tex));
            badge.useHandCursor = true;
        },
        MenuModuleItemRenderer::BTN_PROFICIENCY_NAME);
    theme->registerInitializer<Label>(
        [t](Label& l) {
            l.setTextRendererFactory([t] { return t->fonts.defaultBitmapRendererFactory(); });
            l.setTextFormat(t->fonts.bitmapFont(Fonts::MyriadProRegular, 22, 0x4C4C4C, "left"));
        },
        MenuModuleCallout::LBL_CALLOUT_NAME);
}

}  // namespace vindel::theme::menus
