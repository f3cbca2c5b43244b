/*
 * Gives the discipline screen its looks by handing the theme three initialisers: one for the
 * screen's ground, one for each signpost card and one for the buttons on the card's boards.
 * Nothing is drawn here. The lambdas hold the theme pointer and fetch textures and fonts when a
 * control is skinned, so the theme must outlive them.
 */
#include "app/theme/menus/MenuDisciplineTheme.h"

#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/T.h"
#include "app/view/menus/MenuDiscipline.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "app/view/renderers/MenuDisciplineItemRendererButton.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"

namespace vindel::theme::menus {

using resources::Fonts;
using resources::T;
using view::menus::MenuDiscipline;
using view::renderers::MenuDisciplineItemRenderer;
using view::renderers::MenuDisciplineItemRendererButton;

void MenuDisciplineTheme::postConstruct() {
    Theme* t = theme;
    // Yields null while the theme has no asset manager, so callers have to allow for a missing
    // texture.
    auto texture = [t](const std::string& name) { return t->assets ? t->assets->texture(name) : nullptr; };
    theme->registerInitializer<MenuDiscipline>([texture](MenuDiscipline& screen) { screen.groundTexture = texture(T::COMMON_SOLO); });
    theme->registerInitializer<MenuDisciplineItemRenderer>([t, texture](MenuDisciplineItemRenderer& card) {
        // Each card gets its own Image, since a display object can sit under one parent at a time;
        // without the texture the card's post is left as it was.
        if (auto pole = texture(T::MENU_PLACA_ASTE)) card.post = std::make_unique<platform::display::Image>(pole);
        card.board4 = t->textures.disciplineBoard4Textures;
        card.board2 = t->textures.disciplineBoard2Textures;
        card.board1 = t->textures.disciplineBoard1Textures;
    });
    theme->registerInitializer<MenuDisciplineItemRendererButton>(
        [t](MenuDisciplineItemRendererButton& board) {
            // A factory, because each label needs a renderer of its own to own and configure.
            board.setLabelFactory([t] {
                auto r = t->fonts.dropShadowRendererFactory();
                r->dropShadowOffsetX = 0;
                r->dropShadowOffsetY = -1;
                r->dropShadowColor = 0x000000;
                return r;
            });
            board.setDefaultLabelFormat(t->fonts.bitmapFont(Fonts::MyriadProBold, 30, 0xFFFFFF, "left"));
            board.horizontalAlign = platform::controls::HorizontalAlign::Center;
            board.paddingLeft = board.paddingRight = 20;
        },
        MenuDisciplineItemRenderer::BUTTON_NAME);
}

}  // namespace vindel::theme::menus
