/*
 * The constructor binds and listens before it starts its thread, so a client can connect as soon
 * as the object exists. That thread takes a single connection, stores the request head under a
 * mutex and then sends the reply. A test hands baseUrl() to its client and calls head() once the
 * answer has arrived; by then the head is stored. The destructor shuts the listening socket down,
 * which ends a pending accept, and joins the thread.
 */
#pragma once
// A one-shot TCP server on 127.0.0.1 that keeps the raw request head (header order intact) and
// answers with fixed bytes, then closes: for header order and broken answers.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace vindel::business::service::testing {

class RawHttpServer {
public:
    explicit RawHttpServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // The zeroed port lets the kernel pick a free one, which getsockname reads back below for
        // baseUrl().
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 4);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~RawHttpServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string head() const {
        std::lock_guard lock(mutex_);
        return head_;
    }

private:
    void serve() {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        std::string in;
        char buf[4096];
        while (in.find("\r\n\r\n") == std::string::npos) {
            const auto n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            in.append(buf, static_cast<std::size_t>(n));
        }
        {
            std::lock_guard lock(mutex_);
            // If the peer stops before the blank line, find gives npos and all that came is kept;
            // body bytes received with the head are dropped.
            head_ = in.substr(0, in.find("\r\n\r\n"));
        }
        ::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::shutdown(c, SHUT_RDWR);
        ::close(c);
    }

    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::string head_;
};

}  // namespace vindel::business::service::testing
