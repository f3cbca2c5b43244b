#pragma once
// One server service: its base-URL parts, its last ping state, the command classes it serves and
// the delegate class that pings it. Registry entries are shared and compared by identity.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "app/business/service/ServiceResponder.h"

namespace vindel::business::delegate { class IServerDelegate; }

namespace vindel::business::service {

class Services;
class ServerVO;
using ServerPtr = std::shared_ptr<ServerVO>;

// A command class as the registry lists it: its exact type (a subclass is another class).
using CommandClass = std::type_index;

// A delegate class the ping builds for a service: its name and a way to build one.
struct DelegateClass {
    using Factory = std::function<std::unique_ptr<delegate::IServerDelegate>(Services&, ServerPtr,
                                                                             ServiceResponderPtr)>;
    std::string_view name;  // the class name, e.g. "LoginDelegate"
    Factory make;

    explicit operator bool() const { return static_cast<bool>(make); }
};

class ServerVO {
public:
    std::string ip;                 // host override ("http://host:port", no trailing slash); "" = none
    std::string servicename;
    std::string version;            // "v1" or ""
    std::string versionDLL;         // Version of the last ping answer
    std::string versionMigration;   // Migration of the last ping answer
    std::string extraData;          // Data of the last ping answer
    bool isInAPI = true;
    bool hasController = true;
    bool connection = false;        // answered its last ping
    std::vector<CommandClass> commands;
    DelegateClass OnlineDelegateClass;

    // The base URL, computed from the current ENDPOINT at every read; always ends with "/".
    std::string url() const;

    bool serves(CommandClass command) const;
};

}  // namespace vindel::business::service
