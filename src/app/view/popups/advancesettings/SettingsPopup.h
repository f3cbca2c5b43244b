#pragma once
// The settings and connection popup: a breadcrumb header with a close button over three screens
// (settings, server list, service versions). It has no logic of its own: the opener fills its
// data and handlers, the popup hands them to the screen that is showing and calls the handlers
// when the user acts. Looks and texts come from the theme.
//
// provider, settings and serverVersions compare by identity: the same object again changes
// nothing, another one redraws the showing screen on the next pass.
// closeHandler runs exactly once, when the popup closes or is disposed by someone else.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/view/popups/AbstractPopup.h"
#include "app/view/popups/advancesettings/SettingsPopupData.h"
#include "app/view/popups/advancesettings/SettingsScreenNavigator.h"
#include "platform/controls/ButtonGroup.h"

namespace vindel::platform::controls {
class Button;
}
namespace vindel::view::panels {
class NavigationButtons;
}

namespace vindel::view::popups::advancesettings {

class SettingsPopup : public AbstractPopup {
public:
    static constexpr const char* NAV_BAR_SETTINGS = "Nav-Bar-SettingsPopup";
    static constexpr const char* BTN_CLOSE = "vdl1-connect-btn-close";
    static constexpr double TRANSITION_SECONDS = 0.5;  // screen fade
    static constexpr double CLOSE_DELAY_SECONDS = 0.1;  // before the box's closing animation

    SettingsPopup();
    ~SettingsPopup() override;

    // ---- Set by the theme --------------------------------------------------------------------
    std::string titleSettings;
    std::string titleServers;
    double headerHeight = 0;
    void setBackground(std::unique_ptr<platform::display::DisplayObject> background);  // before initialising
    platform::display::DisplayObject* background() const { return background_; }

    // ---- Set by the opener -------------------------------------------------------------------
    const EndpointList& provider() const { return provider_; }
    void setProvider(EndpointList list);
    const ConnectionSettingsPtr& settings() const { return settings_; }
    void setSettings(ConnectionSettingsPtr settings);
    const VersionList& serverVersions() const { return serverVersions_; }
    void setServerVersions(VersionList list);
    vo::ConnectionEndpointPtr selected;  // kept for the opener; the popup never reads it

    std::function<void(const std::string& ip)> insertionHandler;
    std::function<void(const vo::ConnectionEndpointPtr&)> removeHandler;
    std::function<void(const vo::ConnectionEndpointPtr&)> selectionHandler;
    std::function<void()> updateServerListHandler;
    std::function<void()> updateServiceListHandler;
    std::function<void(bool stayConnected, bool rememberUser)> settingChangedHandler;
    std::function<void()> restoreConfigHandler;  // read when the popup initialises
    std::function<void()> closeHandler;          // must be set

    // ---- Parts ------------------------------------------------------------------------------
    panels::NavigationButtons* navBar() const { return navBar_; }
    SettingsScreenNavigator* screenNavigator() const { return navigator_; }
    platform::controls::Button* closeButton() const { return closeButton_; }
    platform::controls::Button* backButton() const override { return closeButton_; }
    const std::vector<platform::controls::ButtonGroupItem>& navProvider() const { return navProvider_; }

    // What the close button does: untouchable, closeHandler, and 0.1 s later the box closes.
    void close();
    bool isClosing() const { return closing_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    void onDeactivateTransitionEnd(platform::events::Event& event) override;

private:
    void onNavigateToServerList();
    void onInfoBtnClick();
    void _backToScreenSettings();
    void showWithCrumb(const std::string& screenId);
    void setCrumbs(std::vector<platform::controls::ButtonGroupItem> crumbs);
    void _commitData();
    void _resizeContent();
    void _layoutContent();
    void runCloseHandler();

    EndpointList provider_;
    ConnectionSettingsPtr settings_;
    VersionList serverVersions_;
    std::vector<platform::controls::ButtonGroupItem> navProvider_;
    std::unique_ptr<platform::display::DisplayObject> pendingBackground_;
    platform::display::DisplayObject* background_ = nullptr;
    panels::NavigationButtons* navBar_ = nullptr;
    platform::controls::Button* closeButton_ = nullptr;
    SettingsScreenNavigator* navigator_ = nullptr;
    std::vector<platform::events::Subscription> subs_;
    bool closing_ = false;
    bool closeHandled_ = false;
};

}  // namespace vindel::view::popups::advancesettings
