// The legacy gateway's answers: the remoting envelope (headers, messages, typed-marker values). A
// packet that decodes encodes to a packet that decodes to the same encoding.

#include "FuzzSupport.h"
#include "platform/remoting/Packet.h"

using namespace vindel;
using platform::remoting::Packet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto packet = Packet::decode(fuzz::textOf(data, size));
    if (!packet) return 0;
    const std::string once = packet->encode();
    auto again = Packet::decode(once);
    VINDEL_FUZZ_CHECK(again.has_value());
    VINDEL_FUZZ_CHECK(again->encode() == once);
    return 0;
}
