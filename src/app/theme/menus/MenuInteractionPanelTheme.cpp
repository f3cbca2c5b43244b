/*
 * Skins the interaction bar and its named buttons, page indicator and labels, and swaps the bird
 * on the indicator button. postConstruct() registers the initialisers, which run later, when the
 * theme skins a control, and then hands the breadcrumb parts to a NavigationBarTheme that it owns.
 * The static helpers turn codes and sizes into texture names and a list height. ChangeSkin() works
 * on the skin that the indicator's initialiser built, so it does nothing until that initialiser
 * has run.
 */
#include "app/theme/menus/MenuInteractionPanelTheme.h"

#include <cmath>
#include <numbers>

#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/vo/navigation/NavigationNodeResponseVO.h"
#include "app/theme/Theme.h"
#include "app/theme/panels/NavigationBarTheme.h"
#include "app/theme/resources/T.h"
#include "app/view/menus/MenuInteractionPanel.h"
#include "platform/controls/Label.h"
#include "platform/controls/PageIndicator.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Stage.h"

namespace vindel::theme::menus {

using platform::controls::Button;
using platform::controls::Label;
using platform::display::DisplayObjectContainer;
using platform::display::Image;
using resources::Fonts;
using resources::T;
using view::menus::MenuInteractionPanel;
namespace nav = business::service::vo::navigation;

namespace {
constexpr std::uint32_t kBarText = 0x5C5833;
}  // namespace

// Returns a pointer so that null can mean "no picture for this type". Teacher and homework
// indications share one texture; a type not listed here falls to null, which the bar's selector
// passes on as a null texture.
const std::string* MenuInteractionPanelTheme::notificationTextureName(int type) {
    switch (type) {
        case nav::NavigationNodeResponseVO::NODE_INDICATION_SYSTEM: return &T::MENU_PASSARINHO_INDICACAO_VERDE;
        case nav::NavigationNodeResponseVO::NODE_INDICATION_TEACHER:
        case nav::NavigationNodeResponseVO::NODE_INDICATION_EVALUATION_HOMEWORK: return &T::MENU_PASSARINHO_INDICACAO_AZUL;
        case nav::NavigationNodeResponseVO::NODE_INDICATION_REMEDIAL: return &T::MENU_PASSARINHO_INDICACAO_LARANJA;
        default: return nullptr;
    }
}

// The code is a double compared exactly: 0 gives the first bird, -1 the second, and everything
// else, such as 1 or -0.5, the third.
const std::string& MenuInteractionPanelTheme::birdTextureName(double code) {
    if (code == 0) return T::MENU_PASSARINHO1;
    if (code == -1) return T::MENU_PASSARINHO2;
    return T::MENU_PASSARINHO3;
}

// Takes 270 off the stage height, keeps 88.35% of the rest, rounds up and caps the result at
// POPUP_LIST_MAX_HEIGHT. A stage 768 high gives 498 * 0.8835 = 439.98, so 440, unless the cap is
// lower.
double MenuInteractionPanelTheme::popupListMaxHeight(double stageHeight) {
    return std::min<double>(POPUP_LIST_MAX_HEIGHT, std::ceil((stageHeight - 270) * 0.8835));
}

// The constructor and destructor are defaulted here, where NavigationBarTheme is a complete type,
// so that the code destroying breadcrumbTheme can see its destructor.
MenuInteractionPanelTheme::MenuInteractionPanelTheme() = default;

MenuInteractionPanelTheme::~MenuInteractionPanelTheme() = default;

void MenuInteractionPanelTheme::postConstruct() {
    Theme* t = theme;
    // The helpers are captured by value all the way down, because the initialisers run after this
    // method has returned and its locals are gone. The lookup happens at skinning time, so assets
    // may be set after registration.
    auto texture = [t](const std::string& name) { return t->assets ? t->assets->texture(name) : nullptr; };
    auto font = [t](const std::string& name, double size, std::uint32_t color, const std::string& align = "left") {
        return t->fonts.bitmapFont(name, size, color, align);
    };
    // One picture for all states; if the texture is missing, the button keeps its skin but still
    // gets the hand cursor.
    auto picture = [texture](Button& b, const std::string& name) {
        if (auto tex = texture(name)) b.setDefaultSkin(std::make_unique<Image>(tex));
        b.useHandCursor = true;
    };
    // A picture that moves 2 right and 2 down while pressed.
    auto pressedPicture = [texture](Button& b, const std::string& up, const std::string& down) {
        if (auto tex = texture(up)) b.setDefaultSkin(std::make_unique<Image>(tex));
        // The shift applies when both names are equal, as with MENU_SETA1 below. A pair of
        // different pictures, such as the bt_area ones, shows its pressed state by the second
        // picture and stays in place.
        if (auto tex = texture(down)) {
            auto pressed = std::make_unique<Image>(tex);
            // The button places its skin at its origin: the shift goes in the pivot.
            if (up == down) pressed->setPivot(-PRESSED_SHIFT, -PRESSED_SHIFT);
            b.setSkinForState(Button::STATE_DOWN, std::move(pressed));
        }
        b.useHandCursor = true;
    };
    // The inner lambda captures just the theme pointer, so it can go on making renderers after the
    // format has been moved into the label.
    auto label = [t](Label& l, platform::display::BitmapTextFormat format, bool wrap = false) {
        l.setTextRendererFactory([t] { return t->fonts.defaultBitmapRendererFactory(); });
        l.setTextFormat(std::move(format));
        if (wrap) l.setWordWrap(true);
    };

    // 1. The bar.
    t->registerInitializer<MenuInteractionPanel>([t, texture](MenuInteractionPanel& bar) {
        // The two ropes share one texture but need separate Images, since each has its own place
        // in the display tree.
        bar.bkgName = std::make_unique<platform::display::Scale3Image>(t->textures.menuDisciplineNameBoxTexture);
        bar.rope1 = std::make_unique<Image>(texture(T::MENU_DISCIPLINA_CORDA));
        bar.rope2 = std::make_unique<Image>(texture(T::MENU_DISCIPLINA_CORDA));
        // Left with the bar as a function, so the picture can be chosen whenever a notification
        // type is known.
        bar.notificationImageSelector = [texture](int type) -> platform::display::TexturePtr {
            const std::string* name = notificationTextureName(type);
            return name ? texture(*name) : nullptr;
        };
        bar.setPaddingTop(15);
        bar.setPaddingRight(15);
        bar.setPaddingLeft(15);
    });

    // The breadcrumb bar, its buttons, its path popup and their labels are NavigationBarTheme's.

    // 7-14. Buttons.
    t->registerInitializer<Button>(
        [texture](Button& b) {
            auto tex = texture(T::MENU_BTN_CREDITS);
            if (tex) b.setDefaultSkin(std::make_unique<Image>(tex));
            b.useHandCursor = true;
        },
        MenuInteractionPanel::BTN_CREDITS_NAME);
    t->registerInitializer<Button>([picture](Button& b) { picture(b, T::MENU_SAIR); }, MenuInteractionPanel::BTN_QUIT_NAME);
    t->registerInitializer<Button>(
        [pressedPicture](Button& b) { pressedPicture(b, "menu/bt_area_default", "menu/bt_area_down"); }, "vdl1-menu-btn-back");
    t->registerInitializer<Button>(
        [t, texture, font](Button& b) {
            auto box = texture(T::MENU_BOX_INTERPRETACAO_DE_TEXTOS);
            // Pressed, the picture and its label move together.
            b.setStateToSkinFunction([box](Button& button, const std::string& state,
                                           std::unique_ptr<platform::display::DisplayObject> old) {
                // Runs on each state change and reuses the old skin, so both the label offset and
                // the pivot must be written every time: the 0 of the other states is what brings
                // them back after a press. The pivot is negative because a pivot is subtracted
                // from the position.
                const double shift = state == Button::STATE_DOWN ? PRESSED_SHIFT : 0;
                button.labelOffsetX = button.labelOffsetY = shift;
                if (!old && box) old = std::make_unique<Image>(box);
                if (old) old->setPivot(-shift, -shift);
                return old;
            });
            if (box) b.setSize(box->width(), box->height());  // the label wraps inside the picture
            b.setLabelFactory([] {
                auto r = std::make_unique<brevio::controls::text::DropShadowTextRenderer>();
                r->dropShadowColor = 0x000000;
                r->dropShadowOffsetX = r->dropShadowOffsetY = 1;
                return r;
            });
            // Wrapping works together with the size set above: without a fixed width the text
            // would have nothing to wrap against.
            b.setLabelProperties([](platform::display::BitmapTextRenderer& r) { r.setWordWrap(true); });
            b.setDefaultLabelFormat(font(Fonts::MyriadProSemiBoldCond, 24, 0xFFFFFF, "center"));
            // The text is read when the button is skinned; the Portuguese wording stands in when
            // the theme has no locale manager.
            b.setLabel(t->locale ? t->locale->getString("locale", "btn_text_interpretation") : "Interpretação de Texto");
            b.paddingBottom = 15;
            b.paddingLeft = b.paddingRight = 10;
            // The label centres its own lines across the width it wraps in.
            b.horizontalAlign = platform::controls::HorizontalAlign::Left;
            b.useHandCursor = true;
        },
        BTN_EXTRA_NAME);
    // Captures this to set indicatorBuilt_, so this object must live as long as the theme can run
    // the initialiser. The balloon goes in first and the bird second; ChangeSkin() relies on that
    // order when it looks for the bird at index 1.
    t->registerInitializer<Button>([this, texture](Button& b) {
        // The balloon turned a quarter turn, the bird on its round end; neither takes touches.
        auto skin = std::make_unique<DisplayObjectContainer>();
        skin->setTouchable(false);
        auto balloonTex = texture(T::MENU_NOTIFICACAO_BALAO1);
        auto& balloon = skin->addChild(std::make_unique<Image>(balloonTex));
        balloon.setName(BTNINDICATOR_BALLOON_NAME);
        balloon.setRotation(std::numbers::pi / 2);
        if (balloonTex) balloon.setX(balloonTex->height());  // the turn swings it left of its origin
        auto& bird = skin->addChild(std::make_unique<Image>(texture(T::MENU_PASSARINHO1)));
        bird.setName(BIRD);
        // After the turn the balloon is as wide as its texture is high, so height serves for x and
        // width for y. With a 100 by 60 texture and a 40 by 30 bird, x is (60 - 40) / 2 = 10 and y
        // is 100 - 30 - 4 = 66, leaving 4 below the bird.
        if (balloonTex) bird.setPosition((balloonTex->height() - bird.width()) / 2, balloonTex->width() - bird.height() - 4);
        b.setDefaultSkin(std::move(skin));
        indicatorBuilt_ = true;
    }, MenuInteractionPanel::BTN_INDICATOR_NAME);
    t->registerInitializer<Button>([pressedPicture](Button& b) { pressedPicture(b, T::MENU_SETA1, T::MENU_SETA1); },
                                   MenuInteractionPanel::BTN_NAVIGATION_NAME);
    t->registerInitializer<Button>([picture](Button& b) { picture(b, T::MENU_PASSARINHO_INDICACAO_VERDE); },
                                   MenuInteractionPanel::BTN_NOTIFICATION_NAME);
    t->registerInitializer<Button>([picture](Button& b) { picture(b, T::MENU_PASSARINHO_INDICACAO_ROXO); },
                                   MenuInteractionPanel::BTN_NOTIFICATION_ADVANCE_NAME);

    // 15. Page indicator.
    t->registerInitializer<platform::controls::PageIndicator>(
        [texture](platform::controls::PageIndicator& p) {
            p.gap = 15;
            // The indicator needs a fresh Image for each symbol it shows, hence factories and not
            // ready-made pictures.
            p.setNormalSymbolFactory([texture] { return std::make_unique<Image>(texture(T::MENU_MARCADOR1)); });
            p.setSelectedSymbolFactory([texture] { return std::make_unique<Image>(texture(T::MENU_MARCADOR2)); });
        },
        MenuInteractionPanel::PAGE_INDICATOR_NAME);

    // 16-20. Labels.
    t->registerInitializer<Label>([label, font](Label& l) { label(l, font(Fonts::MyriadProBold, 30, kBarText)); },
                                  MenuInteractionPanel::LABEL_USERNAME_NAME);
    t->registerInitializer<Label>([label, font](Label& l) { label(l, font(Fonts::MyriadProRegular, 22, kBarText)); },
                                  MenuInteractionPanel::LABEL_SCORE_NAME);

    // The theme and the assets folder have to be set before postConstruct(), which is where the
    // breadcrumb theme does its own registering.
    breadcrumbTheme = std::make_unique<panels::NavigationBarTheme>();
    breadcrumbTheme->theme = theme;
    breadcrumbTheme->assetsDir = assetsDir;
    breadcrumbTheme->postConstruct();
}

// Replaces the bird on the indicator button, keeping its position and leaving the balloon alone.
// It returns without a change if the button's current skin is not a container like the one built
// above.
void MenuInteractionPanelTheme::ChangeSkin(Button& button, double textureType) {
    if (!indicatorBuilt_) return;
    auto* skin = dynamic_cast<DisplayObjectContainer*>(button.currentSkin());
    if (!skin) return;
    platform::display::Point place{};
    // Removes birds under any of the three names, repeats included. The position is copied first
    // because the removal disposes of the bird; if several are found, the last one's place is
    // kept.
    for (const auto* name : {&BIRD, &BIRD2, &BIRD3})
        while (auto* bird = skin->childByName(*name)) {
            place = {bird->x(), bird->y()};
            skin->removeChild(*bird, platform::display::Dispose::Yes);
        }
    // The bird added at the end gets no name, so on the next call the search above misses it and
    // it is found here, as the child after the balloon.
    if (skin->numChildren() > 1) {
        auto* earlier = skin->childAt(1);
        place = {earlier->x(), earlier->y()};
        skin->removeChild(*earlier, platform::display::Dispose::Yes);
    }
    if (!theme || !theme->assets) return;
    auto& bird = skin->addChild(std::make_unique<Image>(theme->assets->texture(birdTextureName(textureType))));
    // The new bird takes the old one's top-left place and is not centred again for its own size;
    // with no earlier bird, place is still 0, 0.
    bird.setPosition(place.x, place.y);
}

}  // namespace vindel::theme::menus
