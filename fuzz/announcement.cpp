// The announcement a school server sends to the endpoint search: "r[" NAME "|" GUID "]" somewhere
// in a datagram. Datagrams above the connector's bound are never parsed, as on the socket.

#include "FuzzSupport.h"
#include "app/sockwire/sockets/udp/UDPSocketData.h"

using namespace vindel;
using sockwire::sockets::udp::UDPSocketData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > UDPSocketData::kMaxDatagramBytes) return 0;
    const std::string_view text = fuzz::textOf(data, size);
    auto match = UDPSocketData::_getMessage(text);
    if (!match) return 0;
    const auto& [whole, name, guid] = *match;
    // The match is a piece of the datagram and is made of its two parts.
    VINDEL_FUZZ_CHECK(text.find(whole) != std::string_view::npos);
    VINDEL_FUZZ_CHECK(whole == "r[" + name + "|" + guid + "]");
    VINDEL_FUZZ_CHECK(!name.empty() && !guid.empty());
    return 0;
}
