/*
 * Serves scripted HTTP answers on a loopback port and records what arrives. The constructor binds
 * the port and starts the accept thread; one catch-all handler passes requests to handle(), which
 * records them, looks up a route by method and path, and then sends a plain, delayed, dripped or
 * stalled answer. Server threads and the test thread share the routes, the recorded requests and
 * the stop and release state, all guarded by mutex_. Waiters sleep on the single condition
 * variable changed_, so code that makes a waiter's condition true must notify it.
 */
#include "LoopbackHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <stdexcept>
#include <strings.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace vindel::testsupport {

namespace {
bool sameName(std::string_view a, std::string_view b) {
    // Sizes are compared first, so strncasecmp never reads past either view, which need not end in
    // a null; "Host" and "Hostname" differ at once.
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}
}  // namespace

std::string RecordedRequest::header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (sameName(n, name)) return v;
    return {};
}

std::vector<std::string> RecordedRequest::headerValues(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& [n, v] : headers)
        if (sameName(n, name)) out.push_back(v);
    return out;
}

LoopbackHttpServer::LoopbackHttpServer(int workerThreads) : server_(std::make_unique<httplib::Server>()) {
    // Idle keep-alive connections hold a worker each: a short keep-alive bounds shutdown, many workers
    // let a burst of parallel connections through.
    server_->set_keep_alive_timeout(1);
    auto threads = static_cast<std::size_t>(std::max(1, workerThreads));
    // The count is captured by value because the library calls this factory later, from the
    // listening thread. Zero or a negative workerThreads still gives one worker.
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(&req, &res); };
    const char* any = ".*";
    server_->Get(any, handler);
    server_->Post(any, handler);
    server_->Put(any, handler);
    server_->Delete(any, handler);
    server_->Patch(any, handler);
    server_->Options(any, handler);
    int listenFd = -1;
    // The callback runs inside bind_to_any_port, while the local listenFd is still alive, so it
    // must be installed before that call.
    server_->set_socket_options([&listenFd](socket_t sock) {
        httplib::default_socket_options(sock);
        // Accepted sockets inherit it: no delayed-ACK stalls between header and body writes.
        int one = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        listenFd = sock;
    });
    // Binding here rather than on the thread fixes port_ before the constructor returns, so
    // baseUrl() can read it without a lock.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("LoopbackHttpServer: cannot bind 127.0.0.1");
    // The library listens with a backlog of 5; a burst of parallel connects would then wait out SYN
    // retransmits for seconds. listen() again on the same socket raises the backlog.
    if (listenFd >= 0) ::listen(listenFd, SOMAXCONN);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() does nothing until the accept loop runs: wait for it so the destructor cannot hang.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a worker between testing its condition and going to sleep
        // cannot miss the wake-up. It must also precede the join: a stalled worker waits without a
        // timeout.
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackHttpServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string LoopbackHttpServer::url(std::string_view path) const {
    assert(!path.empty() && path.front() == '/');
    return baseUrl() + std::string(path);
}

void LoopbackHttpServer::answer(const std::string& method, const std::string& path, ScriptedAnswer answer) {
    // A fixed answer is stored as a handler that returns a copy each time, so handle() has one
    // kind of route to run.
    answerWith(method, path, [answer = std::move(answer)](const RecordedRequest&) { return answer; });
}

void LoopbackHttpServer::answerWith(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[{method, path}] = std::move(handler);
}

std::vector<RecordedRequest> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t LoopbackHttpServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

bool LoopbackHttpServer::waitForRequests(std::size_t count, int timeoutMs) const {
    std::unique_lock lock(mutex_);
    // Counts what requests_ holds now, so clearRequests() starts the count again at zero. A count
    // of 0 answers true at once.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return requests_.size() >= count; });
}

void LoopbackHttpServer::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void LoopbackHttpServer::releaseStalls() {
    {
        std::lock_guard lock(mutex_);
        // A counter, not a flag, so that one release does not switch off later stalls: a request
        // recorded at generation 3 is freed by the step to 4, while one recorded afterwards holds
        // 4 and waits for 5.
        ++releaseGeneration_;
    }
    changed_.notify_all();
}

