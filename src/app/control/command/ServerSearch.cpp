/*
 * Runs one timed UDP listening session and hands each new sender to the owner through callbacks.
 * Two timers bound it: a quiet timer that each accepted sender restarts, and a limit timer that is
 * set once. Both lead to end(), which takes the socket down, releases the shared lock and runs the
 * end step.
 */
#include "app/control/command/ServerSearch.h"

#include <arpa/inet.h>

#include <cerrno>

#include "app/control/command/EndpointBusy.h"
#include "app/model/Model.h"
#include "app/sockwire/events/ClientEvent.h"
#include "app/sockwire/sockets/SocketError.h"
#include "platform/events/LifeGuard.h"

namespace vindel::control::command {

using platform::events::whileAlive;

bool ServerSearch::isDottedIPv4(std::string_view address) {
    if (address.empty() || address.size() > 15) return false;
    in_addr parsed{};
    return inet_pton(AF_INET, std::string(address).c_str(), &parsed) == 1;
}

void ServerSearch::start(platform::runtime::EventLoop& loop, model::Model& model, int portIn, int portOut,
                         int searchTimeMs, std::function<void()> endStep) {
    if (busy_.searchLocked()) return;
    loop_ = &loop;
    endStep_ = std::move(endStep);
    // With a 15000 ms limit, silence ends the search at 5000 ms; a new server heard at 3000 ms
    // moves that to 8000 ms.
    resetQuietTimer();
    limitTimer_ = loop_->setTimeout(searchTimeMs, [hold = owner_.hold(), this] {
        limitTimer_ = 0;
        // A non-zero quietTimer_ stands for a search that has not ended.
        if (quietTimer_) end();
    });
    heardServers_ = 0;
    busy_.lockSearch();
    socket_ = std::make_unique<sockwire::sockets::udp::UDPClientSocket>(
        loop, whileAlive(*this, [this](const auto& match, const std::string& sender) { onHeard(match, sender); }),
        portIn, portOut);
    socketTimeoutSub_ = socket_->on(sockwire::events::ClientEvent::SERVER_TIMEOUT,
                                    whileAlive(*this, [this](platform::events::Event&) { onTimeOut(); }));
    busy_.show();
    client_ = std::make_unique<sockwire::Client>(socket_.get());
    model.discoveryPortInUse = false;
    try {
        client_->startSocket();
    } catch (const sockwire::sockets::SocketError& e) {
        // Both timers keep running, so end() and the end step still come.
        couldNotListen_ = true;  // deaf for the quiet time
        // Another copy of the app (or another program) listens there: the settings say so.
        model.discoveryPortInUse = e.errorCode() == EADDRINUSE;
    }
}

void ServerSearch::onHeard(const std::optional<sockwire::events::AnnouncementMatch>& match, const std::string& sender) {
    // A sender already listed does not restart the quiet timer, so repeated announcements cannot
    // prolong the search.
    if (!match || !isDottedIPv4(sender) || owner_.listed(sender)) return;
    if (heardServers_ >= MAX_SEARCH_SERVERS) return;  // full: later senders neither join nor extend it
    ++heardServers_;
    owner_.heard(sender, *match);
    resetQuietTimer();
}

void ServerSearch::resetQuietTimer() {
    auto hold = owner_.hold();  // first: the old timer may be the last holder
    if (quietTimer_) loop_->clearTimeout(quietTimer_);
    quietTimer_ = loop_->setTimeout(TIMER_TIMEOUT, [hold, this] { end(); });
}

void ServerSearch::end() {
    auto hold = owner_.hold();  // the timers may be the last holders
    if (quietTimer_) loop_->clearTimeout(quietTimer_);
    quietTimer_ = 0;
    if (limitTimer_) loop_->clearTimeout(limitTimer_);
    limitTimer_ = 0;
    if (client_) client_->disconnect();
    // The client goes first because it was built on a raw pointer to the socket.
    client_.reset();
    socketTimeoutSub_ = {};
    socket_.reset();
    busy_.unlockSearch();
    busy_.remove();
    owner_.ended();
    // Emptied before the call and run after the unlock, so the step can start a new search and
    // store its own end step.
    if (auto step = std::exchange(endStep_, nullptr)) step();
}

// The answer time-out of a server search request (the app sends none).
void ServerSearch::onTimeOut() {
    busy_.unlockSearch();
    busy_.remove();
    owner_.timedOut();
}

}  // namespace vindel::control::command
