#pragma once
// The settings and connection popup (ShowConnectionPopupEvent): opens it once at a time, runs
// the handlers it calls (choose, add, remove, refresh the servers or the versions, restore the
// defaults, the stay-connected and remember-user switches, close), the this-machine confirmation
// after a search that could not listen, and keeps its data in step with every check's answer.
// Its searches and checks show the busy overlay and have no guard.
//
// Beyond the bare protocol:
//  - a typed address is kept to the field's characters (digits and dots, at most 15), since it
//    goes into the local-server URL; a wrong one fails at its check;
//  - every typed address is written to "servers.xml", not only the first;
//  - the popup's list and settings follow every check's answer (ENDPOINT_CONNECTED/_FAILED),
//    whichever command ran the check;
//  - on a desktop that is not Windows the refresh button searches too (unless this machine is
//    listed), as it does on Windows: the app's school-server road runs on such desktops.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/control/command/ConnectionPopups.h"
#include "app/control/command/EndpointChoice.h"

namespace vindel::brevio::utils { class LocaleManager; }

namespace vindel::control::command {

class ConnectionPopupCommand : public EndpointChoice {
public:
    static constexpr int maxAttempts = 3;  // tries of this machine per round

    void inject(platform::ioc::Container& c) override;
    void execute(platform::events::Event& event) override;

protected:
    void onNoChoice() override {}  // the open popup shows it
    void onLocalServerUnreachable() override { _showLocalServerErrorPopup(); }
    void onVersionsRefreshed() override { _refreshPopupAboutList(); }

    void _showConnectionPopup();
    void _onSettingChanged(bool stayConnected, bool rememberUser);
    void _onRestoreConfig();
    void _onEndpointAdded(const std::string& text);
    void _onEndpointRemoved(const ConnectionEndpointPtr& endpoint);
    void _onEndpointSelected(const ConnectionEndpointPtr& endpoint);
    void _popupBroadcastSearch();
    void _onCloseSettingsPopup();
    ConnectionEndpointPtr _isThereACustomEndpoint() const;
    void _showLocalServerErrorPopup();
    void onPopupConfirmClicked();
    void onPopupCancelClicked();
    void verifyServerSelected();
    void onConfirmFault();
    void _localServerFound();
    void _refreshEndpointList();
    void _refreshPopupAboutList();
    void _refreshPopupSettings();
    ConnectionPopupSettings settingsRecord(std::optional<std::string> serverName) const;

private:
    std::shared_ptr<ConnectionPopups> popups_;
    brevio::utils::LocaleManager* locale_ = nullptr;
    std::shared_ptr<ConnectionPopup> popup_;  // the one this command opened, while it is open
    int localPingTries = 0;
    std::vector<platform::events::Subscription> popupSubs_;
};

}  // namespace vindel::control::command
