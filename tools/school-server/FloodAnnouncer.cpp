#include "FloodAnnouncer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace schoolserver {

FloodAnnouncer::FloodAnnouncer(std::string host, int port, int senders, int intervalMs)
    : host_(std::move(host)), port_(port), senders_(senders), intervalMs_(intervalMs) {}

FloodAnnouncer::~FloodAnnouncer() { stop(); }

std::string FloodAnnouncer::senderAddress(int index) {
    return "127.0." + std::to_string(index / 250) + "." + std::to_string(2 + index % 250);
}

bool FloodAnnouncer::start(std::string& error) {
    in_addr target{};
    if (inet_pton(AF_INET, host_ == "localhost" ? "127.0.0.1" : host_.c_str(), &target) != 1) {
        error = "--announce-flood needs an IPv4 --announce host, got \"" + host_ + "\"";
        return false;
    }
    targetAddress_ = target.s_addr;
    thread_ = std::thread([this] { run(); });
    return true;
}

void FloodAnnouncer::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void FloodAnnouncer::sendFrom(int index) {
    int sock = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock < 0) return;
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, senderAddress(index).c_str(), &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port_));
    to.sin_addr.s_addr = targetAddress_;
    const std::string datagram = "r[INTRUSO " + std::to_string(index) + "|flood-" + std::to_string(index) + "]";
    if (::bind(sock, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0)
        ::sendto(sock, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    ::close(sock);
}

void FloodAnnouncer::run() {
    int next = 0;
    std::unique_lock lock(mutex_);
    do {
        lock.unlock();
        sendFrom(next);
        next = (next + 1) % senders_;
        lock.lock();
    } while (!wake_.wait_for(lock, std::chrono::milliseconds(intervalMs_), [this] { return stopping_; }));
}

}  // namespace schoolserver
