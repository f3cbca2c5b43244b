#include "app/sockwire/Client.h"

#include <stdexcept>

#include "app/sockwire/events/SocketEvent.h"
#include "app/sockwire/sockets/udp/UDPClientSocket.h"

namespace vindel::sockwire {

using events::ClientEvent;
using events::SocketEvent;

Client::Client(sockets::SocketConnector* serverSocket) : _serverSocket(serverSocket) {
    if (!serverSocket) return;
    platform::events::WeakRef<Client> self(this);
    subscriptions_.push_back(serverSocket->on(SocketEvent::CONNECTED, [this](platform::events::Event&) {
        dispatchEvent(ClientEvent(ClientEvent::CONNECTED));
    }));
    subscriptions_.push_back(serverSocket->on(SocketEvent::SERVER_CLOSE, [this, self](platform::events::Event&) {
        dispatchEvent(ClientEvent(ClientEvent::SERVER_DISCONNECTED));
        if (self.get() && _autoConnect) connect(true);
    }));
    subscriptions_.push_back(serverSocket->on(ClientEvent::SERVER_FOUND, [this](platform::events::Event& e) {
        // The connector raises it as a ClientEvent: relay its finding as it is.
        if (auto* found = dynamic_cast<ClientEvent*>(&e)) dispatchEvent(ClientEvent(*found));
    }));
    subscriptions_.push_back(serverSocket->on(ClientEvent::SERVER_TIMEOUT, [this](platform::events::Event&) {
        dispatchEvent(ClientEvent(ClientEvent::SERVER_TIMEOUT));
    }));
}

void Client::startSocket() {
    auto* udp = dynamic_cast<sockets::udp::UDPClientSocket*>(connector());
    if (udp && !udp->bound()) udp->start();
}

void Client::findServer(const std::string& serverID, const std::string& broadcastAddress) {
    auto* udp = dynamic_cast<sockets::udp::UDPClientSocket*>(connector());
    if (!udp) throw std::logic_error("This connector is not an UDPSocketClient.");
    startSocket();
    udp->requestServerIP(serverID, broadcastAddress);
}

void Client::connect(bool autoConnect) {
    _autoConnect = autoConnect;
    if (auto* c = connector()) c->connect();
}

void Client::disconnect() {
    if (auto* c = connector()) c->disconnect();
}

void Client::sendString(const std::string& text) {
    if (auto* c = connector()) c->sendCommand(text);
}

void Client::sendObject(const std::string& data, std::optional<std::string> command) {
    if (auto* c = connector()) c->sendObject(data, std::move(command));
}

}  // namespace vindel::sockwire
