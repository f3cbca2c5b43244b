/*
 * Ties the login screen's controls to their looks by registering one initializer for the view type
 * and one for each style name. Each initializer takes textures, fonts and texts from the shared
 * theme and sets them on the control it is given. A missing texture leaves that skin or icon
 * unset, and the remaining settings are still applied where they don't depend on it. Label, editor
 * and prompt factories capture this object and reach the theme when they run, so both must outlive
 * the styled controls.
 */
#include "app/theme/views/LoginTheme.h"

#include <cmath>
#include <cstdint>

#include "app/brevio/controls/text/TextFieldTextEditorWithTab.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/base/Trace.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/Animations.h"
#include "app/theme/resources/T.h"
#include "app/view/Login.h"
#include "app/view/LoginSettingsCallout.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/render/Bitmap.h"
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
// A null texture gives a null image, so callers can assign the result directly or test it before
// setting an icon.
std::unique_ptr<Image> imageOf(const platform::display::TexturePtr& t) {
    return t ? std::make_unique<Image>(t) : nullptr;
}

// Straight-alpha "over": src drawn onto dst with its top-left at (x, y), clipped to dst.
void drawOver(platform::render::Bitmap& dst, const platform::render::Bitmap& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy) {
        const int dy = y + sy;
        // Rows and columns that fall outside dst are skipped one by one, so negative or oversized
        // positions only cut the picture and no pixel is written past the buffer.
        if (dy < 0 || dy >= dst.height()) continue;
        for (int sx = 0; sx < src.width(); ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.width()) continue;
            const std::uint8_t* s = src.data() + (static_cast<std::size_t>(sy) * src.width() + sx) * 4;
            std::uint8_t* d = dst.data() + (static_cast<std::size_t>(dy) * dst.width() + dx) * 4;
            const double sa = s[3] / 255.0, da = d[3] / 255.0;
            // The result's alpha is the source's plus what shows through it. For example, a source
            // value of 200 with alpha 128 over an opaque 100 gives oa = 1 and about 200 * 0.502 +
            // 100 * 0.498, stored as 150.
            const double oa = sa + da * (1 - sa);
            // When both pixels are fully transparent the division by oa below would be by zero, so
            // dst keeps its pixel.
            if (oa <= 0) continue;
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(std::lround((s[c] * sa + d[c] * da * (1 - sa)) / oa));
            d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
        }
    }
}
}  // namespace

// Without a locale manager the answer is an empty string, so controls are still styled but carry
// no text.
std::string LoginTheme::text(const char* key) const {
    return theme->locale ? theme->locale->getString("locale", key) : std::string();
}

// The view is matched by type alone, and the controls by type plus style name. A control with none
// of these names is not touched from here.
void LoginTheme::postConstruct() {
    theme->registerInitializer<view::Login>([this](view::Login& v) { viewInitializer(v); });
    theme->registerInitializer<Button>([this](Button& b) { buttonInitializer(b); }, view::Login::BTN_NAME);
    theme->registerInitializer<Button>([this](Button& b) { buttonKeyboardInitializer(b); },
                                       view::Login::BTN_VIRTUAL_KEYBOARD);
    // Both keyboard names lead to the same initializer, which checks the style name again to
    // choose between a composed picture and a ready one.
    theme->registerInitializer<Button>([this](Button& b) { buttonKeyboardInitializer(b); }, "btn_virtual_keyboard");
    theme->registerInitializer<Button>([this](Button& b) { buttonServerInitializer(b); }, view::Login::BTN_SERVER_NAME);
    theme->registerInitializer<Button>([this](Button& b) { buttonServerModeInitializer(b); },
                                       view::Login::BTN_SERVER_TYPE);
    theme->registerInitializer<Label>([this](Label& l) { labelVersionInitializer(l); }, view::Login::LBL_VERSION_NAME);
    theme->registerInitializer<TextInput>([this](TextInput& i) { inputInitializer(i); }, view::Login::TXT_USER_NAME);
    theme->registerInitializer<TextInput>([this](TextInput& i) { inputInitializer(i); }, view::Login::TXT_PASS_NAME);
    theme->registerInitializer<Button>(
        [this](Button& b) { calloutButtonInitializer(b, "login_callout_option_button"); },
        view::LoginSettingsCallout::BTN_OPTIONS_NAME);
    theme->registerInitializer<Button>([this](Button& b) { calloutButtonInitializer(b, "login_callout_about_button"); },
                                       view::LoginSettingsCallout::BTN_ABOUT_NAME);
}

void LoginTheme::viewInitializer(view::Login& v) {
    auto* assets = theme->assets;
    // The pictures and the bird need the asset manager, but the texts after this block do not, so
    // they are filled in either way.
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
            // Marked before reading, so a bad or absent skeleton is reported once and not read
            // again for each new login view. Later views get the same bird_ data, scaled once by
            // BIRD_SCALE at reading.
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
    v.textNoServer = text("login_text_no_server");
}

