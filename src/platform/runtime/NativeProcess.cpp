/*
 * Runs other programs through posix_spawn and follows each child by its pid and an exit code that
 * is filled in once. start() builds the argument vector and spawn settings and returns a handle,
 * whose queries go through collect() to waitpid. A handle dropped while its child still runs
 * leaves the pid in a list shared by the whole process, which a later start() sweeps. That list
 * has no lock, so handles must be started and dropped on one thread.
 */
#include "platform/runtime/NativeProcess.h"

#include "platform/runtime/EventLoop.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

extern char** environ;

namespace vindel::platform::runtime {

namespace {

// Children whose handles were dropped while they still ran.
std::vector<pid_t>& orphans() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapOrphans() {
    auto& pids = orphans();
    // A pid leaves the list once it is reaped here or ECHILD says it is no longer ours to wait
    // for. A result of 0 means the child still runs, so it stays for the next sweep.
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

int decodeStatus(int status) {
    // An exit with 3 gives 3; a child killed by SIGKILL (9) gives 128 + 9 = 137, as shells report
    // it.
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// RAII for the spawn attribute objects.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attr);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
};

}  // namespace

Result<NativeProcess> NativeProcess::start(const std::filesystem::path& executable,
                                           const std::vector<std::string>& arguments,
                                           const std::filesystem::path& workingDirectory) {
    using R = Result<NativeProcess>;
    reapOrphans();
    std::string program = executable.string();
    if (program.empty()) return R::failure("cannot start a process: no executable given");

    std::vector<char*> argv;
    // argv[0] is the program itself by convention. The pointers reach into program and args, so
    // neither may change before the spawn call.
    argv.push_back(program.data());
    std::vector<std::string> args = arguments;  // argv wants mutable strings
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // File actions run in the child in the order added, before the program is executed. A relative
    // executable containing a '/' is therefore resolved from workingDirectory, not from the app's
    // directory.
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
    if (!workingDirectory.empty()) posix_spawn_file_actions_addchdir_np(&setup.actions, workingDirectory.c_str());

    // The child starts with default signal dispositions and nothing blocked, whatever the app set.
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&setup.attr, &all);
    posix_spawnattr_setsigmask(&setup.attr, &none);
    // Without these flags the two signal sets above would be ignored.
    posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = -1;
    bool searchPath = program.find('/') == std::string::npos;
    int error = searchPath ? ::posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attr, argv.data(), environ)
                           : ::posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attr, argv.data(), environ);
    // The spawn calls return the error number instead of setting errno.
    if (error != 0) return R::failure("cannot start " + program + ": " + std::strerror(error));
    return R::success(NativeProcess(pid));
}

// The source is left with pid -1, so its destructor does not list a child that now belongs to this
// handle.
NativeProcess::NativeProcess(NativeProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), exitCode_(std::exchange(other.exitCode_, std::nullopt)) {}

NativeProcess& NativeProcess::operator=(NativeProcess&& other) noexcept {
    if (this != &other) {
        // The child held so far must be let go first; overwriting its pid would leave nobody to
        // reap it.
        abandon();
        pid_ = std::exchange(other.pid_, -1);
        exitCode_ = std::exchange(other.exitCode_, std::nullopt);
    }
    return *this;
}

NativeProcess::~NativeProcess() { abandon(); }

void NativeProcess::abandon() {
    if (pid_ > 0 && !exitCode_) {
        // One last look without blocking: a child that has already ended is reaped here, and only
        // one still running goes to the list.
        collect(false);
        if (!exitCode_) orphans().push_back(pid_);
    }
    pid_ = -1;
}

void NativeProcess::collect(bool block) {
    // Once reaped, a pid may be given to a new process, so waitpid must not be called on it again.
    if (pid_ <= 0 || exitCode_) return;
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    // A result of 0, possible only without blocking, matches neither branch and leaves the code
    // empty: still running.
    if (r == pid_) exitCode_ = decodeStatus(status);
    else if (r < 0) exitCode_ = -1;  // reaped elsewhere; the code is lost
}

bool NativeProcess::isRunning() { return !exitCode().has_value(); }

std::optional<int> NativeProcess::exitCode() {
    collect(false);
    return exitCode_;
}

int NativeProcess::waitForExit() {
    collect(true);
    // -1 also stands for a handle that holds no process, such as one moved from.
    return exitCode_.value_or(-1);
}

void NativeProcess::watchExit(NativeProcess process, EventLoop& loop, std::function<void(int)> onExit, int pollMs) {
    // Each pending timer holds the next look; the look holds itself only weakly, so the chain ends
    // with the last timer (the process's end, or the loop's destruction).
    auto watched = std::make_shared<NativeProcess>(std::move(process));
    auto look = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> self = look;
    *look = [watched, &loop, onExit = std::move(onExit), pollMs, self] {
        if (auto code = watched->exitCode()) {
            if (onExit) onExit(*code);
            return;
        }
        if (auto again = self.lock()) loop.setTimeout(pollMs, [again] { (*again)(); });
    };
    // The first look also goes through a timer, so onExit is not called from inside watchExit()
    // even if the child has already ended.
    loop.setTimeout(0, [look] { (*look)(); });
}

}  // namespace vindel::platform::runtime
