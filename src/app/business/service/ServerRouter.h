#pragma once
// The registry of the eight server services, in order of registration. Filled once by Model and
// kept for the whole run; lookups never fail, they answer null.

#include <string>
#include <string_view>
#include <vector>

#include "app/business/service/ServerVO.h"

namespace vindel::business::service {

// How a server is reached: through the API's address, and through a controller path.
struct ServerReach {
    bool isInAPI = true;
    bool hasController = true;
};

class ServerRouter {
public:
    static inline const std::string USER_SERVER = "User";
    static inline const std::string NAVIGATION_SERVER = "Navigation";
    static inline const std::string EVALUATION_SERVER = "Evaluation";
    static inline const std::string AUTHENTICATION_SERVER = "authV1";
    static inline const std::string TOKEN_SERVER = "TokenSabiota";
    static inline const std::string VIEWER_SERVER = "Viewer";
    static inline const std::string REPORT_SERVER = "Report";
    static inline const std::string BI_SERVER = "Intelligence";

    // Appends a new entry (a second one under the same name is never found by name).
    ServerPtr addServer(std::string servicename, std::string version, std::vector<CommandClass> commands,
                        DelegateClass onlineDelegateClass, ServerReach reach = {}, std::string forcedIP = {});

    ServerPtr getServerByName(std::string_view name) const;     // exact case, first match
    ServerPtr getServerByClass(CommandClass command) const;     // exact class, first match

    const std::vector<ServerPtr>& servers() const { return servers_; }

private:
    std::vector<ServerPtr> servers_;
};

}  // namespace vindel::business::service
