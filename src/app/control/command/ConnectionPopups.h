#pragma once
// The popups of the endpoint commands as they reach them through the container: the view layer
// builds them on its stage (the settings and connection popup, a confirmation, an alert). Without
// this bean the commands show nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/business/service/vo/endpoint/ConnectionEndpointVO.h"
#include "app/business/service/vo/endpoint/ServiceVersionVO.h"

namespace vindel::control::command {

using EndpointListPtr = std::shared_ptr<std::vector<view::popups::vo::ConnectionEndpointPtr>>;
using VersionListPtr = std::shared_ptr<std::vector<view::popups::vo::ServiceVersionPtr>>;

// What the popup's settings screen shows about the connection; every record is the whole state.
struct ConnectionPopupSettings {
    std::optional<std::string> serverName;  // none: not connected
    bool stayConnected = false;
    bool rememberUser = false;
    bool discoveryPortInUse = false;  // not connected because the search could not listen
};

// What the settings popup calls when the pupil acts; close runs once, when it closes.
struct ConnectionPopupHandlers {
    std::function<void()> restoreConfig;
    std::function<void(bool stayConnected, bool rememberUser)> settingChanged;
    std::function<void(const std::string& ip)> insertion;
    std::function<void(const view::popups::vo::ConnectionEndpointPtr&)> remove;
    std::function<void(const view::popups::vo::ConnectionEndpointPtr&)> selection;
    std::function<void()> updateServerList;
    std::function<void()> updateServiceList;
    std::function<void()> close;
};

// One settings popup as its opener fills it. Lists compare by identity: the same object again
// changes nothing. Once the popup is gone every call does nothing.
class ConnectionPopup {
public:
    virtual ~ConnectionPopup() = default;
    virtual bool isOpen() const = 0;
    // The endpoint the opener marks as chosen (the popup never reads it).
    virtual view::popups::vo::ConnectionEndpointPtr selected() const = 0;
    virtual void setSelected(view::popups::vo::ConnectionEndpointPtr endpoint) = 0;
    virtual void setProvider(EndpointListPtr list) = 0;
    virtual void setServerVersions(VersionListPtr list) = 0;
    virtual void setSettings(const ConnectionPopupSettings& settings) = 0;
    // Puts it on the stage in its box (modal, centred) and tells the login screen which box holds it.
    virtual void show() = 0;
};

class ConnectionPopups {
public:
    virtual ~ConnectionPopups() = default;
    // A settings popup with its handlers, not yet shown.
    virtual std::shared_ptr<ConnectionPopup> makeSettingsPopup(ConnectionPopupHandlers handlers) = 0;
    // A confirmation (OK and cancel); cancel may be empty.
    virtual void confirm(const std::string& title, const std::string& message, std::function<void()> ok,
                         std::function<void()> cancel = {}) = 0;
    virtual void alert(const std::string& title, const std::string& message) = 0;
};

}  // namespace vindel::control::command
