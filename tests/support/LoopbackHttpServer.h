#pragma once
// A real HTTP server on 127.0.0.1 for tests, answering from a background thread pool.
//
// A test scripts answers per method + path (the path without its query): status, headers, body,
// a delay before answering, or a stall after the first N body bytes (the body is then streamed
// chunked and the connection held until releaseStalls() or the server's destruction). Unscripted
// paths get 404 "no route". A body can also be dripped: streamed in small pieces with pauses.
// Every request that reaches a handler is recorded, in arrival order.
//
// Thread-safety: every member may be called from the test thread while the server runs.
// The destructor releases delays and stalls, stops the server and joins its threads.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib { class Server; }

namespace vindel::testsupport {

struct RecordedRequest {
    std::string method;
    std::string path;    // without the query
    std::string target;  // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;  // grouped by name; same-name headers in sent order
    std::string body;

    // First value of that header (case-insensitive), or "" when absent.
    std::string header(std::string_view name) const;
    // Every value of that header, in the order sent.
    std::vector<std::string> headerValues(std::string_view name) const;
};

struct ScriptedAnswer {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string contentType = "text/plain";
    int delayMs = 0;                             // wait before answering
    std::optional<std::size_t> stallAfterBytes;  // stream this many body bytes, then hold the connection
    std::size_t dripBytes = 0;                   // > 0: stream the body in pieces of this size ...
    int dripIntervalMs = 0;                      // ... with this pause before each piece
};

class LoopbackHttpServer {
public:
    using Handler = std::function<ScriptedAnswer(const RecordedRequest&)>;

    explicit LoopbackHttpServer(int workerThreads = 64);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const;                      // "http://127.0.0.1:<port>"
    std::string url(std::string_view path) const;     // baseUrl() + path (path starts with '/')

    // Replaces any answer scripted for method + path.
    void answer(const std::string& method, const std::string& path, ScriptedAnswer answer);
    // Computes the answer per request (runs on a server thread).
    void answerWith(const std::string& method, const std::string& path, Handler handler);

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    // Blocks until at least count requests were recorded or timeoutMs passed; answers whether they were.
    bool waitForRequests(std::size_t count, int timeoutMs) const;
    void clearRequests();

    // Lets stalled answers send the rest of their body and finish.
    void releaseStalls();

private:
    void handle(const void* request, void* response);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    std::vector<RecordedRequest> requests_;
    bool stopping_ = false;
    std::uint64_t releaseGeneration_ = 0;
};

}  // namespace vindel::testsupport
