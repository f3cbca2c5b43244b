#pragma once
// A hostile neighbour on the network, for trying the app's server search by hand: announcements
// from ever new loopback addresses (127.0.x.y, all this machine), each from a new port, one new
// sender every interval; after the last sender it starts again with the first.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace schoolserver {

class FloodAnnouncer {
public:
    FloodAnnouncer(std::string host, int port, int senders, int intervalMs);
    ~FloodAnnouncer();
    FloodAnnouncer(const FloodAnnouncer&) = delete;
    FloodAnnouncer& operator=(const FloodAnnouncer&) = delete;

    bool start(std::string& error);  // the target must be an IPv4 address
    void stop();

    static std::string senderAddress(int index);  // 127.0.0.2, 127.0.0.3, ... 127.0.1.2, ...

private:
    void sendFrom(int index);
    void run();

    std::string host_;
    int port_;
    int senders_;
    int intervalMs_;
    unsigned targetAddress_ = 0;  // network order
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

}  // namespace schoolserver
