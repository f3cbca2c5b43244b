#pragma once
// A TCP connector speaking length-prefixed frames (all integers big-endian):
//   length  u32  bytes that follow (type and body)
//   type    i32  0 object (a VOCom), 1 command, 2 echo
//   body         object: the VOCom serialisation; command and echo: u16 byte count + UTF-8 text
// Each command or object received goes to the receive function and is echoed back; an echo is only
// logged; a frame of another type is skipped whole. A frame split across arrivals waits for the
// rest, and the peer is told with an echo "Partial message: <waiting> of <length>".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/sockwire/sockets/SocketConnector.h"
#include "app/sockwire/sockets/tcp/StreamSocket.h"
#include "app/sockwire/vo/VOCom.h"

namespace vindel::sockwire::sockets::tcp {

class TCPSocketData : public SocketConnector {
public:
    static constexpr std::int32_t TYPE_OBJECT = 0;
    static constexpr std::int32_t TYPE_COMMAND = 1;
    static constexpr std::int32_t TYPE_ECHO = 2;

    using Message = std::variant<std::string, vo::VOCom>;
    using ReceiveFunction = std::function<void(const std::string& remoteAddress, const Message& message)>;
    using LogFunction = std::function<void(const std::string& line)>;

    TCPSocketData(ReceiveFunction receiveFunction, std::unique_ptr<StreamSocket> socket);
    ~TCPSocketData() override;

    void start(int = 4, std::string = "127.0.0.1", int = 4444) override {}
    void stop() override {}
    void connect() override {}
    void disconnect() override {}
    void sendCommand(std::string_view text, std::string_view clientAddress = "") override;
    void sendObject(const std::string& data, std::optional<std::string> command = std::nullopt,
                    std::string_view clientAddress = "") override;
    void sendControl(std::string_view text);

    StreamSocket* socket() const { return socket_.get(); }
    void setLog(LogFunction log) { log_ = std::move(log); }

    static std::vector<std::uint8_t> frame(std::int32_t type, std::span<const std::uint8_t> body);
    static std::vector<std::uint8_t> textFrame(std::int32_t type, std::string_view text);

protected:
    virtual void _onConnectionMade() {}
    virtual void _onConnectionClosed() {}
    virtual void _onSocketFailure(const std::string& text);
    virtual void _onSecurityError(const std::string& text);
    virtual void _onSocketData();

    void _sendEcho(const std::string& text);
    void log(const std::string& line) const;

    std::unique_ptr<StreamSocket> socket_;
    std::uint32_t _messageLength = 0;  // 0: no frame pending
    ReceiveFunction _receiveFunction;
    LogFunction log_;
};

}  // namespace vindel::sockwire::sockets::tcp
