#pragma once
// The binary envelope of remoting calls over HTTP: a version, headers and messages, each message a
// target ("Controller.Operation" on the way out, "/<n>/onResult" or "/<n>/onStatus" back), a
// response id and one body value. Values use the classic typed-marker encoding with big-endian
// numbers: number, boolean, text, object, null, undefined, associative list, list, long text and
// object with a class name. decode() answers nullopt for any malformed or truncated packet.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/remoting/Value.h"

namespace vindel::platform::remoting {

struct PacketHeader {
    std::string name;
    bool mustUnderstand = false;
    Value value;
};

struct PacketMessage {
    std::string target;
    std::string response;
    Value body;
};

struct Packet {
    std::uint16_t version = 0;
    std::vector<PacketHeader> headers;
    std::vector<PacketMessage> messages;

    std::string encode() const;
    static std::optional<Packet> decode(std::string_view bytes);
};

}  // namespace vindel::platform::remoting
