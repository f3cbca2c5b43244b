#pragma once
// Small helpers the benches share: figures and what a process reads of itself or of a child.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace vindel::bench {

// The middle value of the runs; -1 when there were none.
inline double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A "<field>: <n> kB" line of a /proc status file, in kB; -1 when absent.
inline long statusKb(const char* field, const std::string& statusPath = "/proc/self/status") {
    std::ifstream in(statusPath);
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

// This process's environment for a child, with the bench's own settings ("NAME=value") in place of
// the caller's: a name the bench sets is left out of what the caller passed, so the bench's wins.
inline std::vector<std::string> childEnvironment(const std::vector<std::string>& own) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const auto name = entry.substr(0, entry.find('=') + 1);
        const bool overridden = std::any_of(own.begin(), own.end(), [&](const std::string& o) { return o.starts_with(name); });
        if (!overridden) env.emplace_back(entry);
    }
    env.insert(env.end(), own.begin(), own.end());
    return env;
}

// Turns the loop (16 ms a turn at most) until done() or `seconds` of wall time; false on the time-out.
template <class Loop, class Done>
bool runLoopUntil(Loop& loop, Done&& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        loop.runOnce(16);
        if (done()) return true;
    }
    return false;
}

// kB (as /proc reports them) in MiB.
inline double mib(double kB) { return kB / 1024.0; }

}  // namespace vindel::bench
