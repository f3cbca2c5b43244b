#include "app/theme/views/LoginTheme.h"

#include "app/brevio/controls/text/TextFieldTextEditorWithTab.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/control/util/Trace.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/Animations.h"
#include "app/theme/resources/T.h"
#include "app/view/Login.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/runtime/Files.h"

namespace vindel::theme::views {

using platform::controls::Button;
using platform::controls::Label;
using platform::controls::TextInput;
using platform::display::Image;
using resources::Animations;
using resources::Fonts;
using resources::T;

namespace {
std::unique_ptr<Image> imageOf(const platform::display::TexturePtr& t) {
    return t ? std::make_unique<Image>(t) : nullptr;
}
}  // namespace

std::string LoginTheme::text(const char* key) const {
    return theme->locale ? theme->locale->getString("locale", key) : std::string();
}

void LoginTheme::postConstruct() {
    theme->registerInitializer<view::Login>([this](view::Login& v) { viewInitializer(v); });
    theme->registerInitializer<Button>([this](Button& b) { buttonInitializer(b); }, view::Login::BTN_NAME);
    theme->registerInitializer<Button>([this](Button& b) { buttonKeyboardInitializer(b); },
                                       view::Login::BTN_VIRTUAL_KEYBOARD);
    theme->registerInitializer<Button>([this](Button& b) { buttonKeyboardInitializer(b); }, "btn_virtual_keyboard");
    theme->registerInitializer<Button>([this](Button& b) { buttonServerInitializer(b); }, view::Login::BTN_SERVER_NAME);
    theme->registerInitializer<Button>([this](Button& b) { buttonServerModeInitializer(b); },
                                       view::Login::BTN_SERVER_TYPE);
    theme->registerInitializer<Label>([this](Label& l) { labelVersionInitializer(l); }, view::Login::LBL_VERSION_NAME);
    theme->registerInitializer<TextInput>([this](TextInput& i) { inputInitializer(i); }, view::Login::TXT_USER_NAME);
    theme->registerInitializer<TextInput>([this](TextInput& i) { inputInitializer(i); }, view::Login::TXT_PASS_NAME);
    theme->registerInitializer<Button>(
        [this](Button& b) { calloutButtonInitializer(b, "login_callout_option_button"); },
        "login-settings-callout-options-btn");
    theme->registerInitializer<Button>([this](Button& b) { calloutButtonInitializer(b, "login_callout_about_button"); },
                                       "login-settings-callout-about-btn");
}

void LoginTheme::viewInitializer(view::Login& v) {
    auto* assets = theme->assets;
    if (assets) {
        if (auto solo = assets->texture(T::COMMON_SOLO))
            v.background = std::make_unique<platform::display::Image>(solo);
        if (theme->textures.loginBGBoard.texture)
            v.board = std::make_unique<platform::display::Scale9Image>(theme->textures.loginBGBoard);
        v.logo = imageOf(assets->texture(T::LOGIN_LOGO));
        v.birdTexture = assets->texture(T::ANIMATION_BIRD);
        v.iconLocal = assets->texture(T::LOGIN_BT_MODO_LOCAL);
        v.iconOnline = assets->texture(T::LOGIN_BT_MODO_ONLINE);
        if (!birdRead_) {
            birdRead_ = true;
            auto dir = assetsDir.empty() ? platform::runtime::Files::applicationDirectory() / "assets" : assetsDir;
            auto read = Animations::read(*assets, dir, Animations::BirdXml, Animations::BirdLoginJson, T::ANIMATION_BIRD,
                                         BIRD_SCALE);
            if (!read) control::util::trace("[LoginTheme]", read.error);
            bird_ = read.data;
        }
        v.birdData = bird_;
    }
    v.textOnlineMode = text("login_text_online_mode");
    v.textLocalMode = text("login_text_local_mode");
}

void LoginTheme::buttonInitializer(Button& b) {
    auto& tx = theme->textures;
    if (tx.loginBtn.texture) b.setDefaultSkin(std::make_unique<platform::display::Scale9Image>(tx.loginBtn));
    if (tx.loginBtnDown.texture)
        b.setSkinForState(Button::STATE_DOWN, std::make_unique<platform::display::Scale9Image>(tx.loginBtnDown));
    if (tx.loginBtnDisabled.texture)
        b.setSkinForState(Button::STATE_DISABLED, std::make_unique<platform::display::Scale9Image>(tx.loginBtnDisabled));
    if (theme->assets) {
        auto icon = theme->assets->texture(T::LOGIN_BT_ENTRAR_ICON);
        // One icon for every state; pressed moves it (and the label) 3 px down.
        b.setStateToIconFunction([icon](Button& button, const std::string& state,
                                        std::unique_ptr<platform::display::DisplayObject> old)
                                     -> std::unique_ptr<platform::display::DisplayObject> {
            const bool down = state == Button::STATE_DOWN;
            button.iconOffsetY = down ? 3 : 0;
            button.labelOffsetY = down ? 3 : 0;
            if (old) return old;
            return imageOf(icon);
        });
    }
    b.iconOffsetX = -12;
    b.setLabel(text("login_lbl_enter"));
    b.setLabelFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
    b.setDefaultLabelFormat(theme->fonts.bitmapFont(Fonts::MyriadProBold, 22, 0x706700));
    b.useHandCursor = true;
}

void LoginTheme::buttonKeyboardInitializer(Button& b) {
    if (!theme->assets) return;
    // The login variant stands on the input's right end; both show the keyboard pictogram.
    const bool login = b.hasStyleName(view::Login::BTN_VIRTUAL_KEYBOARD);
    auto t = theme->assets->texture(login ? T::MENU_ICON_KEYBOARD : T::MENU_INCON_BG_KEYBOARD);
    if (t) b.setDefaultSkin(std::make_unique<Image>(t));
}

void LoginTheme::buttonServerInitializer(Button& b) {
    if (theme->assets)
        if (auto t = theme->assets->texture(T::LOGIN_BT_ADVANCE_SETTINGS)) b.setDefaultSkin(std::make_unique<Image>(t));
    b.useHandCursor = true;
}

void LoginTheme::buttonServerModeInitializer(Button& b) {
    if (theme->textures.loginBlackLabel.texture)
        b.setDefaultSkin(std::make_unique<platform::display::Scale3Image>(theme->textures.loginBlackLabel));
    b.setLabelFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
    b.setDefaultLabelFormat(theme->fonts.bitmapFont(Fonts::MyriadProRegular, 18, 0xFFFFFF));
    b.paddingLeft = 5;
    b.paddingRight = 5;
    b.setHeight(20);
}

void LoginTheme::labelVersionInitializer(Label& l) {
    l.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
    l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProSemiBold, 12, 0x888888));
}

