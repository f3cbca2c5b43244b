#pragma once
// Faults on demand, per route: what the next matching requests get instead of their answer.
// Thread-safe: the HTTP worker threads take faults while the control route installs them.

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace schoolserver {

enum class FaultKind { Delay, Stall, Cut, Close, Status, Malformed, Truncated, Coded, Redirect, Garbage, Huge };

struct Fault {
    std::string route;     // exact path without query, or "*" for every served route
    std::string method;    // empty = any
    FaultKind kind = FaultKind::Delay;
    int times = -1;        // requests left; -1 = every request
    int delayMs = 0;       // wait before the fault acts (or before the normal answer for Delay)
    std::size_t afterBytes = 0;
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    std::map<std::string, std::string> headers;
    std::string location;      // Redirect: the "Location" value ("{{SERVER}}" = this server's base URL)
    std::size_t bytes = 0;     // Garbage, Huge: the body's size
    bool chunked = false;      // Huge: no Content-Length, the body in chunks
    // Top-level fields the request's JSON body must hold, each with this exact value (empty: any
    // request): one module's ancestry, or the levels asked for a deep link only.
    nlohmann::json match = nlohmann::json::object();
};

struct FaultParse {
    std::optional<Fault> fault;
    std::string error;
};

FaultParse parseFault(const nlohmann::json& desc);

class FaultTable {
public:
    void add(Fault fault);
    void clear();
    // The newest fault that matches, used up by one request. `body` is the request's JSON body
    // (null when it has none or it is not JSON).
    std::optional<Fault> take(const std::string& method, const std::string& path,
                              const nlohmann::json& body = nullptr);

private:
    std::mutex mutex_;
    std::vector<Fault> faults_;
};

}  // namespace schoolserver
