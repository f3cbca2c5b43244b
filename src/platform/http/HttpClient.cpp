#include "platform/http/HttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/http/CurlFailure.h"
#include "platform/http/CurlLibrary.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LoopSource.h"

namespace vindel::platform::http {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool hasHeader(const Headers& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(), [&](const Header& h) { return sameName(h.name, name); });
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// How long after its start a request that heard nothing yet counts as about to be answered.
constexpr std::int64_t kAnswerSoonMs = 20;

// curl keeps its time-outs on real time, whatever clock the loop runs on.
std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::optional<std::string> findHeader(const Headers& headers, std::string_view name) {
    for (auto it = headers.rbegin(); it != headers.rend(); ++it)
        if (sameName(it->name, name)) return it->value;
    return std::nullopt;
}

// ---- One request -------------------------------------------------------------------------------

class RequestImpl final : public HttpRequest {
public:
    RequestImpl(HttpClient::Impl* client, Request request, Callbacks callbacks, HttpClient::DataCallback onData)
        : client_(client), request_(std::move(request)), callbacks_(std::move(callbacks)), onData_(std::move(onData)) {}
    ~RequestImpl() override;

    const Request& request() const override { return request_; }
    void resend(const std::string& url) override;
    void cancel() override;
    bool isActive() const override { return phase_ == Phase::Running || phase_ == Phase::Finished; }

    // Called by the client.
    void start();
    void finish(CURLcode code);   // the transfer ended; its outcome is reported by deliver()
    // The client goes away first: the request ends for good and hands back its callbacks, which
    // the client drops once no request refers to it any more.
    std::pair<Callbacks, HttpClient::DataCallback> detachFromClient();
    void deliver(runtime::EventLoop& loop);
    bool hasPendingReport() const {
        return (statusReady_ && !statusReported_) || phase_ == Phase::Finished ||
               (statusReported_ && onData_ && !body_.empty());
    }
    // Ends the transfer as an idle time-out when it passed; answers the ms until it would (-1: none).
    std::int64_t checkIdle(std::int64_t nowMs);
    CURL* easy() const { return easy_; }
    // Sent a moment ago and nothing came back yet: on a near server the answer is about to come.
    bool awaitsFirstByte(std::int64_t steadyNowMs) const {
        return phase_ == Phase::Running && !receivedAny_ && steadyNowMs - startedSteadyMs_ < kAnswerSoonMs;
    }

private:
    enum class Phase { Idle, Running, Finished, Done };

    static size_t onHeaderData(char* data, size_t size, size_t count, void* self);
    static size_t onBodyData(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow);
    bool headerLine(std::string_view line);  // false: stop the transfer
    bool admits(std::size_t moreBytes);     // false: the body would pass maxBodyBytes
    void markReceived();
    bool idleExpired(std::int64_t nowMs) const {
        return request_.idleTimeoutMs > 0 && nowMs - lastByteMs_ >= request_.idleTimeoutMs;
    }
    void releaseTransfer();
    bool setUp();

    HttpClient::Impl* client_;
    Request request_;
    Callbacks callbacks_;
    HttpClient::DataCallback onData_;  // set: the body is handed on in pieces

    Phase phase_ = Phase::Idle;
    std::uint64_t generation_ = 0;  // bumped by every send, resend and cancel
    const curl::Api* curlApi_ = nullptr;  // the client's, kept for the handles it made
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};

    // State of the current transfer.
    int status_ = 0;              // of the header block being read
    Headers responseHeaders_;
    bool statusReady_ = false;    // a final (non-1xx) header block is complete
    bool statusReported_ = false;
    std::string body_;
    std::int64_t lastByteMs_ = 0;
    std::int64_t startedSteadyMs_ = 0;
    bool receivedAny_ = false;
    curl_off_t lastDlNow_ = 0;
    bool idleAbort_ = false;
    std::int64_t bodyBytes_ = 0;  // received so far, streamed pieces included
    bool tooLarge_ = false;
    std::optional<Failure> failure_;  // outcome once Finished; nullopt = completed
};

// ---- The client --------------------------------------------------------------------------------