void LoginTheme::inputInitializer(TextInput& input) {
    auto& tx = theme->textures;
    if (tx.loginInputBoxSkin.texture)
        input.setBackgroundSkin(std::make_unique<platform::display::Scale3Image>(tx.loginInputBoxSkin));
    if (tx.loginInputBoxOffSkin.texture)
        input.setBackgroundDisabledSkin(std::make_unique<platform::display::Scale3Image>(tx.loginInputBoxOffSkin));
    input.paddingLeft = 12;
    input.paddingRight = 12;
    input.paddingTop = 5;
    input.paddingBottom = 6;
    input.gap = 12;
    input.setEditorFactory([this] { return theme->fonts.defaultTextEditor(); });
    input.setPromptRendererFactory([this] { return theme->fonts.defaultRendererFactory(); });
    input.textFormat = theme->fonts.bitmapFont(Fonts::MyriadProBold, 20, 0x000000);
    input.promptFormat = theme->fonts.bitmapFont(Fonts::MyriadProBold, 18, 0x999999);
    const bool user = input.hasStyleName(view::Login::TXT_USER_NAME);
    input.setPrompt(text(user ? "login_lbl_user" : "login_lbl_pass"));
    if (theme->assets)
        if (auto icon = imageOf(theme->assets->texture(user ? T::LOGIN_ICON_USER : T::LOGIN_ICON_PASSWORD)))
            input.setIcon(std::move(icon));
}

void LoginTheme::calloutButtonInitializer(Button& b, const char* labelKey) {
    b.setLabel(text(labelKey));
    if (theme->assets)
        if (auto icon = imageOf(theme->assets->texture(T::LOGIN_BT_CALLOUT_ICON_MODAL))) b.setDefaultIcon(std::move(icon));
    b.iconPosition = platform::controls::IconPosition::Left;
    b.gap = 10;
    b.setLabelFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
    b.setDefaultLabelFormat(theme->fonts.bitmapFont(Fonts::MyriadProSemiBold, 24, 0x147214, "left"));
}

}  // namespace vindel::theme::views
