#pragma once
// The full-screen login view: the ground along the bottom, the logo top-left, the board with the
// user and password inputs and the login button in the upper middle, the options button with the
// server-mode label and the version label bottom-right, and a bird that flies in and perches on
// the board. Passive: LoginMediator wires the controls and drives the transitions.
//
// Entry: activate() (at once) or activateFromMenu() (0.4 s zoom-in); exit: deactivate() (0.4 s).
// Each sends "viewadd_transition_init"/"_end" or "viewremove_transition_init"/"_end" on the view.
// The bird arrives 1 s after an entry ends and leaves when the exit starts.

#include <memory>
#include <string>

#include "app/brevio/core/Canvas.h"
#include "platform/display/Texture.h"
#include "platform/events/Subscription.h"
#include "platform/ioc/Injectable.h"

namespace vindel::platform::controls {
class Button;
class Label;
class TextInput;
}  // namespace vindel::platform::controls
namespace vindel::platform::display { class Juggler; }
namespace vindel::platform::skeleton {
class SkeletonAnimation;
class SkeletonData;
}  // namespace vindel::platform::skeleton

namespace vindel::view {

class Login : public brevio::core::Canvas, public platform::ioc::Injectable {
public:
    static constexpr const char* LBL_VERSION_NAME = "vdl1-login-lblversion";
    static constexpr const char* TXT_USER_NAME = "vdl1-login-txtuser";
    static constexpr const char* TXT_PASS_NAME = "vdl1-login-txtpass";
    static constexpr const char* BTN_NAME = "vdl1-login-btn";
    static constexpr const char* BTN_SERVER_NAME = "vdl1-login-serverpopupbtn";
    static constexpr const char* BTN_SERVER_TYPE = "vdl1-login-servertypebtn";
    static constexpr const char* BTN_VIRTUAL_KEYBOARD = "btn_virtual_keyboard_login";
    static constexpr const char* INVALIDADE_FLAG_SERVERNAME = "vdl1-login-invalidade-flag-servername";
    static constexpr double TRANSITION_SECONDS = 0.4;
    static constexpr double BIRD_DELAY_SECONDS = 1;

    Login();
    ~Login() override;

    // ---- Skins (set by the theme before the children are built) -----------------------------
    std::unique_ptr<platform::display::DisplayObject> background;  // the ground picture
    std::unique_ptr<platform::display::DisplayObject> board;       // a scale-9 image
    std::unique_ptr<platform::display::DisplayObject> logo;
    platform::display::TexturePtr birdTexture;
    std::shared_ptr<const platform::skeleton::SkeletonData> birdData;  // the bird over birdTexture
    platform::display::TexturePtr iconOnline, iconLocal;
    std::string textOnlineMode;
    std::string textLocalMode;
    std::string textNoServer;  // the server-mode label while the login is off: why, and where to go

    // ---- Controls (made on initialisation) --------------------------------------------------
    platform::controls::TextInput* inputUser = nullptr;
    platform::controls::TextInput* inputPass = nullptr;
    platform::controls::Button* btLogin = nullptr;
    platform::controls::Button* btKeyboardUser = nullptr;  // only with Constants::NEED_KEYBOARD_BTN
    platform::controls::Button* btKeyboardPass = nullptr;
    platform::controls::Button* btServerPopup = nullptr;
    platform::controls::Button* btServerMode = nullptr;
    platform::controls::Label* lblVersion = nullptr;
    platform::skeleton::SkeletonAnimation* bird = nullptr;

    platform::display::DisplayObject* backgroundView() const { return background_; }
    platform::display::DisplayObject* boardView() const { return board_; }
    platform::display::DisplayObject* logoView() const { return logo_; }
    platform::display::DisplayObjectContainer* boardGroup() const { return boardGroup_; }

    platform::display::Juggler* juggler = nullptr;  // the frame clock; null = the stage's

    void postConstruct() override;  // the stage's size; invisible

    void activate();
    void activateFromMenu();
    void deactivate();
    void showBird();
    void hideBird();
    bool isBirdIdle() const { return birdIdle_; }
    void setServerName(const std::string& text);

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void resize();
    void layout();
    void alignServerName();
    double serverModeX() const;
    void placeVersion();
    void onActivated();
    platform::display::Juggler* clock() const;
    void setBirdClock(bool everyFrame);

    platform::display::DisplayObject* background_ = nullptr;
    platform::display::DisplayObject* board_ = nullptr;
    platform::display::DisplayObject* logo_ = nullptr;
    platform::display::DisplayObjectContainer* boardGroup_ = nullptr;
    double birdX_ = 0, birdY_ = 0;
    double serverModeSkinWidth_ = -1;  // the server-mode skin's own width, before any label sized it
    bool birdIdle_ = false;
    platform::events::Subscription birdTouch_;
};

}  // namespace vindel::view
