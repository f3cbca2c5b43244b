#pragma once
// The network search for school servers (the UDP road): a socket listens on the discovery ports for
// announcements, each new sender within the bounds goes to the owner's list, and the search ends
// after TIMER_TIMEOUT without a new one, at the latest after the search time; the socket's answer
// time-out ends it with the owner's error. One runs at a time (EndpointBusy's search lock).
//
// Announcements are outside input: the socket bounds their length, a sender that is not a dotted
// IPv4 address is dropped, and one search adds at most MAX_SEARCH_SERVERS servers, however many
// senders announce.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/sockwire/Client.h"
#include "app/sockwire/sockets/udp/UDPClientSocket.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::model { class Model; }

namespace vindel::control::command {

class EndpointBusy;

class ServerSearch : public platform::events::Weakable {
public:
    static constexpr int TIMER_TIMEOUT = 5000;  // ms, quiet time that ends a network search
    // The longest search ("udp_search_time" of config.xml, ms) when the file gives none, and the
    // most servers one search adds.
    static constexpr int DEFAULT_SEARCH_TIME = 15000;
    static constexpr int MAX_SEARCH_SERVERS = 32;

    // What the search asks of its owner, the command that holds the list.
    struct Owner {
        std::function<std::shared_ptr<void>()> hold;  // the owner, kept by the search's timers
        std::function<bool(const std::string& address)> listed;  // the address is in the list already
        // A new server: the owner lists it.
        std::function<void(const std::string& sender, const sockwire::events::AnnouncementMatch& match)> heard;
        std::function<void()> ended;     // the search is over, before its end step runs
        std::function<void()> timedOut;  // the socket's answer time-out, after the lock is released
    };

    ServerSearch(EndpointBusy& busy, Owner owner) : busy_(busy), owner_(std::move(owner)) {}

    // Starts a search unless one runs; `endStep` runs once when it ends.
    void start(platform::runtime::EventLoop& loop, model::Model& model, int portIn, int portOut, int searchTimeMs,
               std::function<void()> endStep);
    // The socket could not listen (it stayed deaf for the quiet time); true once.
    bool takeCouldNotListen() { return std::exchange(couldNotListen_, false); }
    sockwire::sockets::udp::UDPClientSocket* socket() const { return socket_.get(); }

    static bool isDottedIPv4(std::string_view address);

private:
    void onHeard(const std::optional<sockwire::events::AnnouncementMatch>& match, const std::string& sender);
    void resetQuietTimer();
    void end();
    void onTimeOut();

    EndpointBusy& busy_;
    const Owner owner_;
    platform::runtime::EventLoop* loop_ = nullptr;
    std::unique_ptr<sockwire::sockets::udp::UDPClientSocket> socket_;
    std::unique_ptr<sockwire::Client> client_;
    platform::events::Subscription socketTimeoutSub_;
    platform::runtime::TimerId quietTimer_ = 0;
    platform::runtime::TimerId limitTimer_ = 0;
    int heardServers_ = 0;        // servers added by the running search
    bool couldNotListen_ = false;  // the socket could not listen
    std::function<void()> endStep_;  // run once when the search ends
};

}  // namespace vindel::control::command
