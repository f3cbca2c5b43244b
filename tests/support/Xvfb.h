#pragma once
// An X server of our own for tests that drive the real web view helper: Xvfb picks a free display
// and writes its number to a pipe. start() answers null when Xvfb is missing or cannot start.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

extern char** environ;

namespace vindel::testsupport {

class Xvfb {
public:
    // screen: the size and depth of its one screen, as Xvfb takes it.
    static std::unique_ptr<Xvfb> start(const std::string& screen = "1024x768x24") {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return nullptr;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);  // dup2 clears close-on-exec
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const char* argv[] = {"Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr};
        pid_t pid = -1;
        const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            return nullptr;
        }
        auto server = std::unique_ptr<Xvfb>(new Xvfb(pid));
        std::string number;
        char c;
        for (ssize_t n; (n = read(fds[0], &c, 1)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) return nullptr;  // it could not start; the destructor reaps it
        server->display_ = ":" + number;
        return server;
    }
    ~Xvfb() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    const std::string& display() const { return display_; }

private:
    explicit Xvfb(pid_t pid) : pid_(pid) {}
    pid_t pid_;
    std::string display_;
};

// The X display a test suite uses: a private Xvfb when one can start, else the session's DISPLAY;
// empty when neither is there. Call start() from SetUpTestSuite and stop() from TearDownTestSuite.
class TestDisplay {
public:
    void start() {
        server_ = Xvfb::start();
        if (server_) name_ = server_->display();
        else if (const char* d = std::getenv("DISPLAY"); d && *d) name_ = d;
    }
    void stop() {
        server_.reset();
        name_.clear();
    }
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<Xvfb> server_;
    std::string name_;
};

}  // namespace vindel::testsupport
