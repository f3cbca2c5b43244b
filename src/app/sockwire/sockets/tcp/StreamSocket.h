#pragma once
// The byte stream under a TCP connector: a connected socket as the library needs it. Arriving
// bytes wait in the stream until read; the owner of the stream calls the handlers on the loop.
// Writes and reads throw SocketError on failure.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vindel::sockwire::sockets::tcp {

class StreamSocket {
public:
    virtual ~StreamSocket() = default;

    virtual std::size_t bytesAvailable() const = 0;
    virtual std::vector<std::uint8_t> read(std::size_t count) = 0;  // throws when fewer are waiting
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    virtual void flush() = 0;
    virtual void close() = 0;
    virtual bool connected() const = 0;
    virtual std::string remoteAddress() const = 0;
    virtual int localPort() const = 0;

    std::function<void()> onConnect;
    std::function<void()> onClose;
    std::function<void()> onData;
    std::function<void(const std::string&)> onIoError;
    std::function<void(const std::string&)> onSecurityError;
};

}  // namespace vindel::sockwire::sockets::tcp