struct HttpClient::Impl final : runtime::LoopSource {
    explicit Impl(runtime::EventLoop& l) : loop(l) {
        // On the loop's first turn, not while the app is still being built: the loader's lock would
        // make that building wait. The first request, a few turns later, finds it loaded.
        loop.defer([] { curl::preload(); });
        loop.addSource(this);
    }
    // The library and the multi handle, made by the first request; false when libcurl cannot be
    // opened (curl::loadError() says why).
    bool ensureCurl() {
        if (multi) return true;
        if (!(curl = curl::api())) return false;
        multi = curl->multi_init();
        if (!multi) return false;
        // curl names the sockets it waits on and when it wants to be called: the loop waits on
        // exactly those, so an answer wakes it as it comes.
        curl->multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Impl::onSocket);
        curl->multi_setopt(multi, CURLMOPT_SOCKETDATA, static_cast<void*>(this));
        curl->multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &Impl::onTimer);
        curl->multi_setopt(multi, CURLMOPT_TIMERDATA, static_cast<void*>(this));
        return true;
    }
    ~Impl() override {
        loop.removeSource(this);
        // Callbacks often own the holder of their handle; dropping them may free any request, so
        // every request lets go of the client before the first callback is dropped.
        std::vector<std::pair<Callbacks, DataCallback>> dropped;
        for (auto* r : std::exchange(requests, {})) dropped.push_back(r->detachFromClient());
        dropped.clear();
        if (multi) curl->multi_cleanup(multi);
    }

    void prepare(std::vector<pollfd>& fds, int& timeoutMs) override;
    void dispatch(std::span<const pollfd> fds) override;
    bool wantsTurn() const override { return wakeUp || (timerDueMs >= 0 && timerDueMs <= steadyMs()); }
    bool awaitsAnswer() const override {
        const auto now = steadyMs();
        return std::any_of(requests.begin(), requests.end(), [&](const RequestImpl* r) { return r->awaitsFirstByte(now); });
    }

    static int onSocket(CURL*, curl_socket_t fd, int what, void* self, void*);
    static int onTimer(CURLM*, long timeoutMs, void* self);
    void collectFinished();
    void deliverTransfers(std::span<const pollfd> fds);

    void attach(RequestImpl* r) { requests.push_back(r); }
    void detach(RequestImpl* r) { std::erase(requests, r); }
    void wake() { wakeUp = true; }

    runtime::EventLoop& loop;
    const curl::Api* curl = nullptr;  // set with multi
    CURLM* multi = nullptr;
    std::string userAgent = "vindel-http/1";
    // The authorities that vouch for https peers: the system's store unless SSL_CERT_FILE names a
    // PEM file (a school with its own authority, or a test's).
    std::string caFile = [] {
        const char* file = std::getenv("SSL_CERT_FILE");
        return std::string(file ? file : "");
    }();
    std::vector<RequestImpl*> requests;  // every live request of this client
    std::vector<pollfd> sockets;         // what curl waits on
    std::int64_t timerDueMs = -1;        // when curl wants to be called, on steadyMs() (-1: never)
    int running = 0;                     // transfers inside curl
    bool wakeUp = false;                 // a report is waiting: do not sleep
};

int HttpClient::Impl::onSocket(CURL*, curl_socket_t fd, int what, void* self, void*) {
    auto* impl = static_cast<Impl*>(self);
    auto it = std::find_if(impl->sockets.begin(), impl->sockets.end(), [&](const pollfd& p) { return p.fd == fd; });
    if (what == CURL_POLL_REMOVE) {
        if (it != impl->sockets.end()) impl->sockets.erase(it);
        return 0;
    }
    short events = 0;
    if (what & CURL_POLL_IN) events |= POLLIN;
    if (what & CURL_POLL_OUT) events |= POLLOUT;
    if (it == impl->sockets.end()) impl->sockets.push_back(pollfd{fd, events, 0});
    else it->events = events;
    return 0;
}

int HttpClient::Impl::onTimer(CURLM*, long timeoutMs, void* self) {
    auto* impl = static_cast<Impl*>(self);
    impl->timerDueMs = timeoutMs < 0 ? -1 : steadyMs() + timeoutMs;
    return 0;
}