void LoopbackHttpServer::handle(const void* request, void* response) {
    const auto& req = *static_cast<const httplib::Request*>(request);
    auto& res = *static_cast<httplib::Response*>(response);

    RecordedRequest rec;
    rec.method = req.method;
    rec.path = req.path;
    rec.target = req.target;
    rec.body = req.body;
    for (const auto& [name, value] : req.headers) {
        // httplib adds these for its own bookkeeping; they were not sent.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") continue;
        rec.headers.emplace_back(name, value);
    }

    Handler handler;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        // Recording comes before answering, so waitForRequests() can return while the answer is
        // still held back. The generation is read under the same lock: a test that has seen the
        // request and then calls releaseStalls() is sure to free it.
        requests_.push_back(rec);
        auto it = routes_.find({req.method, req.path});
        // Copied so that it can run without the lock. A handler may then call requests() or
        // answerWith() on this server without deadlock, and replacing the route does not disturb a
        // call in progress.
        if (it != routes_.end()) handler = it->second;
        generation = releaseGeneration_;
    }
    changed_.notify_all();

    ScriptedAnswer answer;
    if (handler) {
        answer = handler(rec);
    } else {
        answer.status = 404;
        answer.body = "no route";
    }

    if (answer.delayMs > 0) {
        std::unique_lock lock(mutex_);
        // Only stopping_ ends the delay early; releaseStalls() wakes this wait too, but it goes
        // back to sleep.
        changed_.wait_for(lock, std::chrono::milliseconds(answer.delayMs), [&] { return stopping_; });
        if (stopping_) return;
    }

    res.status = answer.status;
    for (const auto& [name, value] : answer.headers) res.set_header(name, value);

    // Dripping is tested first, so an answer that sets both dripBytes and stallAfterBytes drips
    // and does not stall.
    if (answer.dripBytes > 0) {
        // The library calls the provider after handle() has returned, so the body needs shared
        // ownership instead of a reference to the local answer.
        auto body = std::make_shared<const std::string>(std::move(answer.body));
        res.set_chunked_content_provider(answer.contentType, [this, body, piece = answer.dripBytes,
                                                              pauseMs = answer.dripIntervalMs](std::size_t offset,
                                                                                              httplib::DataSink& sink) {
            // Called again with the offset moved on by what was written: 10 bytes with dripBytes 4
            // go out as 4, 4 and 2 from offsets 0, 4 and 8, and the call at offset 10 ends the
            // body.
            if (offset >= body->size()) {
                sink.done();
                return true;
            }
            {
                std::unique_lock lock(mutex_);
                changed_.wait_for(lock, std::chrono::milliseconds(pauseMs), [&] { return stopping_; });
                if (stopping_) return false;
            }
            return sink.write(body->data() + offset, std::min(piece, body->size() - offset));
        });
        return;
    }
    if (!answer.stallAfterBytes) {
        res.set_content(answer.body, answer.contentType);
        return;
    }
    auto body = std::make_shared<const std::string>(std::move(answer.body));
    // Clamped to the body: 100 on a 5-byte body sends all 5 bytes and then holds the connection,
    // while 0 stalls before the first body byte.
    auto stallAt = std::min(*answer.stallAfterBytes, body->size());
    res.set_chunked_content_provider(answer.contentType, [this, body, stallAt, generation](std::size_t offset,
                                                                                         httplib::DataSink& sink) {
        // With body "abcdef" and stallAt 2, the first call sends "ab"; the next starts at offset
        // 2, waits below, then sends "cdef" and ends the body.
        if (offset < stallAt) return sink.write(body->data() + offset, stallAt - offset);
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return stopping_ || releaseGeneration_ != generation; });
            if (stopping_) return false;
        }
        if (offset < body->size() && !sink.write(body->data() + offset, body->size() - offset)) return false;
        sink.done();
        return true;
    });
}

}  // namespace vindel::testsupport
