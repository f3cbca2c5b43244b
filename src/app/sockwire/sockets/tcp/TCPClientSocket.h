#pragma once
// One client connection on a server built with the library. Until the handshake each arrival is
// read whole as text: "<policy-file-request/>" is answered with the cross-domain policy (and the
// connection closes), "BEGIN" ends the handshake with a command frame "READY", anything else is
// ignored. After the handshake arrivals are frames.

#include <string>

#include "app/sockwire/sockets/tcp/TCPSocketData.h"

namespace vindel::sockwire::sockets::tcp {

class TCPClientSocket : public TCPSocketData {
public:
    // The `domain` the policy grants; a deployment setting.
    static inline const std::string POLICY_DOMAIN = "*";

    TCPClientSocket(ReceiveFunction receiveFunction, std::unique_ptr<StreamSocket> socket);

    bool handshakeDone() const { return _handshake; }
    std::string policyDocument() const;

protected:
    void _onSocketData() override;
    void _onConnectionClosed() override;

private:
    bool _handshake = false;
};

}  // namespace vindel::sockwire::sockets::tcp
