#pragma once
// One server endpoint the app knows: an online service, a local school server (heard, saved or
// typed), this machine ("localhost") or the user's custom entry. A plain record shared by the list
// in Model.offlineEndpoints and Model.selectedEndpoint (often the same object).

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace vindel::view::popups::vo {

class ConnectionEndpointVO {
public:
    // Element 0 the source text, element 1 the name shown and stored, element 2 the guid.
    using Message = std::array<std::string, 3>;

    std::string ip;                    // IPv4 address, "localhost" or an online base URL (no trailing "/")
    std::optional<std::string> name;   // none for a server heard on the network
    std::optional<Message> message;
    bool failed = false;
    bool selected = false;
    bool online = false;
    bool custom = false;

    // ip, message and its name and guid are all present and not empty.
    bool canBeChosen() const { return !ip.empty() && message && !(*message)[1].empty() && !(*message)[2].empty(); }
};

using ConnectionEndpointPtr = std::shared_ptr<ConnectionEndpointVO>;

}  // namespace vindel::view::popups::vo
