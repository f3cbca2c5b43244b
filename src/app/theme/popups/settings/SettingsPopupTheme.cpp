/*
 * Registers the initializers that give the settings popup, its screens, list rows, buttons, labels
 * and inputs their looks. postConstruct stores closures in the shared Theme, keyed by control type
 * and, for the plainer controls, also by a name the view classes define. The closures call the
 * small helpers above it and read fonts, textures and translated texts when a control is
 * initialized, not when they are registered. They capture this, so the object has to outlive the
 * registrations, and theme has to be set before postConstruct runs. Buttons with the general popup
 * look are passed on to PopupsTheme.
 */
#include "app/theme/popups/settings/SettingsPopupTheme.h"

#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/controls/text/TextFieldTextEditorWithTab.h"
#include "app/brevio/skins/Scale3ImageStateValueSelector.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/model/Constants.h"
#include "app/theme/HiddenScrollBars.h"
#include "app/theme/Theme.h"
#include "app/theme/popups/PopupsTheme.h"
#include "app/theme/resources/T.h"
#include "app/view/panels/NavigationButtons.h"
#include "app/view/popups/advancesettings/ConnectionPopupItemRenderer.h"
#include "app/view/popups/advancesettings/ScreenConnection.h"
#include "app/view/popups/advancesettings/ScreenServiceVersion.h"
#include "app/view/popups/advancesettings/ScreenSettings.h"
#include "app/view/popups/advancesettings/ServiceListInformationItemRenderer.h"
#include "app/view/popups/advancesettings/SettingsPopup.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"

