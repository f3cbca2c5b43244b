/*
 * Runs the UDP connector, and the client on top of it, over real loopback sockets. A test builds a
 * connector on the fixture's loop with the shared `record` callback, sends datagrams from the
 * fixture's own socket and turns the loop with pump until `heard` holds the expected number of
 * entries. Datagrams are awaited in real time, while request time-outs follow the manual clock and
 * are reached through loop.advance.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/sockwire/Client.h"
#include "app/sockwire/sockets/SocketError.h"
#include "app/sockwire/sockets/udp/UDPClientSocket.h"
#include "platform/net/UdpSocket.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::sockwire {
namespace {

using platform::runtime::EventLoop;
using platform::runtime::ManualClock;
using sockets::udp::AnnouncementMatch;
using sockets::udp::UDPClientSocket;
using sockets::udp::UDPSocketData;

struct Heard {
    std::optional<AnnouncementMatch> match;
    std::string sender;
};

// Loopback datagrams take real time; the manual clock stays put while we wait for them.
bool pump(EventLoop& loop, const std::function<bool()>& done) {
    // The limit is in real time, so a lost datagram ends the wait with false after three seconds
    // instead of hanging the run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done() && std::chrono::steady_clock::now() < until) {
        loop.runOnce(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

class UdpConnector : public ::testing::Test {
protected:
    // Binds the sender on first use and keeps it bound, so `from` counts only in the first
    // successful call of a test. A failed ASSERT leaves this helper, not the test that called it.
    void sendTo(std::uint16_t port, std::string_view text, const std::string& from = "127.0.0.1") {
        platform::net::BindOptions options;
        options.address = from;
        ASSERT_TRUE(sender.isBound() || sender.bind(0, options).ok());
        ASSERT_TRUE(sender.send("127.0.0.1", port, text).ok());
    }

    // The loop refers to the clock and the sender to the loop, so this order of declaration keeps
    // each alive until its user is destroyed.
    ManualClock clock;
    EventLoop loop{clock};
    platform::net::UdpSocket sender{loop};
    std::vector<Heard> heard;
    UDPSocketData::ReceiveFunction record = [this](const std::optional<AnnouncementMatch>& m, const std::string& s) {
        heard.push_back({m, s});
    };
};

TEST_F(UdpConnector, HandsEachDatagramsMatchAndSenderToTheCallback) {
    UDPSocketData connector(loop, record, 0, 0);
    connector.start();
    ASSERT_TRUE(connector.isBound());
    sendTo(connector.localPort(), "hello r[ESCOLA 1|g-1] bye");
    sendTo(connector.localPort(), "no announcement here");
    ASSERT_TRUE(pump(loop, [&] { return heard.size() == 2; }));
    // Group 1 is the text before the bar and group 2 the text after it. The announcement is found
    // although other words surround it.
    ASSERT_TRUE(heard[0].match);
    EXPECT_EQ((*heard[0].match)[1], "ESCOLA 1");
    EXPECT_EQ(heard[0].sender, "127.0.0.1");
    // A datagram without an announcement still reaches the callback, with an empty match.
    EXPECT_FALSE(heard[1].match);
}

TEST_F(UdpConnector, OversizedDatagramIsNeverParsed) {
    UDPSocketData connector(loop, record, 0, 0);
    connector.start();
    // The valid announcement comes first and makes the datagram 6 bytes too long. Parsing just the
    // part that fits would still find a match, so the test would notice it.
    std::string big = "r[A|b]" + std::string(UDPSocketData::kMaxDatagramBytes, ' ');
    sendTo(connector.localPort(), big);
    ASSERT_TRUE(pump(loop, [&] { return heard.size() == 1; }));
    EXPECT_FALSE(heard[0].match);
}

TEST_F(UdpConnector, BindingATakenPortThrowsAndDisconnectFreesIt) {
    UDPSocketData first(loop, record, 0, 0);
    first.start();
    const int port = first.localPort();
    UDPSocketData second(loop, record, port, 0);
    // The constructor accepts the taken port; the failure comes from start, which does the
    // binding.
    EXPECT_THROW(second.start(), sockets::SocketError);
    first.disconnect();
    EXPECT_FALSE(first.hasSocket());
    EXPECT_NO_THROW(second.start());
    // A second start closes the bound socket and binds anew.
    EXPECT_NO_THROW(second.start());
    EXPECT_TRUE(second.isBound());
}

TEST_F(UdpConnector, PortOutZeroSendsToPortIn) {
    // The probe finds a free port number and gives it up again, because the connector needs a real
    // number at construction: portOut already returns it before start.
    platform::net::UdpSocket probe(loop);
    ASSERT_TRUE(probe.bind(0).ok());
    const int port = probe.localPort();
    probe.close();
    UDPSocketData connector(loop, record, port, 0);
    EXPECT_EQ(connector.portOut(), port);
    connector.start();
    connector.sendCommand("r[SELF|x]", "127.0.0.1");
    ASSERT_TRUE(pump(loop, [&] { return heard.size() == 1; }));
    EXPECT_EQ((*heard[0].match)[2], "x");
}

TEST_F(UdpConnector, SendCommandWithoutSocketThrows) {
    UDPSocketData connector(loop, record, 0, 0);
    EXPECT_THROW(connector.sendCommand("x", "127.0.0.1"), sockets::SocketError);
}

TEST_F(UdpConnector, OneAnswerRaisesServerFoundOncePerOutstandingRequest) {
    UDPClientSocket socket(loop, record, 0, 9);  // requests go to a port nobody serves
    Client client(&socket);
    std::vector<events::ServerFound> found;
    auto sub = client.on(events::ClientEvent::SERVER_FOUND, [&](platform::events::Event& e) {
        found.push_back(std::any_cast<events::ServerFound>(e.data));
    });
    int timeouts = 0;
    auto subTimeout = client.on(events::ClientEvent::SERVER_TIMEOUT, [&](platform::events::Event&) { ++timeouts; });

    client.findServer("A", "127.0.0.1");
    client.findServer("B", "127.0.0.1");
    EXPECT_EQ(socket.requests(), (std::vector<std::string>{"d[A]", "d[B]"}));
    sendTo(socket.localPort(), "r[SRV|1]");
    ASSERT_TRUE(pump(loop, [&] { return heard.size() == 1; }));
    // The answer names SRV, which is neither A nor B: requests are not matched by name, so each of
    // the two waiting ones gets its own event.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].ip, "127.0.0.1");
    EXPECT_EQ((*found[0].message)[1], "SRV");
    loop.advance(6000, 100);
    EXPECT_EQ(timeouts, 0) << "an answer stops the wait";
}

TEST_F(UdpConnector, RequestWithoutAnswerTimesOutOnce) {
    UDPClientSocket socket(loop, record, 0, 9, 5000);
    Client client(&socket);
    int timeouts = 0;
    auto sub = client.on(events::ClientEvent::SERVER_TIMEOUT, [&](platform::events::Event&) { ++timeouts; });
    client.findServer("A", "127.0.0.1");
    // With a limit of 5000 ms, nothing may happen at 4999; the next 10 ms cross the limit.
    loop.advance(4999, 100);
    EXPECT_EQ(timeouts, 0);
    loop.advance(10, 1);
    EXPECT_EQ(timeouts, 1);
    loop.advance(10000, 500);
    EXPECT_EQ(timeouts, 1);
    // disconnect forgets the requests and the wait.
    client.findServer("B", "127.0.0.1");
    // The 10000 ms that follow are twice the limit, so a wait that survived disconnect would raise
    // the count to 2.
    client.disconnect();
    EXPECT_TRUE(socket.requests().empty());
    loop.advance(10000, 500);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(UdpConnector, ClientOnOtherConnectorRefusesToSearch) {
    // A connector that is not a UDP client socket; it only counts its connects.
    struct Plain : sockets::SocketConnector {
        void start(int, std::string, int) override {}
        void connect() override { ++connects; }
        void disconnect() override {}
        void sendCommand(std::string_view, std::string_view) override {}
        void sendObject(const std::string&, std::optional<std::string>, std::string_view) override {}
        int connects = 0;
    } plain;
    Client client(&plain);
    try {
        client.findServer("A", "127.0.0.1");
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "This connector is not an UDPSocketClient.");
    }
    client.connect(true);
    EXPECT_TRUE(client.autoConnect());
    EXPECT_EQ(plain.connects, 1);
}

}  // namespace
}  // namespace vindel::sockwire
