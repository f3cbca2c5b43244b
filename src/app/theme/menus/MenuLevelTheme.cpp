/*
 * Registers with the theme how level cards, their crown buttons and labels, and the level callout
 * look, keyed by control type and, for crowns and labels, by a style name too. postConstruct only
 * hands over lambdas; the textures, fonts and strings are fetched when a lambda is run on a
 * control. The lambdas keep the theme pointer, and the card's one also keeps this bean, so both
 * must outlive the registrations. Axis icons are built on demand from a lower-case axis name, with
 * a plain square standing in when no picture is found.
 */
#include "app/theme/menus/MenuLevelTheme.h"

#include <map>

#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/T.h"
#include "app/view/panels/MenuLevelCallout.h"
#include "app/view/renderers/MenuLevelItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"

namespace vindel::theme::menus {

using platform::controls::Label;
using platform::controls::ToggleButton;
using platform::display::Image;
using resources::Fonts;
using resources::T;
using view::panels::MenuLevelCallout;
using view::renderers::MenuLevelItemRenderer;

namespace {
constexpr std::uint32_t kBrown = 0x422426, kCalloutText = 0x333333;
}  // namespace

// The match is exact, accents and spaces included: "leitura" gives MENU_TREE_ICON6, while
// "Leitura" gives null, so callers must lower the case first. The result points at a shared
// constant and must not be freed.
const std::string* MenuLevelTheme::axisIconTextureName(const std::string& lowerName) {
    // Built on the first call and kept for the life of the program. The values are addresses of
    // the T constants, so several spellings or languages can share one picture, as the
    // MENU_TREE_ICON7 rows do.
    static const std::map<std::string, const std::string*> table = {
        {"escrita", &T::MENU_TREE_ICON1},
        {"elementos do texto", &T::MENU_TREE_ICON2},
        {"estrutura do texto", &T::MENU_TREE_ICON3},
        {"espaço e forma", &T::MENU_TREE_ICON4},
        {"grandezas e medidas", &T::MENU_TREE_ICON5},
        {"leitura", &T::MENU_TREE_ICON6},
        {"números e operações", &T::MENU_TREE_ICON7},
        {"números e álgebra", &T::MENU_TREE_ICON7},
        {"numbers and operations", &T::MENU_TREE_ICON7},
        {"números y operaciones", &T::MENU_TREE_ICON7},
        {"números e operações / álgebra e funções", &T::MENU_TREE_ICON7},
        {"compreensão de texto", &T::MENU_TREE_ICON8},
        {"textos literários", &T::MENU_TREE_ICON9},
        {"tratamento da informação", &T::MENU_TREE_ICON10},
    };
    auto it = table.find(lowerName);
    return it == table.end() ? nullptr : it->second;
}

// The caller owns the result, and it is never null. The square is returned for an unknown name,
// and also when there is no theme, no asset manager or no texture under the name found.
std::unique_ptr<platform::display::DisplayObject> MenuLevelTheme::axisIcon(const std::string& lowerName) const {
    if (const auto* name = axisIconTextureName(lowerName))
        if (auto tex = theme && theme->assets ? theme->assets->texture(*name) : nullptr) return std::make_unique<Image>(tex);
    return std::make_unique<platform::display::Quad>(45, 45, 0x000000);
}

// theme must be set before this runs: it is dereferenced without a check. The assets and locale
// inside it may be absent, as the helpers test for them at each call.
void MenuLevelTheme::postConstruct() {
    Theme* t = theme;
    // Holds a copy of the theme pointer and no reference to a local, since copies of this helper
    // live on in the registered lambdas. Without assets it yields a null texture.
    auto texture = [t](const std::string& name) { return t->assets ? t->assets->texture(name) : nullptr; };
    auto text = [t](const char* key) { return t->locale ? t->locale->getString("locale", key) : std::string(); };
    // Sets the renderer factory and the text format together, so that the bitmap font format meets
    // a bitmap text renderer.
    auto bitmap = [t](Label& l, const std::string& font, double size, std::uint32_t color, const char* align) {
        l.setTextRendererFactory([t] { return t->fonts.defaultBitmapRendererFactory(); });
        l.setTextFormat(t->fonts.bitmapFont(font, size, color, align));
    };

    theme->registerInitializer<MenuLevelItemRenderer>([this, t, texture, bitmap](MenuLevelItemRenderer& card) {
        // The plain bird is stored twice, as state 0 and as the default, so both must change
        // together if the picture does.
        card.iconTypeSelector.defaultValue = texture(T::MENU_PASSARINHO1);
        card.iconTypeSelector.values[0] = texture(T::MENU_PASSARINHO1);
        card.iconTypeSelector.values[MenuLevelItemRenderer::TYPE_NOTIFIED] = texture(T::MENU_PASSARINHO2);
        card.iconTypeSelector.values[MenuLevelItemRenderer::TYPE_REINFORCEMENT] = texture(T::MENU_PASSARINHO3);
        card.bodyTexture = texture(T::MENU_TREE_CAULE);
        card.bodyTexture2Branches = texture(T::MENU_TREE_CAULE2);
        card.deactivateBodyTexture = texture(T::MENU_TREE_CAULE_BLUR);
        card.deactivateBodyTexture2Branches = texture(T::MENU_TREE_CAULE_BLUR2);
        card.shadowTexture = texture(T::MENU_TREE_SOMBRA);
        card.nameSingTexture = t->textures.menuLevelBoxTexture;
        // The enabled and disabled names differ only in size, 30 against 60.
        card.setDefaultLableNameProperties([bitmap](Label& l) {
            bitmap(l, Fonts::MyriadProSemiBold, 30, kBrown, "center");
            l.setWordWrap(true);
        });
        card.setDisabledLableNameProperties([bitmap](Label& l) {
            bitmap(l, Fonts::MyriadProSemiBold, 60, kBrown, "center");
            l.setWordWrap(true);
        });
        // Without the balloon picture, disabledIndicatedIcon is left as the card made it.
        if (auto balloon = texture(T::MENU_NOTIFICACAO_BALAO1)) {
            auto bubble = std::make_unique<platform::display::DisplayObjectContainer>();
            auto& image = bubble->addChild(std::make_unique<Image>(balloon));
            // Puts the origin at the middle of the bottom edge: a 40 x 60 picture gets the pivot
            // (20, 60). The container's scale of 2 then grows the balloon upwards and to both
            // sides while its tip stays put.
            image.setPivot(image.width() / 2, image.height());
            bubble->setScale(2);
            card.disabledIndicatedIcon = std::move(bubble);
        }
        card.btnAxisBlockedSkinTexture = texture(T::MENU_TREE_COPA_OFF);
        card.btnAxisDisabledSkinTexture = texture(T::MENU_TREE_COPA_BLUR);
        card.btnAxisDefaultSkinTexture = texture(T::MENU_TREE_COPA);
        // Captures this bean, so a card may call the selector only while the bean lives. Each call
        // builds a new icon.
        card.iconAxisSelector = [this](const std::string& name) { return axisIcon(name); };
    });

    theme->registerInitializer<ToggleButton>(
        [t, texture](ToggleButton& crown) {
            // The crown picture is read here only for its size; the skins themselves are handed to
            // the card above.
            const auto copa = texture(T::MENU_TREE_COPA);
            const double w = copa ? copa->width() : 0, h = copa ? copa->height() : 0;
            crown.setLabelFactory([t] {
                auto r = t->fonts.dropShadowRendererFactory();
                r->dropShadowOffsetX = 1;
                r->dropShadowOffsetY = 2;
                r->dropShadowColor = 0x0E5D0C;
                return r;
            });
            crown.setDefaultLabelFormat(t->fonts.bitmapFont(Fonts::MyriadProSemiBold, 19, 0xFFFFFF, "center"));
            crown.setLabelProperties([](platform::display::BitmapTextRenderer& r) { r.setWordWrap(true); });
            // The button lays its label out in its width less the paddings: the label wraps at the
            // crown's width less 100.
            if (w > 0) crown.setWidth(w);
            // With a crown 260 wide, the label gets 160. If the picture is missing the width is
            // not touched, but the paddings still apply.
            crown.paddingLeft = crown.paddingRight = 50;
            (void)h;
            crown.labelOffsetY = 15;
        },
        MenuLevelItemRenderer::BTN_AXIS_NAME);

    theme->registerInitializer<Label>([bitmap](Label& l) { bitmap(l, Fonts::MyriadProSemiBold, 30, kBrown, "center"); },
                                      MenuLevelItemRenderer::LBL_POINTS_NAME);
    theme->registerInitializer<Label>(
        [bitmap, text](Label& l) {
            bitmap(l, Fonts::MyriadProSemiBold, 18, kBrown, "center");
            // The string is looked up once, when the label is initialised; a later change of
            // language does not reach it from here.
            l.setText(text("lbl_points"));
        },
        MenuLevelItemRenderer::LBL_POINTS_TITLE_NAME);
    theme->registerInitializer<Label>(
        [bitmap, text](Label& l) {
            bitmap(l, Fonts::MyriadProSemiBold, 45, kBrown, "center");
            l.setText(text("lbl_about"));
        },
        MenuLevelItemRenderer::LBL_ABOUT_NAME);
    theme->registerInitializer<Label>(
        [bitmap, text](Label& l) {
            bitmap(l, Fonts::MyriadProSemiBold, 24, kBrown, "center");
            l.setText(text("lbl_soon"));
            // Moves the label relative to where it stands, so running this twice on one label
            // would lift it by 10.
            l.setY(l.y() - 5);
        },
        MenuLevelItemRenderer::LBL_SOON_NAME);

    theme->registerInitializer<MenuLevelCallout>([t, text](MenuLevelCallout& c) {
        c.gapTitle1 = 0;
        c.gapTitle2 = 0;
        c.gapArea = 15;
        c.gapItensHorizontal = 0;
        c.gapItensVertical = 0;
        // The return type is spelled out because the two returns differ in type. A skin with no
        // texture gives a null item.
        auto icon = [](const platform::display::Scale3Textures& skin) -> std::unique_ptr<platform::display::DisplayObject> {
            if (!skin.texture) return nullptr;
            auto image = std::make_unique<platform::display::Scale3Image>(skin);
            image->setWidth(65);
            return image;
        };
        c.itemGood = icon(t->textures.iconProficiencyGood);
        c.itemRegular = icon(t->textures.iconProficiencyRegular);
        c.itemBad = icon(t->textures.iconProficiencyBad);
        c.itemNeverDone = icon(t->textures.iconProficiencyNeverDone);
        c.txtProficiencyTitle = text("lbl_title_proficiency");
        c.txtScoreTitle = text("lbl_title_totalscore");
    });
    enum class Wrap { No, Yes };
    // Returns an initialiser that copies everything it uses. The copy matters for font, a
    // reference parameter that may name a temporary gone by the time a label is styled.
    auto calloutLabel = [bitmap](const std::string& font, double size, const char* align, double maxWidth, Wrap wrap) {
        return [=](Label& l) {
            bitmap(l, font, size, kCalloutText, align);
            l.setMaxWidth(maxWidth);
            if (wrap == Wrap::Yes) l.setWordWrap(true);
        };
    };
    theme->registerInitializer<Label>(calloutLabel(Fonts::MyriadProRegular, 18, "left", 400, Wrap::Yes), MenuLevelCallout::LBL_TITLE_NAME);
    // Item and proficiency labels are held to a width of 50 on one line, against 400 for the
    // title, observation and score.
    theme->registerInitializer<Label>(calloutLabel(Fonts::MyriadProSemiBold, 18, "center", 50, Wrap::No), MenuLevelCallout::LBL_ITEM_NAME);
    theme->registerInitializer<Label>(calloutLabel(Fonts::MyriadProSemiBold, 16, "center", 50, Wrap::No),
                                      MenuLevelCallout::LBL_PROFICIENCY_NAME);
    theme->registerInitializer<Label>(calloutLabel(Fonts::MyriadProRegular, 14, "center", 400, Wrap::No), MenuLevelCallout::LBL_OBSERVATION);
    theme->registerInitializer<Label>(calloutLabel(Fonts::MyriadProBold, 22, "left", 400, Wrap::No), MenuLevelCallout::LBL_SCORE_NAME);
}

}  // namespace vindel::theme::menus
