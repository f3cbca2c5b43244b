#include "Announcer.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace schoolserver {

Announcer::Announcer(std::string host, int port, std::string datagram, int intervalMs)
    : host_(std::move(host)), port_(port), datagram_(std::move(datagram)), intervalMs_(intervalMs) {}

Announcer::~Announcer() { stop(); }

bool Announcer::start(std::string& error) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port_);
    if (int rc = getaddrinfo(host_.c_str(), service.c_str(), &hints, &found); rc != 0 || !found) {
        error = "cannot resolve announce host \"" + host_ + "\": " + gai_strerror(rc);
        return false;
    }
    family_ = found->ai_family;
    targetLen_ = found->ai_addrlen;
    std::memcpy(target_, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    socket_ = ::socket(family_, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        error = std::string("cannot open a UDP socket: ") + std::strerror(errno);
        return false;
    }
    sendOnce();  // nobody listening yet is fine: announcements are fire and forget
    thread_ = std::thread([this] { run(); });
    return true;
}

void Announcer::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
}

bool Announcer::sendOnce() {
    return ::sendto(socket_, datagram_.data(), datagram_.size(), 0, reinterpret_cast<const sockaddr*>(target_),
                    targetLen_) == static_cast<ssize_t>(datagram_.size());
}

void Announcer::run() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, std::chrono::milliseconds(intervalMs_), [this] { return stopping_; })) {
        lock.unlock();
        sendOnce();
        lock.lock();
    }
}

}  // namespace schoolserver
