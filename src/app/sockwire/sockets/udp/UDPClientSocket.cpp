#include "app/sockwire/sockets/udp/UDPClientSocket.h"

namespace vindel::sockwire::sockets::udp {

UDPClientSocket::UDPClientSocket(platform::runtime::EventLoop& loop, ReceiveFunction receiveDataFunction, int portIn,
                                 int portOut, int timeoutMs)
    : UDPSocketData(loop, std::move(receiveDataFunction), portIn, portOut), _delay(timeoutMs) {}

UDPClientSocket::~UDPClientSocket() { stopTimer(); }

void UDPClientSocket::requestServerIP(const std::string& serverID, const std::string& broadcastAddress) {
    std::string request = SERVER_SEARCH_PROTOCOL + serverID + SERVER_PROTOCOL_ENDER;
    _myGUID.push_back(request);
    stopTimer();
    platform::events::WeakRef<UDPClientSocket> weak(this);
    _interval = loop_.setTimeout(_delay, [this, weak] {
        if (weak.get()) _onTimeout();
    });
    sendCommand(request, broadcastAddress);
}

void UDPClientSocket::disconnect() {
    UDPSocketData::disconnect();
    _myGUID.clear();
    stopTimer();
}

void UDPClientSocket::_onSocketData(const platform::net::Datagram& datagram) {
    std::string_view text = datagram.text();
    const bool isAnswer = text.find(SERVER_ANSWER_PROTOCOL) != std::string_view::npos &&
                          text.find(SERVER_PROTOCOL_ENDER) != std::string_view::npos;
    if (isAnswer && !_myGUID.empty()) {
        events::ServerFound found{datagram.address,
                                  text.size() <= kMaxDatagramBytes ? _getMessage(text) : std::nullopt};
        platform::events::WeakRef<UDPClientSocket> weak(this);
        for (std::size_t i = 0, n = _myGUID.size(); i < n && weak.get(); ++i) {
            stopTimer();
            dispatchEvent(events::ClientEvent(events::ClientEvent::SERVER_FOUND, found));
        }
        if (!weak.get()) return;
    }
    UDPSocketData::_onSocketData(datagram);
}

void UDPClientSocket::_onTimeout() {
    _interval = 0;
    dispatchEvent(events::ClientEvent(events::ClientEvent::SERVER_TIMEOUT));
}

void UDPClientSocket::stopTimer() {
    if (_interval) loop_.clearTimeout(_interval);
    _interval = 0;
}

}  // namespace vindel::sockwire::sockets::udp
