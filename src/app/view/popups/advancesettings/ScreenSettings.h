#pragma once
// The settings screen: the connection state (server name, connected or not-connected image), the
// server-list button, the two coupled check boxes, the restore and info buttons and the rights
// notice. Its three buttons raise plain events on the screen, which the popup maps.
//
// Coupling: ticking "stay connected" ticks "remember user"; clearing "remember user" clears "stay
// connected". The coupled change is silent, so the handler runs once per touch.

#include <functional>
#include <memory>

#include "app/view/popups/advancesettings/SettingsPopupData.h"
#include "platform/controls/ScreenNavigator.h"

namespace vindel::platform::controls {
class Button;
class CheckBox;
class Label;
}  // namespace vindel::platform::controls

namespace vindel::view::popups::advancesettings {

class ScreenSettings : public platform::controls::Screen {
public:
    static constexpr const char* ID_SCREEN_SETTINGS = "Korvel-Vindel-Settings-Popup-Id-Screen-Settings";
    static constexpr const char* NAME_CONNECTED_LABEL = "Korvel-Vindel-Settings-Popup-Name-Connected-Label";
    static constexpr const char* NAME_SERVER_NAME_LABEL = "Korvel-Vindel-Settings-Popup-Name-Server-Name-Label";
    // Shown instead of the two connection labels while no server is in use: the not-found label
    // when the server list offers none to choose, the choose label when it does.
    static constexpr const char* NAME_NOT_FOUND_LABEL = "Korvel-Vindel-Settings-Popup-Name-Not-Found-Label";
    static constexpr const char* NAME_CHOOSE_SERVER_LABEL = "Korvel-Vindel-Settings-Popup-Name-Choose-Server-Label";
    static constexpr const char* NAME_SERVER_LIST_BTN = "Korvel-Vindel-Settings-Popup-Name-Server-List-Button";
    static constexpr const char* NAME_STAY_CONNECTED_CHK = "Korvel-Vindel-Settings-Popup-Name-Stay-Connected-Check";
    static constexpr const char* NAME_REMEMBER_USER_CHK = "Korvel-Vindel-Settings-Popup-Name-Remember-User-Check";
    static constexpr const char* NAME_RESTORE_CONFIG_BTN = "Korvel-Vindel-Settings-Popup-Name-Restore-Config-Button";
    static constexpr const char* NAME_INFO_BTN = "Korvel-Vindel-Settings-Popup-Name-Info-Button";
    static constexpr const char* NAME_COPYRIGHT_LABEL = "Korvel-Vindel-Settings-Popup-Name-Copyright-Label";
    static constexpr const char* EVENT_SERVER_LIST_BTN_CLICK = "Korvel-Vindel-Settings-Popup-Event-Server-List-Button-Click";
    static constexpr const char* EVENT_RESTORE_CONFIG_BTN_CLICK =
        "Korvel-Vindel-Settings-Popup-Event-Restore-Config-Button-Click";
    static constexpr const char* EVENT_INFO_BTN_CLICK = "Korvel-Vindel-Settings-Popup-Event-Info-Button-Click";

    ScreenSettings();
    ~ScreenSettings() override;

    // ---- Set by the theme (before initialising) ----------------------------------------------
    double paddingTop = 0, paddingLeft = 0, paddingRight = 0, paddingBottom = 0, gap = 0;
    std::unique_ptr<platform::display::DisplayObject> connectedImg;
    std::unique_ptr<platform::display::DisplayObject> disconnectedImg;
    // The not-connected line, by cause (set by the theme; empty: the label keeps its text).
    std::string notFoundText, portInUseText, unverifiedText;
    std::unique_ptr<platform::display::DisplayObject> copyrightIcon;
    std::unique_ptr<platform::controls::Label> copyrightLbl;  // made by the screen when none

    // ---- Set by the popup --------------------------------------------------------------------
    std::function<void(bool stayConnected, bool rememberUser)> settingChangedHandler;
    const ConnectionSettingsPtr& provider() const { return provider_; }
    void setProvider(ConnectionSettingsPtr settings);
    // The server list (the popup's provider), read only to tell whether it offers a server.
    void setServers(EndpointList servers);

    // ---- Parts (after initialising) ----------------------------------------------------------
    platform::controls::Label* connectedLabel() const { return connectedLabel_; }
    platform::controls::Label* serverNameLabel() const { return serverNameLabel_; }
    platform::controls::Label* notFoundLabel() const { return notFoundLabel_; }
    platform::controls::Label* chooseServerLabel() const { return chooseLabel_; }
    platform::controls::Button* serverListButton() const { return serverListBtn_; }
    platform::controls::CheckBox* stayConnectedCheck() const { return stayCheck_; }
    platform::controls::CheckBox* rememberUserCheck() const { return rememberCheck_; }
    platform::controls::Button* restoreButton() const { return restoreBtn_; }
    platform::controls::Button* infoButton() const { return infoBtn_; }
    platform::display::DisplayObject* connectedImage() const { return connectedImg_; }
    platform::display::DisplayObject* disconnectedImage() const { return disconnectedImg_; }
    platform::controls::Label* copyrightLabel() const { return copyrightLbl_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void onSettingChanged(platform::controls::CheckBox& source);
    void commitData();
    void layout();

    ConnectionSettingsPtr provider_;
    EndpointList servers_;
    platform::controls::Label* connectedLabel_ = nullptr;
    platform::controls::Label* serverNameLabel_ = nullptr;
    platform::controls::Label* notFoundLabel_ = nullptr;
    platform::controls::Label* chooseLabel_ = nullptr;
    platform::controls::Button* serverListBtn_ = nullptr;
    platform::display::DisplayObject* connectedImg_ = nullptr;
    platform::display::DisplayObject* disconnectedImg_ = nullptr;
    platform::controls::CheckBox* stayCheck_ = nullptr;
    platform::controls::CheckBox* rememberCheck_ = nullptr;
    platform::controls::Button* restoreBtn_ = nullptr;
    platform::controls::Button* infoBtn_ = nullptr;
    platform::display::DisplayObject* copyrightIcon_ = nullptr;
    platform::controls::Label* copyrightLbl_ = nullptr;
    std::vector<platform::events::Subscription> subs_;
};

}  // namespace vindel::view::popups::advancesettings
