#pragma once
// HTTP client driven by the event loop (libcurl multi underneath).
//
// Guarantees:
//  - send() never calls back inside itself; every callback runs from a later loop turn;
//  - per request: onStatus once with the first response status and its headers, then exactly one
//    of onComplete (body as text) or onFailure;
//  - redirects are never followed: a 301 is reported as a 301 (the caller may resend());
//  - the idle time-out counts from the last byte received (or from the start while nothing came);
//    it fails as an I/O failure with number 2032;
//  - any number of requests may overlap; a request handle may be dropped at any time (its
//    callbacks then never run);
//  - an interim 1xx answer (100 Continue) is not reported; trailers are not reported;
//  - https peers are always verified (certificate chain and host name); a peer whose certificate
//    cannot be verified ends as a Security failure with `certificate` set. The trusted authorities
//    are the system's, or the PEM file named by SSL_CERT_FILE when that is set (read at construction);
//  - a request with maxBodyBytes ends as a TooLarge failure as soon as its answer announces
//    (Content-Length: then before its status is reported) or delivers more body than that; the
//    rest of the answer is never read.
// Destroying the client silences every request it made; do not destroy it from one of its callbacks.
// A callback that throws is caught at the loop's dispatch boundary; the other reports still run.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::platform::http {

struct Header {
    std::string name;
    std::string value;
};
using Headers = std::vector<Header>;

// Last header of that name (case-insensitive), or nullopt.
std::optional<std::string> findHeader(const Headers& headers, std::string_view name);

enum class FailureKind {
    Generic,   // malformed URL, unsupported scheme: the request could not be made (2000)
    IO,        // connection refused, reset, DNS, idle time-out, broken answer (2032)
    Async,     // another failure after the transfer started (2001)
    Security,  // TLS/certificate failures (2048)
    TooLarge,  // the answer's body passed the request's maxBodyBytes (2049)
};

struct Failure {
    FailureKind kind = FailureKind::Generic;
    int number = 0;       // 2032 for I/O; otherwise the kind's own number
    std::string text;     // human-readable detail
    // Security only: the peer's identity could not be checked (an issuer nobody trusts, a name that
    // is not the host's, an expired or revoked certificate, or trusted authorities that cannot be
    // read), as against a handshake that broke down.
    bool certificate = false;
};

constexpr int kIOErrorNumber = 2032;        // refused, reset, DNS, connect or idle time-out, broken answer
constexpr int kGenericErrorNumber = 2000;   // the request could not be made: bad URL, unsupported scheme
constexpr int kAsyncErrorNumber = 2001;     // the transfer failed for another reason after it started
constexpr int kSecurityErrorNumber = 2048;  // TLS handshake or certificate
constexpr int kTooLargeErrorNumber = 2049;  // the answer is bigger than the request allows

struct Request {
    std::string url;
    std::string method = "GET";                  // "GET" or "POST" (others are passed through)
    Headers headers;                              // sent in this order
    std::string contentType;                      // empty: no Content-Type header
    std::optional<std::string> body;              // UTF-8; nullopt: no body
    std::int64_t idleTimeoutMs = 0;               // 0: none
    std::int64_t maxBodyBytes = 0;                // 0: any size
};

struct Callbacks {
    std::function<void(int status, const Headers& headers)> onStatus;
    std::function<void(const std::string& body)> onComplete;
    std::function<void(const Failure& failure)> onFailure;
};

class HttpClient;

// The handle of one request. Destroying the last handle cancels the transfer.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    virtual ~HttpRequest() = default;
    virtual const Request& request() const = 0;
    // Sends the same request (method, headers, body, time-out) to another URL, with the same
    // callbacks. Allowed once the previous transfer reported its status or ended.
    virtual void resend(const std::string& url) = 0;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
};

class HttpClient {
public:
    explicit HttpClient(runtime::EventLoop& loop);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpRequest> send(Request request, Callbacks callbacks);
    // Streams the body: onData gets its pieces in order as they arrive, after onStatus and before
    // the end; onComplete then receives an empty body.
    using DataCallback = std::function<void(std::string_view piece)>;
    std::shared_ptr<HttpRequest> send(Request request, Callbacks callbacks, DataCallback onData);

    std::size_t activeCount() const;
    void setUserAgent(std::string agent);  // default when a request carries no "User-Agent" header

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace vindel::platform::http
