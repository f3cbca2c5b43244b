/*
 * Starts the school server as a child process, learns its address from a ready file and steers it
 * through HTTP control routes. The child's output goes to a file in a fresh temp directory, from
 * which output() and the start-up errors read it. spawn() creates the child and waitFor() both
 * polls and reaps it. A positive pid_ stands for a child not yet known to have ended; once it is
 * reaped, pid_ must become -1, or a later signal could hit an unrelated process that got the same
 * number.
 */
#include "SchoolServerProcess.h"

#include <httplib.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace vindel::testsupport {

namespace {

namespace fs = std::filesystem;

fs::path freshDir() {
    std::random_device rd;
    // The process id keeps parallel test binaries apart, the random number several servers within
    // one binary.
    fs::path dir = fs::temp_directory_path() / ("school-server-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
    fs::create_directories(dir);
    return dir;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

pid_t spawn(const std::vector<std::string>& args, const fs::path& outputFile) {
    std::vector<std::string> full{SchoolServerProcess::executable().string()};
    full.insert(full.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of full, so full must not change from here until the spawn.
    for (auto& a : full) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open of descriptor 1: stderr then shares that open file and its write
    // position, so neither stream overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number instead of setting errno, hence strerror(rc).
    if (rc != 0) throw std::runtime_error("cannot start " + full[0] + ": " + std::strerror(rc));
    return pid;
}

// Waits up to timeoutMs for the child to end; answers its exit code, or -1 when it still runs.
int waitFor(pid_t pid, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        // Death by signal is reported shell-style: SIGKILL (9) gives 137. As waitpid comes before
        // the deadline test, a timeout of 0 still checks the child once.
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // waitpid failed, for instance because the child was already reaped; -2 keeps this apart
        // from "still runs".
        if (r < 0) return -2;
        if (std::chrono::steady_clock::now() > deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

fs::path SchoolServerProcess::executable() {
    // A non-empty path from the environment is taken as it is, with no check that it exists; an
    // empty one counts as unset.
    if (const char* env = std::getenv("VINDEL_SCHOOL_SERVER"); env && *env) return env;
    const fs::path relative = fs::path("tools") / "school-server" / "school-server";
    if (const char* build = std::getenv("VINDEL_BUILD_DIR"); build && *build && fs::exists(fs::path(build) / relative))
        return fs::path(build) / relative;
    std::error_code ec;
    // Climbs from the test binary's folder and stops before the root. If the link cannot be read,
    // the path is empty and the loop does not run.
    for (fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path())
        if (fs::exists(dir / relative)) return dir / relative;
    throw std::runtime_error("school-server executable not found; build the school-server target or set VINDEL_SCHOOL_SERVER");
}

SchoolServerProcess::SchoolServerProcess(std::vector<std::string> extraArgs) : dir_(freshDir()) {
    const fs::path ready = dir_ / "ready";
    std::vector<std::string> args{"--http", "127.0.0.1:0", "--ready-file", ready.string()};
    if (std::find(extraArgs.begin(), extraArgs.end(), "--announce") == extraArgs.end()) args.push_back("--no-announce");
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    pid_ = spawn(args, dir_ / "output");

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(ready)) {
        // Any result but -1 means the child is gone, so even exit code 0 before the ready file
        // appears is a failed start.
        if (int code = waitFor(pid_, 0); code != -1) {
            pid_ = -1;
            throw std::runtime_error("school-server exited with " + std::to_string(code) + ": " + output());
        }
        if (std::chrono::steady_clock::now() > deadline) {
            // The destructor does not run when the constructor throws, so the child has to be
            // ended here.
            stop();
            throw std::runtime_error("school-server did not get ready: " + output());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::string url = readAll(ready);
    // Without any other character, find_last_not_of gives npos, and npos + 1 wraps to 0, which
    // clears the string.
    url.erase(url.find_last_not_of("\r\n") + 1);
    baseUrl_ = url;
    port_ = std::stoi(url.substr(url.rfind(':') + 1));
}

SchoolServerProcess::~SchoolServerProcess() {
    stop();
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

bool SchoolServerProcess::isRunning() {
    if (pid_ <= 0) return false;
    // The check itself reaps an ended child, so pid() answers -1 from then on.
    if (waitFor(pid_, 0) != -1) pid_ = -1;
    return pid_ > 0;
}

void SchoolServerProcess::stop() {
    // Makes a repeated stop harmless, such as the destructor's after an explicit one.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    if (waitFor(pid_, 5000) == -1) {
        kill(pid_, SIGKILL);
        // Waits again after SIGKILL so that the child is reaped and does not stay a zombie.
        waitFor(pid_, 5000);
    }
    pid_ = -1;
}

std::string SchoolServerProcess::output() const { return readAll(dir_ / "output"); }

std::string SchoolServerProcess::control(const std::string& method, const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    // Any method other than GET and DELETE is sent as POST, and only POST carries the body. The
    // HTTP status is not looked at: an error answer returns its body too.
    httplib::Result r = method == "GET"      ? client.Get(path.c_str())
                        : method == "DELETE" ? client.Delete(path.c_str())
                                             : client.Post(path.c_str(), body, "application/json");
    return r ? r->body : std::string();
}

std::string SchoolServerProcess::setFault(const std::string& faultJson) { return control("POST", "/__control/fault", faultJson); }
std::string SchoolServerProcess::clearFaults() { return control("DELETE", "/__control/fault", ""); }
std::string SchoolServerProcess::requestLog() { return control("GET", "/__control/log", ""); }
std::string SchoolServerProcess::clearLog() { return control("DELETE", "/__control/log", ""); }
std::string SchoolServerProcess::releaseStalls() { return control("POST", "/__control/release", ""); }
std::string SchoolServerProcess::reset() { return control("POST", "/__control/reset", ""); }

SchoolServerProcess::RunResult SchoolServerProcess::runToEnd(const std::vector<std::string>& args, int timeoutMs) {
    fs::path dir = freshDir();
    RunResult result;
    pid_t pid = spawn(args, dir / "output");
    result.exitCode = waitFor(pid, timeoutMs);
    // On a timeout the child is killed, but exitCode stays -1, which is how the caller can tell.
    if (result.exitCode == -1) {
        kill(pid, SIGKILL);
        waitFor(pid, 5000);
    }
    result.output = readAll(dir / "output");
    std::error_code ec;
    fs::remove_all(dir, ec);
    return result;
}

}  // namespace vindel::testsupport
