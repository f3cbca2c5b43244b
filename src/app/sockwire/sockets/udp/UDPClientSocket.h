#pragma once
// The UDP connector that can also ask for a server: requestServerIP() sends "d[" id "]" to port
// out and waits `_delay` ms; every later datagram holding "r[" and "]" raises SERVER_FOUND once per
// request sent since the last disconnect(), and the wait ending first raises SERVER_TIMEOUT.

#include <string>
#include <vector>

#include "app/sockwire/sockets/udp/UDPSocketData.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::sockwire::sockets::udp {

class UDPClientSocket : public UDPSocketData {
public:
    static inline const std::string SERVER_ANSWER_PROTOCOL = "r[";
    static inline const std::string SERVER_SEARCH_PROTOCOL = "d[";
    static inline const std::string SERVER_PROTOCOL_ENDER = "]";

    UDPClientSocket(platform::runtime::EventLoop& loop, ReceiveFunction receiveDataFunction, int portIn,
                    int portOut = 0, int timeoutMs = 5000);
    ~UDPClientSocket() override;

    void requestServerIP(const std::string& serverID, const std::string& broadcastAddress = "127.0.0.1");
    void disconnect() override;
    void sendObject(const std::string&, std::optional<std::string> = std::nullopt, std::string_view = "") override {}

    bool bound() const { return isBound(); }
    const std::vector<std::string>& requests() const { return _myGUID; }

protected:
    void _onSocketData(const platform::net::Datagram& datagram) override;
    void _onTimeout();
    void stopTimer();

    std::vector<std::string> _myGUID;
    platform::runtime::TimerId _interval = 0;
    int _delay;  // ms
};

}  // namespace vindel::sockwire::sockets::udp
