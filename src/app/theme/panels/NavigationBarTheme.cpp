/*
 * Registers the looks of the breadcrumb bar, its row of buttons, and the popup with its list, rows
 * and labels. The stored lambdas read the theme's textures, fonts and locale when a control is
 * styled, and they capture this object, which must therefore outlive the styling. The crumbs come
 * from one builder, crumbButton, which the button group calls through a separate factory for each
 * position in the path. The skeleton of the popup button is kept in buttonData_ and shared between
 * bars.
 */
#include "app/theme/panels/NavigationBarTheme.h"

#include <algorithm>
#include <cmath>

#include "app/brevio/controls/navigation/NavigationBar.h"
#include "app/brevio/controls/navigation/NavigationBarButtonGroup.h"
#include "app/brevio/controls/navigation/NavigationPopup.h"
#include "app/brevio/controls/navigation/NavigationPopupItemRenderer.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/base/Trace.h"
#include "app/theme/HiddenScrollBars.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/Animations.h"
#include "app/theme/resources/T.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Files.h"

namespace vindel::theme::panels {

namespace nav = brevio::controls::navigation;
namespace controls = platform::controls;
namespace display = platform::display;
using resources::Animations;
using resources::Fonts;
using resources::T;

namespace {

constexpr std::uint32_t kGreen = 0x76C454;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// A locale text, or the shipped Portuguese one when the bundle lacks the key.
std::string text(const Theme& theme, const char* key, const char* fallback) {
    // A theme without a locale manager takes the same path as a missing key: both give an empty
    // string, and the fallback is used.
    std::string value = theme.locale ? theme.locale->getString("locale", key) : std::string();
    return value.empty() ? fallback : value;
}

// Gives null when there is no asset manager or no such texture. Callers test for that and leave
// the icon unset, so a missing picture costs the crumb its icon but not its label.
std::unique_ptr<display::Image> image(const Theme& theme, const std::string& name) {
    auto texture = theme.assets ? theme.assets->texture(name) : nullptr;
    return texture ? std::make_unique<display::Image>(texture) : nullptr;
}

// One breadcrumb button: a toggle-looking button that does not toggle, 45 high, with an arrow or
// home icon on the left and a label shifted 10 right; green at rest unless `whiteText`.
// The colour of a crumb's label when not pressed or selected: green, or white on the last crumbs.
enum class CrumbText { Green, White };

std::unique_ptr<controls::Button> crumbButton(const Theme& theme, const std::string& icon,
                                              const std::string& selectedIcon, CrumbText text, double paddingLeft,
                                              double paddingRight) {
    // The toggle class is used for its selected states, which the formats and icons below rely on.
    // With isToggle off a tap does not flip the selection, so it changes only when code sets it.
    auto button = std::make_unique<controls::ToggleButton>();
    button->isToggle = false;
    // The skin is fully transparent, so only the icon and the label are visible, while the button
    // still has a skin object with a size.
    auto skin = std::make_unique<display::Quad>(10, 35, kWhite);
    skin->setAlpha(0);
    button->setDefaultSkin(std::move(skin));
    button->setHeight(NavigationBarTheme::BUTTON_HEIGHT);
    button->setMinHeight(NavigationBarTheme::BUTTON_HEIGHT);
    button->horizontalAlign = controls::HorizontalAlign::Center;
    button->iconPosition = controls::IconPosition::Left;
    button->labelOffsetX = 10;
    button->paddingLeft = paddingLeft;
    button->paddingRight = paddingRight;
    button->setDefaultLabelFormat(theme.fonts.bitmapFont(Fonts::MyriadProRegular, 21, text == CrumbText::White ? kWhite : kGreen));
    // Pressed and selected crumbs have white text whatever the resting colour. For a crumb created
    // with CrumbText::White the label therefore looks the same in these states as at rest.
    for (const char* state : {controls::Button::STATE_DOWN, "downAndSelected", "upAndSelected"})
        button->setLabelFormatForState(state, theme.fonts.bitmapFont(Fonts::MyriadProRegular, 21, kWhite));
    if (auto img = image(theme, icon)) button->setDefaultIcon(std::move(img));
    // A separate image is made for each state because each call takes ownership of the one it
    // gets. An empty name means that the default icon serves the selected states too.
    if (!selectedIcon.empty())
        for (const char* state : {"upAndSelected", "downAndSelected"})
            if (auto img = image(theme, selectedIcon)) button->setIconForState(state, std::move(img));
    return button;
}

}  // namespace

double NavigationBarTheme::popupListMaxHeight(double stageHeight) {
    // For a stage 600 high this is (600 - 270) * 0.8835 = 291.555, rounded up to 292. At 768 it is
    // 439.983, rounded up to 440, which is also the cap, so taller stages gain nothing.
    return std::min(440.0, std::ceil((stageHeight - 270) * 0.8835));
}

void NavigationBarTheme::postConstruct() {
    Theme& t = *theme;

    t.registerInitializer<nav::NavigationBar>([this](nav::NavigationBar& bar) {
        Theme& th = *theme;
        // The texture is tested first because skins that have not been cut yet are empty; the bar
        // then gets no background instead of an image without a texture.
        if (th.textures.navBarBackground.texture)
            bar.setBackground(std::make_unique<display::Scale3Image>(th.textures.navBarBackground));
        if (th.textures.navBarBackgroundDetails.texture)
            bar.setBkgDetail(std::make_unique<display::Scale3Image>(th.textures.navBarBackgroundDetails));
        bar.verticalPadding = 2;
        bar.detailMaxWidth = 635;
        bar.horizontalPadding = 10;
        bar.maxDescriptionLength = 90;
        bar.unselectedPopupItemDescriptionMessage = text(th, "lbl_unselected", "Ainda não selecionado");
        // Read for the first bar styled while an asset manager exists. If the read gives no data,
        // the error is traced, the bar gets null, and the next bar tries again.
        if (!buttonData_ && th.assets) {
            auto dir = assetsDir.empty() ? platform::runtime::Files::applicationDirectory() / "assets" : assetsDir;
            auto read = Animations::read(*th.assets, dir, Animations::NavigationPopupBtnXml,
                                         Animations::NavigationPopupBtnJson, T::ANIMATION_NAVIGATION_POPUP_BTN);
            if (!read) control::util::trace("[NavigationBarTheme]", read.error);
            buttonData_ = read.data;
        }
        bar.animPopupBtnData = buttonData_;
    });

    t.registerInitializer<controls::List>(
        [this](controls::List& list) {
            auto layout = std::make_unique<controls::VerticalLayout>();
            layout->gap = 0;
            layout->paddingTop = layout->paddingRight = layout->paddingBottom = layout->paddingLeft = 2;
            layout->horizontalAlign = controls::HorizontalAlign::Justify;
            // Rows differ in height; the toolkit's virtual layout gives every row one height.
            layout->useVirtualLayout = false;
            layout->hasVariableItemDimensions = true;
            list.setLayout(std::move(layout));
            hideScrollBars(list);
            list.setItemRendererFactory([] { return std::make_unique<nav::NavigationPopupItemRenderer>(); });
            list.setMinWidth(POPUP_LIST_MIN_WIDTH);
            // A list that is not on a stage yet is sized as if the stage were 768 high, which
            // gives the full 440.
            double stageHeight = list.stage() ? list.stage()->stageHeight() : 768;
            list.setMaxHeight(popupListMaxHeight(stageHeight));
        },
        nav::NavigationPopup::LIST);

    t.registerInitializer<nav::NavigationPopup>([this](nav::NavigationPopup& popup) {
        Theme& th = *theme;
        // The titles follow the order of the path, from area through level, axis and skill to
        // module, so the position of an entry carries its meaning. Each has its own fallback text.
        popup.titles = {text(th, "lbl_nav_disciplines", "ÁREA"), text(th, "lbl_nav_level", "NÍVEL"),
                        text(th, "lbl_nav_axis", "EIXO"), text(th, "lbl_nav_skills", "HABILIDADE"),
                        text(th, "lbl_nav_modules", "MÓDULO")};
        if (th.textures.calloutBoxTexture.texture)
            popup.setBackground(std::make_unique<display::Scale9Image>(th.textures.calloutBoxTexture));
        popup.verticalBorder = 15;
        popup.horizontalBorder = 20;
    });

    t.registerInitializer<nav::NavigationBarButtonGroup>(
        [this](nav::NavigationBarButtonGroup& group) {
            Theme* th = theme;
            group.direction = display::Direction::Horizontal;
            group.horizontalAlign = controls::HorizontalAlign::Center;
            // Copied into a local string that the factories capture by value, because they run
            // after this initialiser has returned. They hold the theme pointer by value for the
            // same reason.
            const std::string arrow = T::MENU_SETA_NAVEGACAO_VERDE;
            // The position in the path picks the factory. A first crumb with others after it is
            // green with a green home icon that turns white when selected; a first crumb that is
            // also the last is white from the start. The second and later crumbs show the arrow,
            // green while another crumb follows and white at the end. Crumbs from the general
            // factory have no side padding, whereas the others keep 20 on the right.
            group.setFirstButtonFactory([th] { return crumbButton(*th, T::MENU_ICONE_HOME, T::MENU_ICONE_HOME_WHITE, CrumbText::Green, 5, 20); });
            group.setFirstLastButtonFactory([th] { return crumbButton(*th, T::MENU_ICONE_HOME_WHITE, {}, CrumbText::White, 5, 20); });
            group.setSecondButtonFactory([th, arrow] { return crumbButton(*th, arrow, {}, CrumbText::Green, 0, 20); });
            group.setSecondLastButtonFactory([th, arrow] { return crumbButton(*th, arrow, {}, CrumbText::White, 0, 20); });
            group.setLastButtonFactory([th, arrow] { return crumbButton(*th, arrow, {}, CrumbText::White, 0, 20); });
            group.setButtonFactory([th, arrow] { return crumbButton(*th, arrow, {}, CrumbText::Green, 0, 0); });
        },
        nav::NavigationBar::NAVIGATIONBAR_NAME);

    t.registerInitializer<nav::NavigationPopupItemRenderer>([this](nav::NavigationPopupItemRenderer& row) {
        Theme& th = *theme;
        row.titleDescriptionGap = 5;
        row.setMinHeight(60);
        row.setPaddingBottom(5);
        // Uses the same key and fallback as the bar's own message above, so both show the same
        // wording for a step that has not been chosen. Change the two together.
        row.unselectedMessage = text(th, "lbl_unselected", "Ainda não selecionado");
        row.bkgTitleTextures = th.textures.navBarPopupTitle;
        row.bkgTitleDisabledTextures = th.textures.navBarPopupTitleDisabled;
        // Without an asset manager the two arrow fields keep the values they had.
        if (th.assets) {
            row.bkgTitleArrow = th.assets->texture(T::MENU_BARRA_NAVEGACAO_POPUP_ARROW);
            row.bkgTitleArrowDisabled = th.assets->texture(T::MENU_BARRA_NAVEGACAO_POPUP_ARROW_DESABILITADO);
        }
    });

    t.registerInitializer<controls::Label>(
        [this](controls::Label& label) { label.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProRegular, 20, 0x000000)); },
        nav::NavigationBar::LABEL_DETAIL);
    t.registerInitializer<controls::Label>(
        [this](controls::Label& label) { label.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProBold, 21, kWhite)); },
        nav::NavigationPopupItemRenderer::LABEL_TITLE);
    t.registerInitializer<controls::Label>(
        [this](controls::Label& label) {
            label.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProRegular, 20, 0x003300, "center"));
            // A disabled row differs in text colour only, keeping font, size and alignment, so its
            // description wraps the same way in both states.
            label.setDisabledTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProRegular, 20, 0x666666, "center"));
            label.setWordWrap(true);
        },
        nav::NavigationPopupItemRenderer::LABEL_DESCRIPTION);
}

}  // namespace vindel::theme::panels