void HttpClient::Impl::prepare(std::vector<pollfd>& fds, int& timeoutMs) {
    for (const auto& p : sockets) fds.push_back(pollfd{p.fd, p.events, 0});
    if (wantsTurn()) {
        timeoutMs = 0;
        return;
    }
    std::int64_t wait = timerDueMs < 0 ? -1 : std::max<std::int64_t>(0, timerDueMs - steadyMs());
    auto now = loop.nowMs();
    for (auto* r : requests) {
        auto idle = r->checkIdle(now);
        if (idle >= 0) wait = wait < 0 ? idle : std::min(wait, idle);
    }
    timeoutMs = static_cast<int>(std::min<std::int64_t>(wait, 60'000));
}

void HttpClient::Impl::collectFinished() {
    int left = 0;
    while (CURLMsg* msg = curl->multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* owner = nullptr;
        curl->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
        if (owner) static_cast<RequestImpl*>(owner)->finish(msg->data.result);
    }
}

void HttpClient::Impl::dispatch(std::span<const pollfd> fds) {
    wakeUp = false;
    if (multi) deliverTransfers(fds);
    // Report outside curl's own calls: a callback may drop, cancel or resend any request.
    std::vector<std::weak_ptr<HttpRequest>> pending;
    for (auto* r : requests)
        if (r->hasPendingReport()) pending.push_back(r->weak_from_this());
    for (auto& weak : pending)
        if (auto locked = weak.lock()) static_cast<RequestImpl*>(locked.get())->deliver(loop);
}

void HttpClient::Impl::deliverTransfers(std::span<const pollfd> fds) {
    for (const auto& p : fds) {
        if (p.revents == 0) continue;
        int mask = 0;
        if (p.revents & (POLLIN | POLLHUP)) mask |= CURL_CSELECT_IN;
        if (p.revents & POLLOUT) mask |= CURL_CSELECT_OUT;
        if (p.revents & (POLLERR | POLLNVAL)) mask |= CURL_CSELECT_ERR;
        curl->multi_socket_action(multi, p.fd, mask, &running);
    }
    if (timerDueMs >= 0 && timerDueMs <= steadyMs()) {
        timerDueMs = -1;  // curl sets the next one from inside the call
        curl->multi_socket_action(multi, CURL_SOCKET_TIMEOUT, 0, &running);
    }
    collectFinished();
    if (!requests.empty()) {
        auto now = loop.nowMs();
        for (auto* r : requests) r->checkIdle(now);
    }
}

// ---- RequestImpl -------------------------------------------------------------------------------

RequestImpl::~RequestImpl() {
    releaseTransfer();
    if (client_) client_->detach(this);
}

std::pair<Callbacks, HttpClient::DataCallback> RequestImpl::detachFromClient() {
    releaseTransfer();
    phase_ = Phase::Done;
    client_ = nullptr;
    return {std::exchange(callbacks_, {}), std::exchange(onData_, {})};
}

void RequestImpl::releaseTransfer() {
    if (easy_) {
        if (client_) client_->curl->multi_remove_handle(client_->multi, easy_);
        curlApi_->easy_cleanup(easy_);
        easy_ = nullptr;
    }
    if (headerList_) {
        curlApi_->slist_free_all(headerList_);
        headerList_ = nullptr;
    }
}

void RequestImpl::cancel() {
    releaseTransfer();
    ++generation_;
    phase_ = Phase::Idle;
    statusReady_ = statusReported_ = false;
}

void RequestImpl::resend(const std::string& url) {
    assert(phase_ != Phase::Running || statusReported_);  // resend only after the status or the end
    request_.url = url;
    start();
}

void RequestImpl::start() {
    releaseTransfer();
    ++generation_;
    status_ = 0;
    responseHeaders_.clear();
    statusReady_ = statusReported_ = false;
    body_.clear();
    lastDlNow_ = 0;
    idleAbort_ = false;
    bodyBytes_ = 0;
    tooLarge_ = false;
    failure_.reset();
    errorBuffer_[0] = '\0';
    if (!client_) {
        phase_ = Phase::Done;
        return;
    }
    lastByteMs_ = client_->loop.nowMs();
    startedSteadyMs_ = steadyMs();
    receivedAny_ = false;
    phase_ = Phase::Running;
    if (!setUp()) {
        releaseTransfer();
        phase_ = Phase::Finished;
        if (!failure_) failure_ = failureFromCurl(CURLE_FAILED_INIT, "cannot start the transfer");
    }
    client_->wake();
}

bool RequestImpl::setUp() {
    if (!client_->ensureCurl()) {
        failure_ = Failure{FailureKind::Generic, kGenericErrorNumber, curl::loadError()};
        return false;
    }
    curlApi_ = client_->curl;
    easy_ = curlApi_->easy_init();
    if (!easy_) return false;
    // The library's own names for the bound calls: curl's header checks each option's type on them.
    const auto curl_easy_setopt = curlApi_->easy_setopt;
    const auto curl_slist_append = curlApi_->slist_append;
    auto fail = [&](CURLcode code) {
        failure_ = failureFromCurl(code, request_.url);
        return false;
    };
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, static_cast<void*>(this));
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    if (auto rc = curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https"); rc != CURLE_OK) return fail(rc);
    if (auto rc = curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str()); rc != CURLE_OK) return fail(rc);
    // Never without verification: a peer that cannot show who it is gets nothing of ours.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!client_->caFile.empty())
        if (auto rc = curl_easy_setopt(easy_, CURLOPT_CAINFO, client_->caFile.c_str()); rc != CURLE_OK) return fail(rc);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &RequestImpl::onHeaderData);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, static_cast<void*>(this));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &RequestImpl::onBodyData);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, static_cast<void*>(this));
    if (request_.idleTimeoutMs > 0) {
        curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &RequestImpl::onProgress);
        curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, static_cast<void*>(this));
        curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    }

    // Headers in the caller's order; curl's own defaults only where the caller gave none.
    for (const auto& h : request_.headers) {
        // "Name;" is how curl sends a header with an empty value.
        auto line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    if (!hasHeader(request_.headers, "Content-Type")) {
        if (!request_.contentType.empty())
            headerList_ = curl_slist_append(headerList_, ("Content-Type: " + request_.contentType).c_str());
        else if (request_.body)
            headerList_ = curl_slist_append(headerList_, "Content-Type:");  // no form type by default
    }
    if (!hasHeader(request_.headers, "User-Agent"))
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, client_->userAgent.c_str());
    if (headerList_) curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);

    const auto& method = request_.method;
    if (method == "HEAD") {
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    } else if (method == "POST" || request_.body) {
        const std::string& body = request_.body ? *request_.body : std::string();
        static const char kEmpty[] = "";
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body ? request_.body->data() : kEmpty);
        if (method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else if (method == "GET") {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    if (auto rc = curlApi_->multi_add_handle(client_->multi, easy_); rc != CURLM_OK) {
        failure_ = Failure{FailureKind::Generic, kGenericErrorNumber, curlApi_->multi_strerror(rc)};
        return false;
    }
    return true;
}

size_t RequestImpl::onHeaderData(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<RequestImpl*>(self);
    r->markReceived();
    if (!r->headerLine(std::string_view(data, size * count))) return 0;  // ends the transfer
    return size * count;
}

bool RequestImpl::headerLine(std::string_view raw) {
    if (statusReady_) return true;  // trailers, or a second block we do not report
    auto line = trim(raw);
    if (line.starts_with("HTTP/")) {
        auto space = line.find(' ');
        status_ = space == std::string_view::npos ? 0 : std::atoi(std::string(line.substr(space + 1)).c_str());
        responseHeaders_.clear();
        return true;
    }
    if (line.empty()) {
        // End of a header block; an interim 1xx answer is followed by the real one.
        if (status_ < 200) return true;
        // An announced length above the limit is refused before a byte of the body is read.
        if (auto length = findHeader(responseHeaders_, "Content-Length"); length && request_.maxBodyBytes > 0) {
            char* end = nullptr;
            const long long announced = std::strtoll(length->c_str(), &end, 10);
            if (end != length->c_str() && announced > request_.maxBodyBytes) {
                tooLarge_ = true;
                return false;
            }
        }
        statusReady_ = true;
        return true;
    }
    if (status_ < 200) return true;
    if ((raw.front() == ' ' || raw.front() == '\t') && !responseHeaders_.empty()) {
        responseHeaders_.back().value += " ";  // folded continuation line
        responseHeaders_.back().value += line;
        return true;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return true;
    responseHeaders_.push_back(Header{std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1)))});
    return true;
}

