#pragma once
// Sends the local-server announcement by UDP: once at start, then every interval until stopped.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace schoolserver {

class Announcer {
public:
    Announcer(std::string host, int port, std::string datagram, int intervalMs);
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    bool start(std::string& error);  // resolves the target and sends the first datagram
    void stop();

private:
    bool sendOnce();
    void run();

    std::string host_;
    int port_;
    std::string datagram_;
    int intervalMs_;
    int socket_ = -1;
    int family_ = 0;
    alignas(8) unsigned char target_[128]{};
    unsigned targetLen_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

}  // namespace schoolserver
