#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/UdpSocket.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"

using namespace vindel::platform::net;
using vindel::platform::runtime::EventLoop;
using vindel::platform::runtime::SystemClock;
using vindel::platform::runtime::UncaughtError;

namespace {

constexpr std::int64_t kWaitMs = 2000;  // upper bound only; loopback delivery takes well under a millisecond

class Udp : public ::testing::Test {
protected:
    // A bound receiver on an ephemeral port that records what it gets.
    std::unique_ptr<UdpSocket> receiver(std::vector<Datagram>& got) {
        auto s = std::make_unique<UdpSocket>(loop_);
        s->setReceiveHandler([&got](const Datagram& d) { got.push_back(d); });
        auto status = s->bind(0);
        EXPECT_TRUE(status.ok()) << status.message();
        EXPECT_NE(s->localPort(), 0);
        return s;
    }
    bool waitFor(const std::vector<Datagram>& got, std::size_t count) {
        return loop_.runUntil([&] { return got.size() >= count; }, kWaitMs);
    }
    void turnAWhile() { loop_.advance(30, 5); }

    SystemClock clock_;
    EventLoop loop_{clock_};
};

}  // namespace

TEST_F(Udp, DeliversDatagramsWithTheSendersAddressAndPortAndRepliesReachIt) {
    std::vector<Datagram> atServer, atClient;
    auto server = receiver(atServer);
    auto client = receiver(atClient);

    const std::vector<std::uint8_t> binary = {0x00, 0xff, 0x00, 0x7f};
    ASSERT_TRUE(client->send("127.0.0.1", server->localPort(), "hello").ok());
    ASSERT_TRUE(client->send("127.0.0.1", server->localPort(), binary).ok());
    ASSERT_TRUE(waitFor(atServer, 2));
    EXPECT_EQ(atServer[0].text(), "hello");
    EXPECT_EQ(atServer[1].data, binary);
    for (const auto& d : atServer) {
        EXPECT_EQ(d.address, "127.0.0.1");
        EXPECT_EQ(d.port, client->localPort());
    }

    ASSERT_TRUE(server->send(atServer[0].address, atServer[0].port, "back").ok());
    ASSERT_TRUE(waitFor(atClient, 1));
    EXPECT_EQ(atClient[0].text(), "back");
    EXPECT_EQ(atClient[0].port, server->localPort());
}

TEST_F(Udp, AnUnboundSenderGetsAPortAndItsReplies) {
    std::vector<Datagram> atServer, atClient;
    auto server = receiver(atServer);
    server->setReceiveHandler([&](const Datagram& d) {
        atServer.push_back(d);
        server->send(d.address, d.port, "pong");
    });
    UdpSocket client(loop_);
    client.setReceiveHandler([&](const Datagram& d) { atClient.push_back(d); });
    EXPECT_FALSE(client.isBound());

    ASSERT_TRUE(client.send("127.0.0.1", server->localPort(), "ping").ok());
    EXPECT_TRUE(client.isOpen());
    ASSERT_TRUE(waitFor(atClient, 1));
    EXPECT_EQ(atServer[0].port, client.localPort());
    EXPECT_EQ(atClient[0].text(), "pong");
}

TEST_F(Udp, ClosingStopsDeliveryAlsoFromInsideTheHandler) {
    std::vector<Datagram> got;
    auto server = receiver(got);
    auto port = server->localPort();
    UdpSocket client(loop_);

    server->close();
    EXPECT_FALSE(server->isOpen());
    EXPECT_EQ(server->localPort(), 0);
    client.send("127.0.0.1", port, "lost");
    turnAWhile();
    EXPECT_TRUE(got.empty());

    // Two datagrams wait in one turn; the handler closes on the first.
    ASSERT_TRUE(server->bind(port).ok());
    server->setReceiveHandler([&](const Datagram& d) {
        got.push_back(d);
        server->close();
    });
    client.send("127.0.0.1", port, "one");
    client.send("127.0.0.1", port, "two");
    ASSERT_TRUE(waitFor(got, 1));
    turnAWhile();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text(), "one");
}

TEST_F(Udp, TheSocketMayBeDestroyedInsideItsOwnHandler) {
    std::vector<Datagram> got;
    auto server = receiver(got);
    auto port = server->localPort();
    server->setReceiveHandler([&](const Datagram& d) {
        got.push_back(d);
        server.reset();
    });
    UdpSocket client(loop_);
    client.send("127.0.0.1", port, "one");
    client.send("127.0.0.1", port, "two");
    ASSERT_TRUE(waitFor(got, 1));
    turnAWhile();
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(server, nullptr);
}

TEST_F(Udp, AThrowingHandlerLosesNoFollowingDatagram) {
    std::vector<Datagram> got;
    std::vector<std::string> errors;
    loop_.setUncaughtErrorHandler([&](const UncaughtError& e) { errors.push_back(e.message); });
    auto server = receiver(got);
    server->setReceiveHandler([&](const Datagram& d) {
        got.push_back(d);
        if (d.text() == "bad") throw std::runtime_error("handler failed");
    });
    UdpSocket client(loop_);
    client.send("127.0.0.1", server->localPort(), "bad");
    client.send("127.0.0.1", server->localPort(), "good");
    ASSERT_TRUE(waitFor(got, 2));
    EXPECT_EQ(got[1].text(), "good");
    EXPECT_EQ(errors, std::vector<std::string>{"handler failed"});
}

TEST_F(Udp, SharesAPortOnlyWithAddressReuse) {
    UdpSocket first(loop_), second(loop_), third(loop_);
    ASSERT_TRUE(first.bind(0).ok());
    auto port = first.localPort();
    EXPECT_TRUE(second.bind(port).ok());
    EXPECT_EQ(second.localPort(), port);

    BindOptions noReuse;
    noReuse.reuseAddress = false;
    auto status = third.bind(port, noReuse);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.errorCode(), EADDRINUSE);
    EXPECT_NE(status.message().find("0.0.0.0:" + std::to_string(port)), std::string::npos) << status.message();
    EXPECT_NE(status.message().find("in use"), std::string::npos) << status.message();
    EXPECT_FALSE(third.isOpen());

    EXPECT_EQ(first.bind(0).errorCode(), EISCONN) << "binding twice is refused";
}

TEST_F(Udp, RefusesAddressesThatAreNotIpv4) {
    UdpSocket s(loop_);
    BindOptions bad;
    bad.address = "300.1.1.1";
    EXPECT_EQ(s.bind(0, bad).errorCode(), EINVAL);
    for (const char* address : {"localhost", "", "::1", "10.0.0"}) {
        auto status = s.send(address, 9, "x");
        EXPECT_EQ(status.errorCode(), EINVAL) << address;
        EXPECT_NE(status.message().find("not an IPv4 address"), std::string::npos);
    }
    EXPECT_FALSE(s.isOpen());
}

// A datagram wakes the loop itself: with no frame due for an hour, one turn that may wait a minute
// hands it over as it comes.
TEST_F(Udp, ADatagramIsHandledWithoutAFrame) {
    std::vector<Datagram> got;
    auto server = receiver(got);
    int frames = 0;
    loop_.setFrameIntervalMs(3'600'000);
    loop_.setFrameCallback([&](double) { ++frames; });
    UdpSocket sender(loop_);
    ASSERT_TRUE(sender.send("127.0.0.1", server->localPort(), "ping").ok());
    loop_.runOnce(60'000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text(), "ping");
    EXPECT_EQ(frames, 0);
}
