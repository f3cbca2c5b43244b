#include "app/sockwire/sockets/tcp/TCPSocketData.h"

#include <exception>

#include "app/sockwire/sockets/SocketError.h"

namespace vindel::sockwire::sockets::tcp {

namespace {

std::uint32_t readU32(const std::vector<std::uint8_t>& b) {
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::string readText(const std::vector<std::uint8_t>& body) {
    if (body.size() < 2) throw std::runtime_error("text body shorter than its byte count");
    std::size_t n = (std::size_t(body[0]) << 8) | body[1];
    if (body.size() < 2 + n) throw std::runtime_error("text body shorter than its byte count");
    return std::string(reinterpret_cast<const char*>(body.data()) + 2, n);
}

}  // namespace

TCPSocketData::TCPSocketData(ReceiveFunction receiveFunction, std::unique_ptr<StreamSocket> socket)
    : socket_(std::move(socket)), _receiveFunction(std::move(receiveFunction)) {
    if (!socket_) return;
    socket_->onConnect = [this] { _onConnectionMade(); };
    socket_->onClose = [this] { _onConnectionClosed(); };
    socket_->onData = [this] { _onSocketData(); };
    socket_->onIoError = [this](const std::string& text) { _onSocketFailure(text); };
    socket_->onSecurityError = [this](const std::string& text) { _onSecurityError(text); };
}

TCPSocketData::~TCPSocketData() {
    if (!socket_) return;
    socket_->onConnect = nullptr;
    socket_->onClose = nullptr;
    socket_->onData = nullptr;
    socket_->onIoError = nullptr;
    socket_->onSecurityError = nullptr;
}

std::vector<std::uint8_t> TCPSocketData::frame(std::int32_t type, std::span<const std::uint8_t> body) {
    std::vector<std::uint8_t> out;
    putU32(out, static_cast<std::uint32_t>(4 + body.size()));
    putU32(out, static_cast<std::uint32_t>(type));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<std::uint8_t> TCPSocketData::textFrame(std::int32_t type, std::string_view text) {
    if (text.size() > 0xFFFF) throw SocketError(EMSGSIZE, "text frame longer than 65535 bytes");
    std::vector<std::uint8_t> body{static_cast<std::uint8_t>(text.size() >> 8), static_cast<std::uint8_t>(text.size())};
    body.insert(body.end(), text.begin(), text.end());
    return frame(type, body);
}

void TCPSocketData::sendCommand(std::string_view text, std::string_view) {
    if (!socket_) throw SocketError(ENOTCONN, "TCP connector has no socket");
    socket_->write(textFrame(TYPE_COMMAND, text));
    socket_->flush();
}

void TCPSocketData::sendObject(const std::string& data, std::optional<std::string> command, std::string_view) {
    if (!socket_) throw SocketError(ENOTCONN, "TCP connector has no socket");
    vo::VOCom record{vo::VOCom::newId(), command.value_or(""), data};
    socket_->write(frame(TYPE_OBJECT, record.serialize()));
    socket_->flush();
}

void TCPSocketData::sendControl(std::string_view text) {
    if (!socket_) throw SocketError(ENOTCONN, "TCP connector has no socket");
    socket_->write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    socket_->flush();
}

void TCPSocketData::_sendEcho(const std::string& text) {
    socket_->write(textFrame(TYPE_ECHO, text));
    socket_->flush();
}

void TCPSocketData::_onSocketFailure(const std::string& text) {
    log(text);
    if (socket_) socket_->close();
}

void TCPSocketData::_onSecurityError(const std::string& text) { log(text); }

void TCPSocketData::_onSocketData() {
    try {
        // A pending frame needs its own length; a new one needs at least its length field.
        while (socket_ && socket_->bytesAvailable() >= (_messageLength ? std::size_t(1) : std::size_t(4))) {
            if (_messageLength == 0) {
                _messageLength = readU32(socket_->read(4));
                if (_messageLength < 4) {  // no room for a type: nothing to read but the claimed bytes
                    socket_->read(std::min<std::size_t>(_messageLength, socket_->bytesAvailable()));
                    _messageLength = 0;
                    continue;
                }
            }
            const std::size_t waiting = socket_->bytesAvailable();
            if (waiting < _messageLength) {
                log("EVENT: receive Partial message");
                _sendEcho("Partial message: " + std::to_string(waiting) + " of " + std::to_string(_messageLength));
                return;
            }
            const auto type = static_cast<std::int32_t>(readU32(socket_->read(4)));
            const std::vector<std::uint8_t> body = socket_->read(_messageLength - 4);
            _messageLength = 0;
            if (type == TYPE_OBJECT) {
                auto record = vo::VOCom::deserialize(body);
                if (!record) throw std::runtime_error("object frame does not hold a record");
                if (_receiveFunction) _receiveFunction(socket_->remoteAddress(), *record);
                else log("No associated receiveFunction.");
                _sendEcho(record->id);
            } else if (type == TYPE_COMMAND) {
                std::string text = readText(body);
                if (_receiveFunction) _receiveFunction(socket_->remoteAddress(), text);
                else log("No associated receiveFunction.");
                _sendEcho(text);
            } else if (type == TYPE_ECHO) {
                log(readText(body));
            }
        }
    } catch (const std::exception& e) {
        log(std::string("ERR: ") + e.what());
    }
}

void TCPSocketData::log(const std::string& line) const {
    if (log_) log_(line);
}

}  // namespace vindel::sockwire::sockets::tcp
