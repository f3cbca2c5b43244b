#include "app/sockwire/sockets/udp/UDPSocketData.h"

#include "app/sockwire/sockets/SocketError.h"

namespace vindel::sockwire::sockets::udp {

namespace {

// U+0000..U+0039 and U+0041..U+007A; every byte of a multi-byte UTF-8 sequence is >= 0x80 and so
// falls outside, which makes a byte-level scan equal to a scan over code points.
bool isNameChar(unsigned char c) { return c <= 0x39 || (c >= 0x41 && c <= 0x7A); }

}  // namespace

UDPSocketData::UDPSocketData(platform::runtime::EventLoop& loop, ReceiveFunction receiveDataFunction, int portIn,
                             int portOut)
    : loop_(loop), _receiveDataFunction(std::move(receiveDataFunction)), _portIn(portIn),
      _portOut(portOut == 0 ? portIn : portOut) {}

UDPSocketData::~UDPSocketData() = default;

void UDPSocketData::start(int, std::string ip, int) {
    _ip = std::move(ip);
    if (_socket && _socket->isBound()) {
        _socket->close();
        _socket.reset();
    }
    auto socket = std::make_unique<platform::net::UdpSocket>(loop_);
    socket->setReceiveHandler([this](const platform::net::Datagram& d) { _onSocketData(d); });
    // No address sharing: a port already taken must fail, which tells of another listener here.
    platform::net::BindOptions options;
    options.reuseAddress = false;
    if (auto status = socket->bind(static_cast<std::uint16_t>(_portIn), options); !status)
        throw SocketError(status.errorCode(), status.message());
    _socket = std::move(socket);
}

void UDPSocketData::disconnect() {
    if (!_socket) return;
    _socket->close();
    _socket.reset();  // safe inside the socket's own handler
}

void UDPSocketData::sendCommand(std::string_view text, std::string_view clientAddress) {
    if (!_socket) throw SocketError(EBADF, "UDP connector has no socket");
    if (!_socket->isBound()) return;
    if (auto status = _socket->send(clientAddress, static_cast<std::uint16_t>(_portOut), text); !status)
        throw SocketError(status.errorCode(), status.message());
}

std::optional<AnnouncementMatch> UDPSocketData::_getMessage(std::string_view text) {
    const std::size_t len = text.size();
    for (std::size_t i = 0; i + 1 < len; ++i) {
        if (text[i] != 'r' || text[i + 1] != '[') continue;
        std::size_t j = i + 2;
        while (j < len && isNameChar(static_cast<unsigned char>(text[j]))) ++j;
        if (j == i + 2 || j >= len || text[j] != '|') continue;
        const std::size_t k = j + 1;
        std::size_t e = k;
        while (e < len && isNameChar(static_cast<unsigned char>(text[e]))) ++e;
        // The guid is greedy up to the last "]" of its run and holds at least one character.
        std::size_t p = std::string_view::npos;
        for (std::size_t q = e; q > k + 1; --q)
            if (text[q - 1] == ']') {
                p = q - 1;
                break;
            }
        if (p == std::string_view::npos) continue;
        return AnnouncementMatch{std::string(text.substr(i, p + 1 - i)), std::string(text.substr(i + 2, j - i - 2)),
                                 std::string(text.substr(k, p - k))};
    }
    return std::nullopt;
}

void UDPSocketData::_onSocketData(const platform::net::Datagram& datagram) {
    deliver(datagram.text(), datagram.address);
}

void UDPSocketData::deliver(std::string_view text, const std::string& senderAddress) {
    if (!_receiveDataFunction) return;
    std::optional<AnnouncementMatch> match;
    if (text.size() <= kMaxDatagramBytes) match = _getMessage(text);
    // Copy: the receive function may disconnect and so drop this connector's socket.
    auto receive = _receiveDataFunction;
    receive(match, senderAddress);
}

}  // namespace vindel::sockwire::sockets::udp
