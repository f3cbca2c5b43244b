/*
 * Registers servers in a list and finds them by name or command class. Both lookups scan from the
 * front, so the earliest registration wins. Entries are shared, so a change made through one
 * pointer is seen by every holder.
 */
#include "app/business/service/ServerRouter.h"

namespace vindel::business::service {

ServerPtr ServerRouter::addServer(std::string servicename, std::string version, std::vector<CommandClass> commands,
                                  DelegateClass onlineDelegateClass, ServerReach reach, std::string forcedIP) {
    auto server = std::make_shared<ServerVO>();
    // Left empty, this makes url() fall back to the configured endpoint.
    server->ip = std::move(forcedIP);
    server->servicename = std::move(servicename);
    server->version = std::move(version);
    server->commands = std::move(commands);
    server->OnlineDelegateClass = std::move(onlineDelegateClass);
    server->isInAPI = reach.isInAPI;
    server->hasController = reach.hasController;
    servers_.push_back(server);
    return server;
}

ServerPtr ServerRouter::getServerByName(std::string_view name) const {
    for (const auto& s : servers_)
        if (s->servicename == name) return s;
    return nullptr;
}

ServerPtr ServerRouter::getServerByClass(CommandClass command) const {
    for (const auto& s : servers_)
        if (s->serves(command)) return s;
    return nullptr;
}

}  // namespace vindel::business::service
