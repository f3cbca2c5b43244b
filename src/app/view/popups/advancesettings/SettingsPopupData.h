#pragma once
// The data the settings popup shows. Lists are the Model's own list objects, so "another list"
// means another object.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/business/service/vo/endpoint/ConnectionEndpointVO.h"
#include "app/business/service/vo/endpoint/ServiceVersionVO.h"

namespace vindel::view::popups::advancesettings {

struct ConnectionSettings {
    std::optional<std::string> serverName;  // none or empty: not connected
    bool stayConnected = false;
    bool rememberUser = false;
    bool discoveryPortInUse = false;  // not connected because the search could not listen
};
using ConnectionSettingsPtr = std::shared_ptr<const ConnectionSettings>;

using EndpointList = std::shared_ptr<std::vector<vo::ConnectionEndpointPtr>>;
using VersionList = std::shared_ptr<std::vector<vo::ServiceVersionPtr>>;

// The items of a list; empty entries are skipped.
template <typename Ptr>
std::vector<Ptr> itemsOf(const std::shared_ptr<std::vector<Ptr>>& list) {
    std::vector<Ptr> out;
    if (!list) return out;
    for (const auto& item : *list)
        if (item) out.push_back(item);
    return out;
}

}  // namespace vindel::view::popups::advancesettings
