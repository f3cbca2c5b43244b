#pragma once
// The data the settings popup shows. Lists are the Model's own list objects (items: std::any
// holding ConnectionEndpointPtr or ServiceVersionPtr), so "another list" means another object.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/view/popups/vo/ConnectionEndpointVO.h"
#include "app/view/popups/vo/ServiceVersionVO.h"

namespace vindel::view::popups::advancesettings {

struct ConnectionSettings {
    std::optional<std::string> serverName;  // none or empty: not connected
    bool stayConnected = false;
    bool rememberUser = false;
    bool discoveryPortInUse = false;  // not connected because the search could not listen
};
using ConnectionSettingsPtr = std::shared_ptr<const ConnectionSettings>;

using ItemList = std::shared_ptr<std::vector<std::any>>;

// The typed items of a list; items of another type are skipped.
template <typename Ptr>
std::vector<Ptr> itemsOf(const ItemList& list) {
    std::vector<Ptr> out;
    if (!list) return out;
    for (const auto& item : *list)
        if (const auto* p = std::any_cast<Ptr>(&item); p && *p) out.push_back(*p);
    return out;
}

}  // namespace vindel::view::popups::advancesettings
