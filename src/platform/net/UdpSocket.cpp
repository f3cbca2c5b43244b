#include "platform/net/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vindel::platform::net {

namespace {
constexpr int kMaxDatagramsPerTurn = 64;  // keeps one busy socket from starving the rest of the turn
constexpr std::size_t kMaxDatagramBytes = 65536;

std::string endpointText(std::string_view address, std::uint16_t port) {
    return std::string(address) + ":" + std::to_string(port);
}

NetStatus systemFailure(const std::string& what) {
    int err = errno;
    return NetStatus::failure(err, what + " failed: " + std::strerror(err));
}

bool parseAddress(std::string_view address, std::uint16_t port, sockaddr_in& out) {
    std::memset(&out, 0, sizeof out);
    out.sin_family = AF_INET;
    out.sin_port = htons(port);
    std::string text(address);
    return ::inet_pton(AF_INET, text.c_str(), &out.sin_addr) == 1;
}
}  // namespace

UdpSocket::UdpSocket(runtime::EventLoop& loop) : loop_(loop) {}

UdpSocket::~UdpSocket() { close(); }

NetStatus UdpSocket::openSocket(const BindOptions& options) {
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return systemFailure("socket");
    int on = 1;
    if (options.reuseAddress && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        auto status = systemFailure("SO_REUSEADDR");
        ::close(fd);
        return status;
    }
    if (options.broadcast && ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        auto status = systemFailure("SO_BROADCAST");
        ::close(fd);
        return status;
    }
    fd_ = fd;
    if (!registered_) {
        loop_.addSource(this);
        registered_ = true;
    }
    return NetStatus::success();
}

NetStatus UdpSocket::bind(std::uint16_t port, const BindOptions& options) {
    if (bound_) return NetStatus::failure(EISCONN, "bind " + endpointText(options.address, port) +
                                                       " failed: the socket is already bound to port " +
                                                       std::to_string(localPort()));
    sockaddr_in addr{};
    if (!parseAddress(options.address, port, addr))
        return NetStatus::failure(EINVAL, "bind failed: \"" + options.address + "\" is not an IPv4 address");
    // A socket that sent before binding already has a system-chosen port; start afresh.
    close();
    if (auto status = openSocket(options); !status) return status;
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        auto status = systemFailure("bind " + endpointText(options.address, port));
        close();
        return status;
    }
    bound_ = true;
    return NetStatus::success();
}

NetStatus UdpSocket::send(std::string_view address, std::uint16_t port, std::span<const std::uint8_t> data) {
    sockaddr_in to{};
    if (!parseAddress(address, port, to))
        return NetStatus::failure(EINVAL, "send failed: \"" + std::string(address) + "\" is not an IPv4 address");
    if (fd_ < 0) {
        if (auto status = openSocket({}); !status) return status;
    }
    ssize_t sent = ::sendto(fd_, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    if (sent < 0) return systemFailure("send to " + endpointText(address, port));
    return NetStatus::success();
}

NetStatus UdpSocket::send(std::string_view address, std::uint16_t port, std::string_view text) {
    return send(address, port, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void UdpSocket::close() {
    if (registered_) {
        loop_.removeSource(this);
        registered_ = false;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    bound_ = false;
}

std::uint16_t UdpSocket::localPort() const {
    if (fd_ < 0) return 0;
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return 0;
    return ntohs(addr.sin_port);
}

void UdpSocket::prepare(std::vector<pollfd>& fds, int& timeoutMs) {
    if (fd_ >= 0) fds.push_back(pollfd{fd_, POLLIN, 0});
}

void UdpSocket::dispatch(std::span<const pollfd> fds) {
    bool ready = false;
    for (const auto& p : fds)
        if (p.fd == fd_ && (p.revents & (POLLIN | POLLERR))) ready = true;
    if (!ready) return;

    const int fd = fd_;
    const events::WeakRef<UdpSocket> self(this);
    std::vector<std::uint8_t> buffer(kMaxDatagramBytes);
    for (int n = 0; n < kMaxDatagramsPerTurn; ++n) {
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        ssize_t got = ::recvfrom(fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (got < 0) {
            // A refused earlier send shows up here; it is no reason to stop reading.
            if (errno == ECONNREFUSED || errno == EINTR) continue;
            return;  // EAGAIN: drained
        }
        Datagram datagram;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
        datagram.address = text;
        datagram.port = ntohs(from.sin_port);
        datagram.data.assign(buffer.begin(), buffer.begin() + got);

        // The handler may close or destroy this socket; run a copy and look before reading on.
        auto handler = handler_;
        if (handler) loop_.atBoundary([&] { handler(datagram); });
        if (!self || fd_ != fd) return;
    }
}

}  // namespace vindel::platform::net
