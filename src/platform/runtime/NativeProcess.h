#pragma once
// Starting another program with an argument vector; never through a shell, so arguments reach it
// exactly as given (spaces, quotes, '$' and all).
//
// The child gets the app's environment, stdin from /dev/null, stdout/stderr inherited and no other
// descriptor of the app (sockets, stores). A failure to start (missing file, not executable) comes
// back as a value. Dropping a handle does not stop the process; a dropped, finished child is
// reaped on a later start() so none is left a zombie for long. One thread only, like the loop.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Result.h"

namespace vindel::platform::runtime {

class EventLoop;

class NativeProcess {
public:
    // `executable` with a '/' is used as is; a bare name is looked up on PATH.
    // An empty workingDirectory keeps the app's.
    static Result<NativeProcess> start(const std::filesystem::path& executable, const std::vector<std::string>& arguments,
                                       const std::filesystem::path& workingDirectory = {});

    NativeProcess(NativeProcess&& other) noexcept;
    NativeProcess& operator=(NativeProcess&& other) noexcept;
    NativeProcess(const NativeProcess&) = delete;
    NativeProcess& operator=(const NativeProcess&) = delete;
    ~NativeProcess();

    int pid() const { return pid_; }
    bool isRunning();
    // The exit code (128 + signal number when killed by a signal); nullopt while running.
    std::optional<int> exitCode();
    int waitForExit();  // blocks

    // Takes the process over and calls onExit(exit code) once it has ended, on `loop`'s thread. A
    // runtime timer looks every pollMs, so an end is heard while the app is in the background too.
    // Dropped with the loop: a watch never outlives it and then reports nothing.
    static void watchExit(NativeProcess process, EventLoop& loop, std::function<void(int exitCode)> onExit,
                          int pollMs = 100);

private:
    explicit NativeProcess(int pid) : pid_(pid) {}
    void collect(bool block);
    void abandon();

    int pid_ = -1;
    std::optional<int> exitCode_;
};

}  // namespace vindel::platform::runtime
