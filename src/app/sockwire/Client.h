#pragma once
// The facade over one connector: relays the connector's connection and search events as its own
// ClientEvents and forwards the operations. It listens to the connector without keeping it alive;
// every forwarding operation does nothing when the connector is gone.

#include <memory>
#include <optional>
#include <string>

#include "app/sockwire/events/ClientEvent.h"
#include "app/sockwire/sockets/SocketConnector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Subscription.h"

namespace vindel::sockwire {

class Client : public platform::events::EventDispatcher {
public:
    explicit Client(sockets::SocketConnector* serverSocket);

    // Binds a UDPClientSocket that is not bound yet; a bind failure throws SocketError.
    void startSocket();
    // Only a UDPClientSocket can search; any other connector throws std::logic_error.
    void findServer(const std::string& serverID, const std::string& broadcastAddress);
    void connect(bool autoConnect = false);
    void enableAutoConnect(bool enabled) { _autoConnect = enabled; }
    void disconnect();
    void sendString(const std::string& text);
    void sendObject(const std::string& data, std::optional<std::string> command = std::nullopt);

    bool autoConnect() const { return _autoConnect; }

private:
    sockets::SocketConnector* connector() const { return _serverSocket.get(); }

    platform::events::WeakRef<sockets::SocketConnector> _serverSocket;
    bool _autoConnect = false;
    std::vector<platform::events::Subscription> subscriptions_;
};

}  // namespace vindel::sockwire