bool RequestImpl::admits(std::size_t moreBytes) {
    bodyBytes_ += static_cast<std::int64_t>(moreBytes);
    if (request_.maxBodyBytes <= 0 || bodyBytes_ <= request_.maxBodyBytes) return true;
    tooLarge_ = true;
    return false;
}

size_t RequestImpl::onBodyData(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<RequestImpl*>(self);
    r->markReceived();
    if (!r->admits(size * count)) return 0;  // ends the transfer with CURLE_WRITE_ERROR
    r->body_.append(data, size * count);
    return size * count;
}

int RequestImpl::onProgress(void* self, curl_off_t, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto* r = static_cast<RequestImpl*>(self);
    if (dlNow != r->lastDlNow_) {
        r->lastDlNow_ = dlNow;
        r->markReceived();
    }
    if (r->client_ && r->idleExpired(r->client_->loop.nowMs())) {
        r->idleAbort_ = true;
        return 1;  // ends the transfer with CURLE_ABORTED_BY_CALLBACK
    }
    return 0;
}

void RequestImpl::markReceived() {
    receivedAny_ = true;
    if (client_) lastByteMs_ = client_->loop.nowMs();
}

std::int64_t RequestImpl::checkIdle(std::int64_t nowMs) {
    if (phase_ != Phase::Running || request_.idleTimeoutMs <= 0) return -1;
    if (!idleExpired(nowMs)) return lastByteMs_ + request_.idleTimeoutMs - nowMs;
    idleAbort_ = true;
    finish(CURLE_ABORTED_BY_CALLBACK);
    return 0;
}

