/*
 * Tests the TCP client socket's framing against a stream held in memory. Arriving bytes are put
 * into the stream, which calls the socket at once, so the tests need no threads or waiting.
 * Messages the socket accepts are collected by Fixture, and what it answers is read from the
 * stream's output. Frames other than the policy request are handled only after the handshake text,
 * so the tests send that first.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/sockwire/events/SocketEvent.h"
#include "app/sockwire/sockets/SocketError.h"
#include "app/sockwire/sockets/tcp/TCPClientSocket.h"

namespace vindel::sockwire::sockets::tcp {
namespace {

// A connected stream in memory: what the peer sends waits in `in`, what we write lands in `out`.
class MemoryStream final : public StreamSocket {
public:
    std::size_t bytesAvailable() const override { return in.size(); }
    // Asking for more than is waiting throws, so the socket has to look at bytesAvailable() before
    // it reads. A frame that comes in pieces would otherwise end in this error.
    std::vector<std::uint8_t> read(std::size_t count) override {
        if (count > in.size()) throw SocketError(EIO, "short read");
        std::vector<std::uint8_t> bytes(in.begin(), in.begin() + count);
        in.erase(in.begin(), in.begin() + count);
        return bytes;
    }
    void write(std::span<const std::uint8_t> bytes) override { out.insert(out.end(), bytes.begin(), bytes.end()); }
    void flush() override {}
    // open is cleared before the callback runs, so a second close, even one made from inside
    // onClose, does nothing and the callback fires once.
    void close() override {
        if (!open) return;
        open = false;
        if (onClose) onClose();
    }
    bool connected() const override { return open; }
    std::string remoteAddress() const override { return "10.0.0.9"; }
    int localPort() const override { return 4444; }

    // The bytes are queued before onData is called, because the reader runs inside that call and
    // must find them.
    void arrive(const std::vector<std::uint8_t>& bytes) {
        in.insert(in.end(), bytes.begin(), bytes.end());
        if (onData) onData();
    }
    void arrive(std::string_view text) { arrive(std::vector<std::uint8_t>(text.begin(), text.end())); }

    std::deque<std::uint8_t> in;
    std::vector<std::uint8_t> out;
    bool open = true;
};

// Reads the frames a connector wrote: (type, text) for text frames.
std::vector<std::pair<int, std::string>> textFrames(const std::vector<std::uint8_t>& bytes) {
    // A frame is a 4 byte length, a 4 byte type, a 2 byte text length and the text, with the high
    // byte first. The length doesn't count its own 4 bytes, hence the step of 4 + length. Pass
    // only whole text frames, as the 2 byte text length is read for each type.
    std::vector<std::pair<int, std::string>> frames;
    std::size_t at = 0;
    auto u32 = [&](std::size_t i) {
        return (std::uint32_t(bytes[i]) << 24) | (std::uint32_t(bytes[i + 1]) << 16) | (std::uint32_t(bytes[i + 2]) << 8) |
               bytes[i + 3];
    };
    while (at + 8 <= bytes.size()) {
        std::uint32_t length = u32(at);
        int type = static_cast<int>(u32(at + 4));
        std::size_t n = (std::size_t(bytes[at + 8]) << 8) | bytes[at + 9];
        frames.emplace_back(type, std::string(bytes.begin() + at + 10, bytes.begin() + at + 10 + n));
        at += 4 + length;
    }
    return frames;
}

struct Fixture {
    Fixture() {
        auto s = std::make_unique<MemoryStream>();
        // The raw pointer is taken before the stream is moved into the socket, which owns it from
        // then on. It is valid only as long as the socket lives.
        stream = s.get();
        socket = std::make_unique<TCPClientSocket>(
            [this](const std::string& from, const TCPSocketData::Message& m) { received.push_back({from, m}); },
            std::move(s));
    }
    MemoryStream* stream;
    std::unique_ptr<TCPClientSocket> socket;
    std::vector<std::pair<std::string, TCPSocketData::Message>> received;
};

// 4 for the type, 2 for the text length and 5 for READY make 11; with the length field itself the
// frame is 15 bytes.
TEST(TcpFrames, CommandFrameReadyCarriesLengthEleven) {
    auto frame = TCPSocketData::textFrame(TCPSocketData::TYPE_COMMAND, "READY");
    ASSERT_EQ(frame.size(), 15u);
    EXPECT_EQ((std::vector<std::uint8_t>(frame.begin(), frame.begin() + 10)),
              (std::vector<std::uint8_t>{0, 0, 0, 11, 0, 0, 0, 1, 0, 5}));
}

TEST(TcpFrames, HandshakeThenSplitFrameIsReadOnceWholeAndEchoed) {
    Fixture f;
    f.stream->arrive("hello");  // ignored before the handshake
    EXPECT_FALSE(f.socket->handshakeDone());
    f.stream->arrive("BEGIN");
    ASSERT_TRUE(f.socket->handshakeDone());
    EXPECT_EQ(textFrames(f.stream->out), (std::vector<std::pair<int, std::string>>{{1, "READY"}}));
    f.stream->out.clear();

    auto frame = TCPSocketData::textFrame(TCPSocketData::TYPE_COMMAND, "Olá mundo");
    // The text is 10 bytes in UTF-8, so the frame has 20 and its length field says 16. The first 9
    // bytes are that field and 5 more, which is why the notice reads "5 of 16".
    std::vector<std::uint8_t> first(frame.begin(), frame.begin() + 9), rest(frame.begin() + 9, frame.end());
    f.stream->arrive(first);
    EXPECT_TRUE(f.received.empty());
    f.stream->arrive(rest);
    ASSERT_EQ(f.received.size(), 1u);
    EXPECT_EQ(f.received[0].first, "10.0.0.9");
    EXPECT_EQ(std::get<std::string>(f.received[0].second), "Olá mundo");
    const std::string total = std::to_string(frame.size() - 4);
    EXPECT_EQ(textFrames(f.stream->out), (std::vector<std::pair<int, std::string>>{
                                             {2, "Partial message: 5 of " + total}, {2, "Olá mundo"}}));
}

TEST(TcpFrames, ObjectFrameRestoresRecordAndUnknownTypeIsSkipped) {
    Fixture f;
    f.stream->arrive("BEGIN");
    f.stream->out.clear();
    vo::VOCom record{vo::VOCom::newId(), "cmd", "payload"};
    auto objectFrame = TCPSocketData::frame(TCPSocketData::TYPE_OBJECT, record.serialize());
    auto odd = TCPSocketData::textFrame(7, "skip me");
    auto cmd = TCPSocketData::textFrame(TCPSocketData::TYPE_COMMAND, "after");
    std::vector<std::uint8_t> all;
    // The three frames arrive in one piece, the unknown type first. It has to be passed over by
    // exactly its length, or the two after it could not be read.
    for (auto* part : {&odd, &objectFrame, &cmd}) all.insert(all.end(), part->begin(), part->end());
    f.stream->arrive(all);
    ASSERT_EQ(f.received.size(), 2u);
    EXPECT_EQ(std::get<vo::VOCom>(f.received[0].second), record);
    EXPECT_EQ(record.id.size(), 36u);
    EXPECT_EQ(std::get<std::string>(f.received[1].second), "after");
    auto echoes = textFrames(f.stream->out);
    // Two echoes for three frames: the unknown type gets no answer, and the record is answered
    // with its id instead of its content.
    ASSERT_EQ(echoes.size(), 2u);
    EXPECT_EQ(echoes[0].second, record.id);
}

TEST(TcpFrames, PolicyRequestIsAnsweredAndClosesTheConnection) {
    Fixture f;
    int closes = 0;
    auto sub = f.socket->on(events::SocketEvent::CLIENT_CLOSE, [&](platform::events::Event&) { ++closes; });
    // The request ends with a NUL, which has to be added to a std::string because a plain literal
    // would drop it. It comes without a handshake, and the port in the reply is the stream's
    // localPort().
    f.stream->arrive(std::string("<policy-file-request/>") + '\0');
    std::string reply(f.stream->out.begin(), f.stream->out.end());
    EXPECT_EQ(reply, std::string("<cross-domain-policy><allow-access-from domain=\"*\" to-ports=\"4444\"/>"
                                 "</cross-domain-policy>") + '\0');
    EXPECT_FALSE(f.stream->open);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace vindel::sockwire::sockets::tcp