namespace vindel::theme::popups::settings {

using namespace platform;
using namespace view::popups::advancesettings;
using resources::Fonts;
using resources::T;

namespace {

// Builds a new image for each call, owned by the caller. An empty texture set gives null, so
// callers either store the null in an optional field or test it before handing it to a setter.
std::unique_ptr<display::DisplayObject> scale3(const display::Scale3Textures& t) {
    if (!t.texture) return nullptr;
    return std::make_unique<display::Scale3Image>(t);
}

}  // namespace

// Looks the key up in the "locale" bundle each time it is called. Without a locale manager the
// result is an empty string, so controls initialized that early get blank text and stay usable.
std::string SettingsPopupTheme::text(const char* key) const {
    return theme->locale ? theme->locale->getString("locale", key) : std::string();
}

// Leaves the button's skin untouched when there is no asset manager or the texture is not found,
// so a missing asset costs the picture but does not stop the initializer.
void SettingsPopupTheme::imageButton(controls::Button& button, const std::string& texture) {
    if (auto tex = theme->assets ? theme->assets->texture(texture) : nullptr)
        button.setDefaultSkin(std::make_unique<display::Image>(tex));
}

// Shared by the bar's first, middle and last button factories; only the skin and the left padding
// depend on the crumb kind.
void SettingsPopupTheme::crumbButton(controls::Button& button, Crumb crumb) {
    const bool first = crumb == Crumb::First;
    // The selector is a local, and this method's own reference to it ends on return. The shared
    // pointer is therefore passed along when the state function is built, as that function is
    // called later.
    auto selector = std::make_shared<brevio::skins::Scale3ImageStateValueSelector>();
    const auto& skin = first ? theme->textures.appNavBarFirstBtnDefault : theme->textures.appNavBarMiddleBtnDefault;
    if (skin.texture) {
        selector->defaultValue = skin;
        button.setStateToSkinFunction(selector->asStateFunction(selector));
    }
    // Width has only a floor while height is fixed. With the paddings set below, a label 100 wide
    // needs 25 + 100 + 25 = 150 in the first crumb and 45 + 100 + 25 = 170 in a middle one; a very
    // short label still gets 90.
    button.setMinWidth(90);
    button.setMinHeight(CRUMB_HEIGHT);
    button.setHeight(CRUMB_HEIGHT);
    // The renderer is made inside the factory so that each label owns one, and the shadow settings
    // touch that renderer alone. A zero X offset with -2 on Y moves the shadow vertically only.
    button.setLabelFactory([this] {
        auto r = theme->fonts.dropShadowRendererFactory();
        r->dropShadowOffsetX = 0;
        r->dropShadowOffsetY = -2;
        r->dropShadowColor = 0x000000;
        return r;
    });
    button.setDefaultLabelFormat(theme->fonts.bitmapFont(Fonts::MyriadProBold, 28, 0xFFFFFF));
    button.paddingLeft = first ? 25 : 45;
    button.paddingRight = 25;
    button.labelOffsetY = -1;
}

// Both textures are needed for the state icon. If either is missing no icon function is set, but
// the label, its font and its text are still applied.
void SettingsPopupTheme::checkBox(controls::CheckBox& check, const char* labelKey) {
    check.gap = 10;
    // The textures are looked up once per check box and copied into the closure below, so a state
    // change needs no further asset lookup.
    auto on = theme->assets ? theme->assets->texture(T::ALERT_CHECK_ON) : nullptr;
    auto off = theme->assets ? theme->assets->texture(T::ALERT_CHECK_OFF) : nullptr;
    // One image per check box, given the texture of its state.
    if (on && off)
        check.setStateToIconFunction([on, off](controls::Button& b, const std::string&, std::unique_ptr<display::DisplayObject> old) {
            // The previous icon arrives with its ownership. When it is an image it is retextured
            // and handed back, so toggling on and off keeps using one object.
            const auto& tex = b.isSelected() ? on : off;
            if (auto* image = dynamic_cast<display::Image*>(old.get())) {
                image->setTexture(tex);
                // The image keeps its old dimensions after a texture swap; without this call an
                // "off" texture of another size would be drawn stretched to the "on" size.
                image->readjustSize();
                return old;
            }
            // Reached when the old icon is null, as on first use, or is not an image; in the
            // latter case it is destroyed with the parameter. The explicit wrap to the base
            // pointer is needed because both returns of the lambda must have the same type.
            return std::unique_ptr<display::DisplayObject>(std::make_unique<display::Image>(tex));
        });
    check.setLabelFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
    check.setDefaultLabelFormat(theme->fonts.bitmapFont(Fonts::MyriadProRegular, 24, 0x000000));
    check.setLabel(text(labelKey));
}

// Common set-up of the server list and the service list; each caller adds its own row factory
// afterwards.
void SettingsPopupTheme::verticalList(controls::List& list) {
    auto layout = std::make_unique<controls::VerticalLayout>();
    // With justified rows, the side padding sets their width: a list 400 wide leaves 400 - 4 - 4 =
    // 392 for each row.
    layout->paddingLeft = layout->paddingRight = 4;
    layout->horizontalAlign = controls::HorizontalAlign::Justify;
    layout->verticalAlign = controls::VerticalAlign::Top;
    layout->useVirtualLayout = false;
    // Ownership moves to the list here and the local pointer becomes null, so layout settings have
    // to be made above this line.
    list.setLayout(std::move(layout));
    list.isSelectable = false;
    list.horizontalScrollPolicy = controls::ScrollPolicy::Off;
    list.setVerticalScrollBarFactory(hiddenScrollBar);
}

// Expected to run once theme is injected, since it is dereferenced straight away. The assets, the
// locale and popupsTheme are tested only inside the closures, so they may arrive later, as long as
// they are there before the first control of the popup is initialized.
void SettingsPopupTheme::postConstruct() {
    auto& t = *theme;
    // The helper lambdas are locals of this method. The initializers must capture them by value,
    // because a reference would dangle once postConstruct returns.
    auto bitmapLabel = [this](controls::Label& l, const std::string& font, double size, std::uint32_t color,
                              const std::string& align) {
        l.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
        l.setTextFormat(theme->fonts.bitmapFont(font, size, color, align));
    };
    auto image = [this](const std::string& name, double alpha = 1) -> std::unique_ptr<display::DisplayObject> {
        auto tex = theme->assets ? theme->assets->texture(name) : nullptr;
        if (!tex) return nullptr;
        auto img = std::make_unique<display::Image>(tex);
        img->setAlpha(alpha);
        return img;
    };
    // popupsTheme is checked on each call; while it is null these buttons simply keep the look
    // they were created with.
    auto generic = [this](controls::Button& b) {
        if (popupsTheme) popupsTheme->defaultPopupButtonInitializer(b);
    };

    // ---- Frame, breadcrumb bar, close button -----------------------------------------------------
    t.registerInitializer<SettingsPopup>([this](SettingsPopup& p) {
        // Titles are read when the popup is initialized, so a popup created after a language
        // change picks up the new texts.
        p.titleSettings = text("popup_connection_titlesettings");
        p.titleServers = text("popup_connection_titleservers");
        p.setMinWidth(MIN_WIDTH);
        p.setMinHeight(MIN_HEIGHT);
        p.setPaddingTop(5);
        p.setPaddingLeft(15);
        p.setPaddingRight(15);
        p.setPaddingBottom(20);
        p.headerHeight = HEADER_HEIGHT;
        if (theme->textures.connectBackground.texture)
            p.setBackground(std::make_unique<display::Scale9Image>(theme->textures.connectBackground));
    });
    // The name limits this look to the settings popup's bar; navigation bars under other names are
    // not touched by it.
    t.registerInitializer<view::panels::NavigationButtons>(
        [this](view::panels::NavigationButtons& bar) {
            bar.direction = display::Direction::Horizontal;
            bar.gap = CRUMB_GAP;
            bar.horizontalAlign = controls::HorizontalAlign::Left;
            bar.paddingTop = bar.paddingBottom = 2;
            // The factories style the crumbs directly through crumbButton, so no separate named
            // button initializer is registered for them here.
            bar.setFirstButtonFactory([this] {
                auto b = std::make_unique<controls::Button>();
                crumbButton(*b, Crumb::First);
                return b;
            });
            auto middle = [this] {
                auto b = std::make_unique<controls::Button>();
                crumbButton(*b, Crumb::Middle);
                return b;
            };
            bar.setButtonFactory(middle);
            // The last crumb shares the middle crumb's factory, so only the first one differs. The
            // lambda is copied into both setters.
            bar.setLastButtonFactory(middle);
        },
        SettingsPopup::NAV_BAR_SETTINGS);
    t.registerInitializer<controls::Button>([this](controls::Button& b) { imageButton(b, T::APPS_BT_FECHAR_TOPBAR); },
                                            SettingsPopup::BTN_CLOSE);

    // ---- Settings screen ---------------------------------------------------------------------
    t.registerInitializer<ScreenSettings>([this, image](ScreenSettings& s) {
        s.paddingTop = 25;
        s.paddingLeft = 5;
        s.paddingRight = 5;
        s.paddingBottom = 25;
        s.gap = 20;
        // The same key also fills the not-found label registered below, so changing the wording's
        // key means changing it in both places.
        s.notFoundText = text("popup_settings_no_server_found");
        s.portInUseText = text("popup_settings_discovery_port_in_use");
        s.unverifiedText = text("popup_settings_server_unverified");
        // These images may be null when their texture is missing, so code using the screen's
        // fields has to allow for that.
        s.connectedImg = image(T::ALERT_ICONE_SERVIDOR_ON);
        s.disconnectedImg = image(T::ALERT_ICONE_NAO_CONECTADO);
        s.copyrightIcon = image(T::ALERT_COPYRIGHT_ICON, 0.7);
    });
    t.registerInitializer<controls::Label>(
        [this, bitmapLabel](controls::Label& l) {
            l.setText(text("popup_settings_connected"));
            bitmapLabel(l, Fonts::MyriadProBold, 24, 0x009234, "center");
        },
        ScreenSettings::NAME_CONNECTED_LABEL);
    // Sets the look alone; unlike the labels around it, this one gets no text from the theme. The
    // address, server-name, service-name and version labels of the rows follow the same pattern.
    t.registerInitializer<controls::Label>(
        [bitmapLabel](controls::Label& l) { bitmapLabel(l, Fonts::MyriadProRegular, 24, 0x000000, "center"); },
        ScreenSettings::NAME_SERVER_NAME_LABEL);
    t.registerInitializer<controls::Label>(
        [this, bitmapLabel](controls::Label& l) {
            l.setText(text("popup_settings_no_server_found"));
            bitmapLabel(l, Fonts::MyriadProBold, 24, 0xE95D0E, "center");
        },
        ScreenSettings::NAME_NOT_FOUND_LABEL);
    t.registerInitializer<controls::Label>(
        [this, bitmapLabel](controls::Label& l) {
            l.setText(text("popup_settings_choose_server"));
            bitmapLabel(l, Fonts::MyriadProBold, 24, 0xE95D0E, "center");
        },
        ScreenSettings::NAME_CHOOSE_SERVER_LABEL);
    // One registration per name with a copy of the same closure; giving another button of this
    // screen the general look only takes adding its name to the list.
    for (const char* name :
         {ScreenSettings::NAME_SERVER_LIST_BTN, ScreenSettings::NAME_RESTORE_CONFIG_BTN, ScreenSettings::NAME_INFO_BTN})
        t.registerInitializer<controls::Button>(generic, name);
    t.registerInitializer<controls::CheckBox>([this](controls::CheckBox& c) { checkBox(c, "popup_settings_stay_connected"); },
                                              ScreenSettings::NAME_STAY_CONNECTED_CHK);
    t.registerInitializer<controls::CheckBox>([this](controls::CheckBox& c) { checkBox(c, "popup_settings_remember_user"); },
                                              ScreenSettings::NAME_REMEMBER_USER_CHK);
    // Kept in a variable because the settings screen and the service-version screen both register
    // it, each under its own label name.
    auto copyright = [this, bitmapLabel](controls::Label& l) {
        l.setText(text("popup_settings_copyright"));
        bitmapLabel(l, Fonts::MyriadProRegular, 18, 0x555555, "center");
    };
    t.registerInitializer<controls::Label>(copyright, ScreenSettings::NAME_COPYRIGHT_LABEL);

    // ---- Server-list screen and its rows -----------------------------------------------------------
    t.registerInitializer<ScreenConnection>([this](ScreenConnection& s) {
        s.paddingTop = 5;
        s.paddingLeft = 20;
        s.paddingRight = 20;
        s.paddingBottom = 25;
        s.gap = 10;
        s.headerHeight = 110;
        s.separator = scale3(theme->textures.settingsLineSeparator);
    });
    // Used by the refresh buttons of both list screens. The size is set whether or not the texture
    // was found, so the button still takes up 67 by 89 without its picture.
    auto refresh = [this](controls::Button& b) {
        imageButton(b, T::ALERT_BT_ATUALIZAR);
        b.setSize(67, 89);
    };
    t.registerInitializer<controls::Button>(refresh, ScreenConnection::NAME_REFRESH_BUTTON);
    t.registerInitializer<controls::Label>(
        [this, bitmapLabel](controls::Label& l) {
            l.setText(text("popup_settings_ip_header_label"));
            bitmapLabel(l, Fonts::MyriadProRegular, 20, 0x000000, "left");
        },
        ScreenConnection::NAME_IP_HEADER_LABEL);
    t.registerInitializer<controls::TextInput>(
        [this](controls::TextInput& input) {
            // The enabled and disabled skins are tested separately, so one missing texture leaves
            // the other skin in place and no null reaches a setter.
            if (auto skin = scale3(theme->textures.connectionIpInputSkin)) input.setBackgroundSkin(std::move(skin));
            if (auto skin = scale3(theme->textures.loginInputBoxOffSkin)) input.setBackgroundDisabledSkin(std::move(skin));
            input.paddingLeft = 6;
            input.paddingRight = 6;
            input.paddingTop = 5;
            input.paddingBottom = 6;
            input.setEditorFactory([this] { return theme->fonts.defaultTextEditor(); });
            // The bitmap bold face stands in for the system's bold sans.
            input.textFormat = theme->fonts.bitmapFont(Fonts::MyriadProBold, 20, 0x000000);
        },
        ScreenConnection::NAME_IP_TEXTINPUT);
    t.registerInitializer<controls::Button>([this](controls::Button& b) { imageButton(b, T::ALERT_BT_ADD_SERVER); },
                                            ScreenConnection::NAME_ADD_SERVER_BUTTON);
    t.registerInitializer<controls::List>(
        [this](controls::List& list) {
            verticalList(list);
            // The factory only constructs the row. Its look comes from the initializer registered
            // for the row type below, which has to be in place before the list creates rows,
            // though not before this line.
            list.setItemRendererFactory([] { return std::make_unique<ConnectionPopupItemRenderer>(); });
        },
        ScreenConnection::NAME_SERVER_LIST);
    t.registerInitializer<ConnectionPopupItemRenderer>([this, image](ConnectionPopupItemRenderer& row) {
        row.setHeight(SERVER_ROW_HEIGHT);
        row.exclamationIcon = image(T::ALERT_ICONE_ALERTA);
        if (!row.exclamationIcon) row.exclamationIcon = std::make_unique<display::DisplayObjectContainer>();
        // The row receives textures here, not finished images. The first one is also the starting
        // skin of the row's connect button, registered further down, so the two should be changed
        // together.
        row.iconConnected = theme->textures.connectionListConnected;
        row.iconDisconnected = theme->textures.connectionListDisconnected;
        row.iconServerConnected = theme->textures.connectionListServerConnected;
        row.iconServerDisconnected = theme->textures.connectionListServerDisconnected;
        row.background = scale3(theme->textures.connectionListRendererBackground);
        row.bkgServerName = scale3(theme->textures.connectionListServerNameBackground);
        row.setPaddingTop(5);
        row.setPaddingLeft(30);
        row.setPaddingRight(60);
        row.labelPadding = 10;
        // The generated fonts' line boxes are taller than their glyphs: a smaller break keeps the
        // address line inside the row's band.
        row.lineBreakHeight = 6;
    });
    t.registerInitializer<controls::Label>(
        [bitmapLabel](controls::Label& l) { bitmapLabel(l, Fonts::MyriadProRegular, 26, 0x555555, "left"); },
        ConnectionPopupItemRenderer::LABEL_IP_ADDRESS);
    t.registerInitializer<controls::Label>(
        [this, bitmapLabel](controls::Label& l) {
            l.setText(text("popup_connection_server_not_found"));
            bitmapLabel(l, Fonts::MyriadProRegular, 26, 0xE95D0E, "left");
        },
        ConnectionPopupItemRenderer::LABEL_SERVER_NOT_FOUND);
    t.registerInitializer<controls::Label>(
        [bitmapLabel](controls::Label& l) { bitmapLabel(l, Fonts::MyriadProBold, 18, 0xFFFFFF, "left"); },
        ConnectionPopupItemRenderer::LABEL_SERVER_NAME);
    t.registerInitializer<controls::Button>(
        [this](controls::Button& b) {
            if (auto tex = theme->textures.connectionListConnected) b.setDefaultSkin(std::make_unique<display::Image>(tex));
        },
        ConnectionPopupItemRenderer::BUTTON_CONNECT_NAME);
    t.registerInitializer<controls::Button>([this](controls::Button& b) { imageButton(b, T::ALERT_BT_EXCLUIR); },
                                            ConnectionPopupItemRenderer::BUTTON_REMOVE_NAME);

    // ---- Service-version screen and its rows -------------------------------------------------------
    t.registerInitializer<ScreenServiceVersion>([image](ScreenServiceVersion& s) {
        s.paddingRight = 20;
        s.paddingBottom = 25;
        s.gap = 10;
        s.headerHeight = 0;
        s.copyrightIcon = image(T::ALERT_COPYRIGHT_ICON, 0.7);
    });
    t.registerInitializer<ServiceListInformationItemRenderer>([this](ServiceListInformationItemRenderer& row) {
        row.background = scale3(theme->textures.servicesListRendererBackground);
        row.setHeight(SERVICE_ROW_HEIGHT);
        row.maxMigrationPosX = 440;
        row.setPaddingTop(15);
        row.setPaddingLeft(20);
        row.setPaddingRight(40);
    });
    t.registerInitializer<controls::List>(
        [this](controls::List& list) {
            verticalList(list);
            list.setItemRendererFactory([] { return std::make_unique<ServiceListInformationItemRenderer>(); });
        },
        ScreenServiceVersion::NAME_SERVICE_LIST);
    t.registerInitializer<controls::Button>(refresh, ScreenServiceVersion::NAME_REFRESH_BUTTON);
    t.registerInitializer<controls::Button>(
        [this](controls::Button& b) {
            // The lookup is done once because the normal and the pressed skin share the texture;
            // without it neither skin is set.
            auto tex = theme->assets ? theme->assets->texture(T::ALERT_BT_COPY) : nullptr;
            if (!tex) return;
            b.setDefaultSkin(std::make_unique<display::Image>(tex));
            // A second image is needed since each skin is owned by a pointer of its own, and
            // lowering the alpha on a shared one would fade the normal state too.
            auto pressed = std::make_unique<display::Image>(tex);
            pressed->setAlpha(0.3);
            b.setSkinForState(controls::Button::STATE_DOWN, std::move(pressed));
        },
        ScreenServiceVersion::NAME_COPY_BUTTON);
    t.registerInitializer<controls::Label>(
        [this, bitmapLabel](controls::Label& l) {
            // The trailing space separates this caption from the version number, which is a label
            // of its own. A translation of "Version" becomes "Version " here, so translated texts
            // need no space at the end.
            l.setText(text("popup_settings_version_label") + " ");
            bitmapLabel(l, Fonts::MyriadProRegular, 18, 0x555555, "center");
        },
        ScreenServiceVersion::NAME_VERSION1_LABEL);
    t.registerInitializer<controls::Label>(
        [bitmapLabel](controls::Label& l) {
            // Joins the two constants with a dot: a label of "1.2" and a build of "34" would show
            // as "1.2.34". No translation is involved, so this is not captured.
            l.setText(model::Constants::APP_VERSION_LABEL + "." + model::Constants::APP_VERSION_BUILD);
            bitmapLabel(l, Fonts::MyriadProBold, 18, 0x555555, "center");
        },
        ScreenServiceVersion::NAME_VERSION2_LABEL);
    t.registerInitializer<controls::Label>(copyright, ScreenServiceVersion::NAME_COPYRIGHT_LABEL);
    t.registerInitializer<controls::Label>(
        [bitmapLabel](controls::Label& l) { bitmapLabel(l, Fonts::MyriadProSemiBold, 20, 0x000000, "center"); },
        ServiceListInformationItemRenderer::NAME_SERVICE_NAME_LABEL);
    t.registerInitializer<controls::Label>(
        [bitmapLabel](controls::Label& l) { bitmapLabel(l, Fonts::MyriadProRegular, 20, 0x000000, "center"); },
        ServiceListInformationItemRenderer::NAME_VERSION_LABEL);
    // Returns an initializer for the given key. The closure stores the bare pointer and reads it
    // whenever a label is initialized, so the key must live as long as the registration. The
    // string literals passed below do; the c_str() of a temporary would not.
    auto title = [this, bitmapLabel](const char* key) {
        return [this, bitmapLabel, key](controls::Label& l) {
            l.setText(text(key));
            bitmapLabel(l, Fonts::MyriadProRegular, 17, 0x000000, "center");  // the shared column-title look
        };
    };
    t.registerInitializer<controls::Label>(title("popup_settings_version_title"),
                                           ServiceListInformationItemRenderer::NAME_VERSION_TITLE_LABEL);
    t.registerInitializer<controls::Label>(title("popup_settings_migration_title"),
                                           ServiceListInformationItemRenderer::NAME_MIGRATION_TITLE_LABEL);
}

}  // namespace vindel::theme::popups::settings