void RequestImpl::finish(CURLcode code) {
    if (phase_ != Phase::Running) return;
    releaseTransfer();
    phase_ = Phase::Finished;
    if (tooLarge_) {
        statusReady_ = statusReported_;  // a refused answer's status is not reported late
        failure_ = tooLargeFailure(request_.maxBodyBytes);
    } else if (idleAbort_) {
        failure_ = idleTimeoutFailure(request_.idleTimeoutMs);
    } else if (code != CURLE_OK) {
        failure_ = failureFromCurl(code, errorBuffer_);
    }
    if (client_) client_->wake();
}

void RequestImpl::deliver(runtime::EventLoop& loop) {
    auto generation = generation_;
    if (statusReady_ && !statusReported_) {
        statusReported_ = true;
        if (auto fn = callbacks_.onStatus) {
            loop.atBoundary([&] { fn(status_, responseHeaders_); });
            if (generation != generation_) return;  // resent or cancelled from the handler
        }
    }
    if (statusReported_ && onData_ && !body_.empty()) {
        auto piece = std::exchange(body_, {});
        auto fn = onData_;
        loop.atBoundary([&] { fn(piece); });
        if (generation != generation_) return;
    }
    if (phase_ != Phase::Finished) return;
    phase_ = Phase::Done;
    if (failure_) {
        auto failure = std::move(*failure_);
        failure_.reset();
        if (auto fn = callbacks_.onFailure) loop.atBoundary([&] { fn(failure); });
    } else {
        auto body = std::move(body_);
        body_.clear();
        if (auto fn = callbacks_.onComplete) loop.atBoundary([&] { fn(body); });
    }
}

// ---- HttpClient --------------------------------------------------------------------------------

HttpClient::HttpClient(runtime::EventLoop& loop) : impl_(std::make_unique<Impl>(loop)) {}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpRequest> HttpClient::send(Request request, Callbacks callbacks) {
    return send(std::move(request), std::move(callbacks), {});
}

std::shared_ptr<HttpRequest> HttpClient::send(Request request, Callbacks callbacks, DataCallback onData) {
    auto r = std::make_shared<RequestImpl>(impl_.get(), std::move(request), std::move(callbacks), std::move(onData));
    impl_->attach(r.get());
    r->start();
    return r;
}

std::size_t HttpClient::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(impl_->requests.begin(), impl_->requests.end(), [](auto* r) { return r->isActive(); }));
}

void HttpClient::setUserAgent(std::string agent) { impl_->userAgent = std::move(agent); }

}  // namespace vindel::platform::http
