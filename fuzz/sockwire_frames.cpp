// The socket library's frames as they arrive on a TCP connection, cut into pieces of a size the
// input picks (its first byte; 0: everything at once); and the object frame's record codec.

#include <deque>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/sockwire/sockets/SocketError.h"
#include "app/sockwire/sockets/tcp/TCPSocketData.h"
#include "app/sockwire/vo/VOCom.h"

using namespace vindel;
using namespace vindel::sockwire::sockets::tcp;

namespace {

// A connected stream in memory: the peer's bytes wait in `in`, what the connector writes is dropped.
class MemoryStream final : public StreamSocket {
public:
    std::size_t bytesAvailable() const override { return in.size(); }
    std::vector<std::uint8_t> read(std::size_t count) override {
        if (count > in.size()) throw sockwire::sockets::SocketError(EIO, "short read");
        std::vector<std::uint8_t> bytes(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(count));
        in.erase(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(count));
        return bytes;
    }
    void write(std::span<const std::uint8_t> bytes) override { written += bytes.size(); }
    void flush() override {}
    void close() override { open = false; }
    bool connected() const override { return open; }
    std::string remoteAddress() const override { return "10.0.0.9"; }
    int localPort() const override { return 4444; }

    std::deque<std::uint8_t> in;
    std::size_t written = 0;
    bool open = true;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = data[0] == 0 ? size : data[0];
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);

    auto owned = std::make_unique<MemoryStream>();
    MemoryStream* stream = owned.get();
    std::size_t messages = 0;
    TCPSocketData connector([&](const std::string&, const TCPSocketData::Message&) { ++messages; },
                            std::move(owned));
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const auto part = bytes.subspan(at, std::min(piece, bytes.size() - at));
        stream->in.insert(stream->in.end(), part.begin(), part.end());
        if (stream->onData) stream->onData();
    }
    // Every whole frame is read: at most a pending frame's bytes (or part of a length) stay.
    VINDEL_FUZZ_CHECK(messages <= bytes.size() / 8);

    // A record that reads back writes the same bytes.
    if (auto record = sockwire::vo::VOCom::deserialize(bytes)) {
        const auto again = record->serialize();
        VINDEL_FUZZ_CHECK(std::equal(again.begin(), again.end(), bytes.begin(), bytes.end()));
    }
    return 0;
}
