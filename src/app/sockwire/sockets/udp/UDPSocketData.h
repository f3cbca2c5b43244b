#pragma once
// A UDP connector: binds its port in on all local addresses, hands every datagram's announcement
// match (or none) with the sender's address to the receive function, and sends text datagrams to
// port out.
//
// Datagrams are outside input from any host: one longer than kMaxDatagramBytes is never parsed and
// reaches the receive function with no match. Bind and send failures throw SocketError.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/sockwire/events/ClientEvent.h"
#include "app/sockwire/sockets/SocketConnector.h"
#include "platform/net/UdpSocket.h"

namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::sockwire::sockets::udp {

using events::AnnouncementMatch;

class UDPSocketData : public SocketConnector {
public:
    using ReceiveFunction = std::function<void(const std::optional<AnnouncementMatch>& match,
                                               const std::string& senderAddress)>;

    static inline const std::string ECHO_PREFIX = "echo/";
    static constexpr std::size_t kMaxDatagramBytes = 512;  // an announcement is far shorter

    UDPSocketData(platform::runtime::EventLoop& loop, ReceiveFunction receiveDataFunction, int portIn, int portOut);
    ~UDPSocketData() override;

    void start(int maxClients = 4, std::string ip = "127.0.0.1", int port = 4444) override;
    void stop() override {}
    void connect() override {}
    void disconnect() override;
    void sendCommand(std::string_view text, std::string_view clientAddress = "") override;
    void sendObject(const std::string&, std::optional<std::string> = std::nullopt, std::string_view = "") override {}

    // The first announcement "r[" NAME "|" GUID "]" anywhere in the text, or none.
    static std::optional<AnnouncementMatch> _getMessage(std::string_view text);

    int portIn() const { return _portIn; }
    int portOut() const { return _portOut; }
    bool hasSocket() const { return _socket != nullptr; }
    bool isBound() const { return _socket && _socket->isBound(); }
    std::uint16_t localPort() const { return _socket ? _socket->localPort() : 0; }

protected:
    virtual void _onSocketData(const platform::net::Datagram& datagram);
    // Runs the receive function for one datagram's text.
    void deliver(std::string_view text, const std::string& senderAddress);

    platform::runtime::EventLoop& loop_;
    std::unique_ptr<platform::net::UdpSocket> _socket;
    ReceiveFunction _receiveDataFunction;
    int _portIn;
    int _portOut;
    std::string _ip;
};

}  // namespace vindel::sockwire::sockets::udp
