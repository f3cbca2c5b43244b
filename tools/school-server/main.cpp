// school-server: a school's local server on this machine, for the app's integration tests and run command.

#include "Announcer.h"
#include "FloodAnnouncer.h"
#include "Options.h"
#include "SchoolServer.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

using namespace schoolserver;

namespace {

// Written under a temporary name and renamed, so a script never reads half a line.
bool writeReadyFile(const std::string& path, const std::string& text) {
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!out) return false;
        out << text << '\n';
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "school-server: " << parsed.error << "\n";
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << usage();
        return 0;
    }

    // Signals go to one watcher thread; every other thread is started with them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<SchoolServer> server;
    try {
        server = std::make_unique<SchoolServer>(options);
    } catch (const std::exception& e) {
        std::cerr << "school-server: " << e.what() << "\n";
        return 2;
    }
    std::string error;
    if (!server->bind(error)) {
        std::cerr << "school-server: " << error << "\n";
        return 3;
    }

    std::unique_ptr<Announcer> announcer;
    if (options.announceEnabled) {
        std::string datagram = options.announceText.value_or("r[" + options.announceName + "|" + options.announceGuid + "]");
        announcer = std::make_unique<Announcer>(options.announce.host, options.announce.port, datagram,
                                                options.announceIntervalMs);
        if (!announcer->start(error)) {
            std::cerr << "school-server: " << error << "\n";
            return 3;
        }
    }

    std::unique_ptr<FloodAnnouncer> flood;
    if (options.floodSenders > 0) {
        flood = std::make_unique<FloodAnnouncer>(options.announce.host, options.announce.port, options.floodSenders,
                                                 options.floodIntervalMs);
        if (!flood->start(error)) {
            std::cerr << "school-server: " << error << "\n";
            return 3;
        }
    }

    std::thread watcher([&] {
        int received = 0;
        sigwait(&stopSignals, &received);
        server->stop();
    });

    const std::string url = server->baseUrl();
    if (!options.readyFile.empty() && !writeReadyFile(options.readyFile, url)) {
        std::cerr << "school-server: cannot write the ready file " << options.readyFile << "\n";
        server->stop();
    }
    std::cout << "listening on " << url << " (fixtures " << options.fixturesDir << ")";
    if (announcer) std::cout << ", announcing to " << options.announce.host << ":" << options.announce.port;
    std::cout << std::endl;

    server->run();
    if (announcer) announcer->stop();
    if (flood) flood->stop();
    // The watcher may still wait for a signal when the server stopped on its own.
    pthread_kill(watcher.native_handle(), SIGTERM);
    watcher.join();
    return 0;
}
