#include "app/sockwire/sockets/tcp/TCPClientSocket.h"

#include "app/sockwire/events/SocketEvent.h"

namespace vindel::sockwire::sockets::tcp {

TCPClientSocket::TCPClientSocket(ReceiveFunction receiveFunction, std::unique_ptr<StreamSocket> socket)
    : TCPSocketData(std::move(receiveFunction), std::move(socket)) {}

std::string TCPClientSocket::policyDocument() const {
    return "<cross-domain-policy><allow-access-from domain=\"" + POLICY_DOMAIN + "\" to-ports=\"" +
           std::to_string(socket_ ? socket_->localPort() : 0) + "\"/></cross-domain-policy>";
}

void TCPClientSocket::_onSocketData() {
    if (_handshake) {
        TCPSocketData::_onSocketData();
        return;
    }
    if (!socket_) return;
    auto bytes = socket_->read(socket_->bytesAvailable());
    std::string text(bytes.begin(), bytes.end());
    while (!text.empty() && text.back() == '\0') text.pop_back();  // the old runtime ends its request with NUL
    if (text == "<policy-file-request/>") {
        std::string reply = policyDocument();
        reply.push_back('\0');
        sendControl(reply);
        socket_->close();
    } else if (text == "BEGIN") {
        _handshake = true;
        sendCommand("READY");
    }
}

void TCPClientSocket::_onConnectionClosed() {
    dispatchEvent(events::SocketEvent(events::SocketEvent::CLIENT_CLOSE, this));
}

}  // namespace vindel::sockwire::sockets::tcp
