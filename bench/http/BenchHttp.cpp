// Loopback round trip: our loop-driven client against a plain blocking curl easy request,
// both to the same in-process server, both reusing their connection. Prints the ratio.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "platform/http/HttpClient.h"
#include "platform/runtime/EventLoop.h"

namespace {

using namespace vindel::platform;

// Runs the HTTP server on its own thread inside the benchmark process. Construction returns once
// the server is accepting, so url() can be used right away.
struct Server {
    Server() {
        server.Get("/ping", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"ok\":true}", "application/json");
        });
        // Without TCP_NODELAY the server's separate header and body writes meet delayed ACKs.
        server.set_socket_options([](socket_t sock) {
            // Setting a callback replaces the library's own one, so its defaults are applied by
            // hand before TCP_NODELAY is added.
            httplib::default_socket_options(sock);
            int one = 1;
            ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        });
        // The system picks a free port. Binding happens before the thread starts, so port is
        // already settled when url() reads it.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Server() {
        // stop() makes listen_after_bind() return, which lets join() finish; destroying a thread
        // that is still joinable would end the process.
        server.stop();
        thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/ping"; }

    httplib::Server server;
    std::thread thread;
    int port = 0;
};

Server& server() {
    static Server s;
    return s;
}

// libcurl takes any return value other than the byte count it passed as a write error. The data
// has no terminating zero, hence the explicit length.
size_t collect(char* data, size_t size, size_t n, void* out) {
    static_cast<std::string*>(out)->append(data, size * n);
    return size * n;
}

void BM_PlainCurlEasy(benchmark::State& state) {
    CURL* easy = curl_easy_init();
    std::string body;
    auto url = server().url();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        // collect() appends, so without this an old answer would hide an empty one from the check
        // below.
        body.clear();
        if (curl_easy_perform(easy) != CURLE_OK || body.empty()) state.SkipWithError("curl request failed");
    }
    curl_easy_cleanup(easy);
}

void BM_HttpClientRoundTrip(benchmark::State& state) {
    runtime::SystemClock clock;
    runtime::EventLoop loop(clock);
    http::HttpClient client(loop);
    http::Request request;
    request.url = server().url();
    request.idleTimeoutMs = 15000;
    for (auto _ : state) {
        bool done = false;
        std::string body;
        // Success fills body before setting done, while failure sets only done, so an empty body
        // covers both a failure and a wait that ran out. handle is declared last and so is
        // destroyed before the locals the callbacks refer to.
        auto handle = client.send(request, {nullptr, [&](const std::string& b) { body = b, done = true; },
                                            [&](const http::Failure&) { done = true; }});
        loop.runUntil([&] { return done; }, 5000);
        if (body.empty()) state.SkipWithError("client request failed");
    }
}

// Most of a round trip is waiting on the server's thread, which this thread's CPU time would miss.
BENCHMARK(BM_PlainCurlEasy)->UseRealTime();
BENCHMARK(BM_HttpClientRoundTrip)->UseRealTime();

// Keeps each run's real time per iteration so main() can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // function_name is the bare name, without the "/real_time" suffix, and so matches the
        // lookups in main().
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration) times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // operator[] yields 0 for a benchmark that was filtered out, and the check below then prints
    // nothing. With 50 for curl and 60 for the client the ratio is 1.200, so above 1 means the
    // client is slower.
    auto plain = reporter.times["BM_PlainCurlEasy"];
    auto ours = reporter.times["BM_HttpClientRoundTrip"];
    if (plain > 0 && ours > 0) std::printf("round trip ratio (HttpClient / plain curl): %.3f\n", ours / plain);
    benchmark::Shutdown();
    return 0;
}
