#pragma once
// The base of the library's connectors. A connector is an event source (ClientEvent, SocketEvent).
//
// The operations a concrete connector must provide are pure virtual, so a connector that leaves one
// out does not compile; stop() alone has an empty default.

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events/EventDispatcher.h"

namespace vindel::sockwire::sockets {

class SocketConnector : public platform::events::EventDispatcher {
public:
    ~SocketConnector() override = default;

    virtual void start(int maxClients = 4, std::string ip = "127.0.0.1", int port = 4444) = 0;
    virtual void stop() {}
    virtual void connect() = 0;
    virtual void disconnect() = 0;
    virtual void sendCommand(std::string_view text, std::string_view clientAddress = "") = 0;
    // `data`: the payload text of the object record.
    virtual void sendObject(const std::string& data, std::optional<std::string> command = std::nullopt,
                            std::string_view clientAddress = "") = 0;

protected:
    SocketConnector() = default;
};

}  // namespace vindel::sockwire::sockets
