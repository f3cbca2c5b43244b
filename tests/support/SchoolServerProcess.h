#pragma once
// Runs the school server (tools/school-server) as a child process for a test: on a free loopback port,
// announcing nowhere unless asked, stopped (SIGTERM, then SIGKILL) when the object goes.
//
// The executable is $VINDEL_SCHOOL_SERVER when set, else <build>/tools/school-server/school-server, the
// build dir taken from $VINDEL_BUILD_DIR or found above the running test binary.
// Start-up failures throw std::runtime_error with the server's own output.

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vindel::testsupport {

class SchoolServerProcess {
public:
    // extraArgs go after "--http 127.0.0.1:0 --ready-file ..." and "--no-announce" (left out when
    // extraArgs name --announce).
    explicit SchoolServerProcess(std::vector<std::string> extraArgs = {});
    ~SchoolServerProcess();
    SchoolServerProcess(const SchoolServerProcess&) = delete;
    SchoolServerProcess& operator=(const SchoolServerProcess&) = delete;

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    std::string baseUrl() const { return baseUrl_; }  // "http://127.0.0.1:<port>", the app's ENDPOINT
    bool isRunning();
    void stop();
    std::string output() const;  // what the server printed so far (stdout and stderr)

    // Control routes; each answers the response body ("" when the server cannot be reached).
    std::string setFault(const std::string& faultJson);
    std::string clearFaults();
    std::string requestLog();  // JSON array of {method, path, target, query, headers, body, timeMs}
    std::string clearLog();
    std::string releaseStalls();
    std::string reset();

    static std::filesystem::path executable();

    struct RunResult {
        int exitCode = -1;
        std::string output;
    };
    // Runs the server with exactly these arguments until it exits (for --help and refusals).
    static RunResult runToEnd(const std::vector<std::string>& args, int timeoutMs = 10000);

private:
    std::string control(const std::string& method, const std::string& path, const std::string& body);

    std::filesystem::path dir_;
    pid_t pid_ = -1;
    int port_ = 0;
    std::string baseUrl_;
};

}  // namespace vindel::testsupport
