#pragma once
// Connection events of the TCP side. Nothing in the library sends CONNECTED or SERVER_CLOSE.

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace vindel::sockwire::sockets::tcp { class TCPClientSocket; }

namespace vindel::sockwire::events {

class SocketEvent : public platform::events::Event {
public:
    static inline const std::string CONNECTED = "br.com.korvel.sockwire.events.SocketEvent.Connected";
    static inline const std::string CLIENT_CLOSE = "br.com.korvel.sockwire.events.SocketEvent.CLIENT_CLOSE";
    static inline const std::string SERVER_CLOSE = "br.com.korvel.sockwire.events.SocketEvent.SERVER_CLOSE";

    explicit SocketEvent(std::string type, sockets::tcp::TCPClientSocket* clientSocket = nullptr)
        : Event(std::move(type)), clientSocket(clientSocket) {}

    sockets::tcp::TCPClientSocket* clientSocket;  // valid during the dispatch only

    std::string_view className() const override { return "SocketEvent"; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<SocketEvent>(*this); }
};

}  // namespace vindel::sockwire::events
