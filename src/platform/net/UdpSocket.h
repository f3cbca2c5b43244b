#pragma once
// An IPv4 UDP socket served by the event loop.
//
// bind() opens the socket on an address (default 0.0.0.0) and port (0 = an ephemeral port, see
// localPort()), with SO_REUSEADDR and SO_BROADCAST unless told otherwise, and registers it as a loop
// source. Each loop turn, dispatch() reads every waiting datagram and hands it to the receive handler,
// one call per datagram, each inside the loop's dispatch boundary. send() may be used before bind():
// the system then picks a port and replies to it are delivered too.
//
// close() stops delivery at once, also from inside the handler; the socket may be destroyed inside
// its own handler. Failures come back as NetStatus values, never as exceptions.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/WeakRef.h"
#include "platform/net/NetStatus.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LoopSource.h"

namespace vindel::platform::net {

struct Datagram {
    std::string address;  // the sender's IPv4 address, dotted
    std::uint16_t port = 0;  // the sender's port
    std::vector<std::uint8_t> data;
    std::string_view text() const { return {reinterpret_cast<const char*>(data.data()), data.size()}; }
};

struct BindOptions {
    std::string address = "0.0.0.0";  // dotted IPv4 address to bind
    bool reuseAddress = true;           // SO_REUSEADDR: several sockets may share the port
    bool broadcast = true;              // SO_BROADCAST: may send to broadcast addresses
};

class UdpSocket final : public runtime::LoopSource, public events::Weakable {
public:
    using ReceiveHandler = std::function<void(const Datagram&)>;

    explicit UdpSocket(runtime::EventLoop& loop);
    ~UdpSocket() override;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    void setReceiveHandler(ReceiveHandler handler) { handler_ = std::move(handler); }

    NetStatus bind(std::uint16_t port, const BindOptions& options = {});
    NetStatus send(std::string_view address, std::uint16_t port, std::span<const std::uint8_t> data);
    NetStatus send(std::string_view address, std::uint16_t port, std::string_view text);
    void close();

    bool isOpen() const { return fd_ >= 0; }
    bool isBound() const { return bound_; }
    std::uint16_t localPort() const;  // 0 when not open

    // runtime::LoopSource
    void prepare(std::vector<pollfd>& fds, int& timeoutMs) override;
    void dispatch(std::span<const pollfd> fds) override;

private:
    NetStatus openSocket(const BindOptions& options);

    runtime::EventLoop& loop_;
    int fd_ = -1;
    bool bound_ = false;
    bool registered_ = false;
    ReceiveHandler handler_;
};

}  // namespace vindel::platform::net