void LoginTheme::buttonInitializer(Button& b) {
    auto& tx = theme->textures;
    // Each state skin is set only when its texture is there, so a missing pressed or disabled
    // picture does not replace the default skin with an empty one.
    if (tx.loginBtn.texture) b.setDefaultSkin(std::make_unique<platform::display::Scale9Image>(tx.loginBtn));
    if (tx.loginBtnDown.texture)
        b.setSkinForState(Button::STATE_DOWN, std::make_unique<platform::display::Scale9Image>(tx.loginBtnDown));
    if (tx.loginBtnDisabled.texture)
        b.setSkinForState(Button::STATE_DISABLED, std::make_unique<platform::display::Scale9Image>(tx.loginBtnDisabled));
    if (theme->assets) {
        // Looked up once and captured by value, so the icon function needs neither the asset
        // manager nor this object when the button changes state.
        auto icon = theme->assets->texture(T::LOGIN_BT_ENTRAR_ICON);
        // One icon for every state; pressed moves it (and the label) 3 px down.
        b.setStateToIconFunction([icon](Button& button, const std::string& state,
                                        std::unique_ptr<platform::display::DisplayObject> old)
                                     -> std::unique_ptr<platform::display::DisplayObject> {
            const bool down = state == Button::STATE_DOWN;
            // Both offsets are written for every state, not just the pressed one. Without the 0
            // the icon and label would stay 3 px low after the button is released.
            button.iconOffsetY = down ? 3 : 0;
            button.labelOffsetY = down ? 3 : 0;
            // Handing the old icon back keeps ownership with the button and avoids building a new
            // image on each state change. A new one is made only when there is none yet.
            if (old) return old;
            return imageOf(icon);
        });
    }
    // This sideways shift is constant, unlike the vertical offsets, which the icon function
    // rewrites by state.
    b.iconOffsetX = -12;
    b.setLabel(text("login_lbl_enter"));
    b.setLabelFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
    b.setDefaultLabelFormat(theme->fonts.bitmapFont(Fonts::MyriadProBold, 22, 0x706700));
    b.useHandCursor = true;
}

// Picks one of two skins by style name. With no asset manager, or when no picture is found, the
// button keeps the skin it had.
void LoginTheme::buttonKeyboardInitializer(Button& b) {
    if (!theme->assets) return;
    platform::display::TexturePtr skin;
    if (b.hasStyleName(view::Login::BTN_VIRTUAL_KEYBOARD)) {
        // The input's end piece with the keyboard icon over it, drawn into a texture of its own.
        auto back = theme->assets->texture(T::MENU_BG_LOGIN_KEYBOARD);
        auto icon = theme->assets->texture(T::MENU_ICON_KEYBOARD);
        if (back && icon) {
            platform::render::Bitmap pixels = back->copyPixels();
            // The icon's top-left goes half its own width from the left and its full height from
            // the top: a 25 x 16 icon lands at (12, 16), as the cast drops the half. What reaches
            // past the back piece is cut by drawOver.
            drawOver(pixels, icon->copyPixels(), static_cast<int>(icon->width() / 2), static_cast<int>(icon->height()));
            skin = platform::display::Texture::fromBitmap(std::move(pixels));
        } else {
            // With only one of the two pictures there is nothing to compose, so that one is used
            // as it is. With neither, skin stays null and the check at the end skips it.
            skin = back ? back : icon;
        }
    } else {
        skin = theme->assets->texture(T::MENU_INCON_BG_KEYBOARD);
    }
    if (skin) b.setDefaultSkin(std::make_unique<Image>(skin));
}

void LoginTheme::buttonServerInitializer(Button& b) {
    if (theme->assets)
        if (auto t = theme->assets->texture(T::LOGIN_BT_ADVANCE_SETTINGS)) b.setDefaultSkin(std::make_unique<Image>(t));
    b.useHandCursor = true;
}

// The background stretches in three parts behind a small text. The side padding keeps the text 5
// px off the ends, and the height is fixed at 20 whatever the font measures.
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
    theme->fonts.versionLabelLook(l);
}

// Serves both the user and the password field. They share skins, padding and fonts, and differ
// only in prompt and icon.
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
    // Editor and prompt come from different factories, so the typed text and the prompt are drawn
    // by separate objects, each with its own format set below.
    input.setEditorFactory([this] { return theme->fonts.defaultTextEditor(); });
    input.setPromptRendererFactory([this] { return theme->fonts.defaultRendererFactory(); });
    input.textFormat = theme->fonts.bitmapFont(Fonts::MyriadProBold, 20, 0x000000);
    input.promptFormat = theme->fonts.bitmapFont(Fonts::MyriadProBold, 18, 0x999999);
    // The user style name is the only one tested: an input without it gets the password prompt and
    // icon. A further field registered with this initializer would need its own case here.
    const bool user = input.hasStyleName(view::Login::TXT_USER_NAME);
    input.setPrompt(text(user ? "login_lbl_user" : "login_lbl_pass"));
    if (theme->assets)
        if (auto icon = imageOf(theme->assets->texture(user ? T::LOGIN_ICON_USER : T::LOGIN_ICON_PASSWORD)))
            input.setIcon(std::move(icon));
}

// Shared by the options and about buttons, which differ only in labelKey. The key is looked up
// right away, so the text is the one of the locale in use when the button is styled.
void LoginTheme::calloutButtonInitializer(Button& b, const char* labelKey) {
    b.setLabel(text(labelKey));
    // The icon is set only when its texture exists. The position and gap below are set regardless.
    if (theme->assets)
        if (auto icon = imageOf(theme->assets->texture(T::LOGIN_BT_CALLOUT_ICON_MODAL))) b.setDefaultIcon(std::move(icon));
    b.iconPosition = platform::controls::IconPosition::Left;
    b.gap = 10;
    b.setLabelFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
    b.setDefaultLabelFormat(theme->fonts.bitmapFont(Fonts::MyriadProSemiBold, 24, 0x147214, "left"));
}

}  // namespace vindel::theme::views
