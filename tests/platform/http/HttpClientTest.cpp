/*
 * Drives HttpClient over real loopback sockets, with the event loop turned by the test itself. A
 * request's callbacks write into an Outcome, the loop runs until that Outcome has ended, and the
 * recorded call order is then compared. Ordinary requests go to a scripted HTTP server, while the
 * certificate cases use a TLS server and an authority made for the test. Nothing is reported until
 * the loop turns, so a test can send first and store the handle before any callback needs it.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/http/CurlFailure.h"
#include "platform/runtime/EventLoop.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TlsLoopbackServer.h"

namespace vindel::platform::http {
namespace {

using testsupport::LoopbackHttpServer;
using testsupport::ScriptedAnswer;

// What one request reported, in order.
struct Outcome {
    std::vector<std::string> calls;  // "status", "complete", "failure"
    int status = 0;
    Headers headers;
    std::string body;
    Failure failure;

    // Looks at the last call only, so a request that wrongly ended twice still counts as ended.
    // Tests therefore compare the whole list of calls as well.
    bool ended() const {
        return !calls.empty() && (calls.back() == "complete" || calls.back() == "failure");
    }
    int count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
};

// The callbacks hold a reference to the Outcome, which must stay at its address until the request
// has ended or has been silenced.
Callbacks record(Outcome& out) {
    return Callbacks{
        [&out](int status, const Headers& headers) {
            out.calls.push_back("status");
            out.status = status;
            out.headers = headers;
        },
        [&out](const std::string& body) {
            out.calls.push_back("complete");
            out.body = body;
        },
        [&out](const Failure& failure) {
            out.calls.push_back("failure");
            out.failure = failure;
        },
    };
}

// A loopback port that nothing listens on.
int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // The port is left at zero, so bind() lets the kernel choose a free one and getsockname()
    // reads it back. The socket never listens and is closed before the number is returned.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Members are destroyed in reverse order of declaration: the client goes before the loop it runs
// on, and the loop before its clock. Keep that order when adding members.
class HttpClientTest : public ::testing::Test {
protected:
    Request get(const std::string& path) {
        Request r;
        r.url = server.url(path);
        return r;
    }
    bool runUntilEnded(const Outcome& out, int timeoutMs = 5000) {
        return loop.runUntil([&] { return out.ended(); }, timeoutMs);
    }

    LoopbackHttpServer server;  // outlives the client and its connections
    runtime::SystemClock clock;
    runtime::EventLoop loop{clock};
    HttpClient client{loop};
};

// The name serves twice: as the suffix of the test's name, so it may hold only letters, digits and
// underscores, and as the X-Kind header that must come back.
struct StatusCase {
    const char* name;
    int status;
    const char* body;
};
class HttpStatuses : public HttpClientTest, public ::testing::WithParamInterface<StatusCase> {};

// An HTTP error status is still an answer: 404 and 500 end in "complete" with their body, and
// "failure" is left for requests that got no usable answer.
TEST_P(HttpStatuses, ReportStatusThenTheBody) {
    const auto& c = GetParam();
    server.answer("GET", "/s", ScriptedAnswer{.status = c.status, .headers = {{"X-Kind", c.name}}, .body = c.body});
    Outcome out;
    auto req = client.send(get("/s"), record(out));
    ASSERT_TRUE(runUntilEnded(out));
    EXPECT_EQ(out.calls, (std::vector<std::string>{"status", "complete"}));
    EXPECT_EQ(out.status, c.status);
    // Sent as X-Kind and looked up in lower case, so this also covers the case-insensitive lookup
    // on a received header.
    EXPECT_EQ(findHeader(out.headers, "x-kind"), c.name);
    EXPECT_EQ(out.body, c.body);
    EXPECT_FALSE(req->isActive());
}

// An empty body must still produce a completion, and a 302 is handed over like any other status.
INSTANTIATE_TEST_SUITE_P(Http, HttpStatuses,
                         ::testing::Values(StatusCase{"ok", 200, "{\"a\":1}"}, StatusCase{"empty", 200, ""},
                                           StatusCase{"notFound", 404, "<html><body class=\"x\"></body></html>"},
                                           StatusCase{"serverError", 500, "004.1#Falha"},
                                           StatusCase{"found", 302, "moved"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, NothingIsReportedInsideSend) {
    server.answer("GET", "/a", ScriptedAnswer{.body = "a"});
    Outcome ok, refused, badScheme;
    auto r1 = client.send(get("/a"), record(ok));
    auto r2 = client.send(Request{.url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/"}, record(refused));
    // The scheme can be rejected without any network traffic, which makes this the case most
    // likely to fail inside send(). Its failure must still wait for a turn of the loop.
    auto r3 = client.send(Request{.url = "gopher://127.0.0.1/"}, record(badScheme));
    EXPECT_TRUE(ok.calls.empty());
    EXPECT_TRUE(refused.calls.empty());
    EXPECT_TRUE(badScheme.calls.empty());
    ASSERT_TRUE(loop.runUntil([&] { return ok.ended() && refused.ended() && badScheme.ended(); }, 5000));
    EXPECT_EQ(ok.body, "a");
}

struct FailureCase {
    const char* name;
    std::string url;
    FailureKind kind;
    int number;
};
class TransportFailures : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

// No status may come before the failure, since no answer was received. The text must be filled in,
// but its wording is left open.
TEST_P(TransportFailures, EndAsOneFailureWithoutStatus) {
    const auto& c = GetParam();
    Outcome out;
    auto req = client.send(Request{.url = c.url}, record(out));
    ASSERT_TRUE(runUntilEnded(out));
    EXPECT_EQ(out.calls, std::vector<std::string>{"failure"});
    EXPECT_EQ(out.failure.kind, c.kind);
    EXPECT_EQ(out.failure.number, c.number);
    EXPECT_FALSE(out.failure.text.empty());
}

// The refused port is an IO failure, while a URL that cannot be used at all, by scheme or by its
// unclosed IPv6 bracket, is Generic. Only the IO number is a literal; the other rows follow their
// constant.
INSTANTIATE_TEST_SUITE_P(
    Http, TransportFailures,
    ::testing::Values(
        FailureCase{"refused", "http://127.0.0.1:" + std::to_string(closedPort()) + "/x", FailureKind::IO, 2032},
        FailureCase{"unsupportedScheme", "ftp://127.0.0.1/", FailureKind::Generic, kGenericErrorNumber},
        FailureCase{"malformed", "http://[::1/", FailureKind::Generic, kGenericErrorNumber}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurlFailureMapping, SortsCodesIntoTheFourKinds) {
    struct Row {
        CURLcode code;
        FailureKind kind;
        int number;
        bool certificate = false;  // the peer's identity, not the handshake or our own certificate
    };
    // Rows that leave out the last value expect certificate to be false. A CA file that cannot be
    // read counts as a certificate failure because the peer cannot be verified without it, whereas
    // CERTPROBLEM concerns the client's own certificate.
    for (auto row : {Row{CURLE_COULDNT_CONNECT, FailureKind::IO, 2032}, Row{CURLE_RECV_ERROR, FailureKind::IO, 2032},
                     Row{CURLE_COULDNT_RESOLVE_HOST, FailureKind::IO, 2032},
                     Row{CURLE_OPERATION_TIMEDOUT, FailureKind::IO, 2032},
                     Row{CURLE_PEER_FAILED_VERIFICATION, FailureKind::Security, kSecurityErrorNumber, true},
                     Row{CURLE_SSL_CACERT_BADFILE, FailureKind::Security, kSecurityErrorNumber, true},
                     Row{CURLE_SSL_CONNECT_ERROR, FailureKind::Security, kSecurityErrorNumber},
                     Row{CURLE_SSL_CERTPROBLEM, FailureKind::Security, kSecurityErrorNumber},
                     Row{CURLE_URL_MALFORMAT, FailureKind::Generic, kGenericErrorNumber},
                     Row{CURLE_WRITE_ERROR, FailureKind::Async, kAsyncErrorNumber},
                     Row{CURLE_OUT_OF_MEMORY, FailureKind::Async, kAsyncErrorNumber}}) {
        auto f = failureFromCurl(row.code, "detail");
        EXPECT_EQ(f.kind, row.kind) << curl_easy_strerror(row.code);
        EXPECT_EQ(f.number, row.number) << curl_easy_strerror(row.code);
        EXPECT_EQ(f.certificate, row.certificate) << curl_easy_strerror(row.code);
        // The caller's detail must survive in the text, whichever kind the code is sorted into.
        EXPECT_NE(f.text.find("detail"), std::string::npos);
    }
}

// https peers on loopback with an authority made for the test: verification is on, so only a
// certificate of a trusted issuer for the host asked for gets an answer.
struct PeerCase {
    const char* name;
    bool trustAuthority;             // SSL_CERT_FILE names the test's authority
    std::vector<std::string> names;  // in the server's certificate
    const char* failureText;         // "" when the answer must arrive
};
// Does not build on HttpClientTest, because each case needs its trust setting in place before its
// client is constructed.
class HttpsPeers : public ::testing::TestWithParam<PeerCase> {};

TEST_P(HttpsPeers, AreAnsweredOnlyWhenTheirCertificateIsVerified) {
    const auto& c = GetParam();
    testsupport::TempDir dir;
    testsupport::TestAuthority authority(dir.path());
    testsupport::TlsLoopbackServer server(authority.issue("server", c.names), "{\"ok\":true}");
    // Set before the client exists and kept until the test ends, so it is in force whenever the
    // TLS setup reads it.
    ScopedEnv trust("SSL_CERT_FILE", c.trustAuthority ? authority.caFile().c_str() : nullptr);
    runtime::SystemClock clock;
    runtime::EventLoop loop{clock};
    HttpClient client{loop};
    Outcome out;
    auto req = client.send(Request{.url = "https://127.0.0.1:" + std::to_string(server.port()) + "/online"}, record(out));
    ASSERT_TRUE(loop.runUntil([&] { return out.ended(); }, 10000));
    // Expected in the failing cases too: it shows that the client reached the TLS exchange, so the
    // failure does not come from a connection that was never made.
    EXPECT_EQ(server.handshakes(), 1);
    if (std::string(c.failureText).empty()) {
        EXPECT_EQ(out.calls, (std::vector<std::string>{"status", "complete"}));
        EXPECT_EQ(out.body, "{\"ok\":true}");
        return;
    }
    EXPECT_EQ(out.calls, std::vector<std::string>{"failure"});
    EXPECT_EQ(out.failure.kind, FailureKind::Security);
    EXPECT_EQ(out.failure.number, kSecurityErrorNumber);
    EXPECT_TRUE(out.failure.certificate);
    // The expected fragments are the libraries' own wording, from OpenSSL for the unknown issuer
    // and from libcurl for the wrong name. Another TLS backend or a reworded message would need
    // new texts here.
    EXPECT_NE(out.failure.text.find(c.failureText), std::string::npos) << out.failure.text;
    EXPECT_EQ(server.requests(), 0) << "nothing of the request reached an unverified peer";
}

// The last case trusts the issuer but the certificate names another host, so a valid chain alone
// is not enough to get an answer.
INSTANTIATE_TEST_SUITE_P(
    Tls, HttpsPeers,
    ::testing::Values(PeerCase{"TrustedIssuerAndItsOwnName", true, {"127.0.0.1"}, ""},
                      PeerCase{"IssuerNobodyTrusts", false, {"127.0.0.1"}, "unable to get local issuer certificate"},
                      PeerCase{"AnotherHostsName", true, {"outro.vindel.example"},
                               "no alternative certificate subject name matches"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, AHandshakeThatBreaksDownIsNotACertificateFailure) {
    Outcome out;  // https to a plain HTTP server: the handshake fails before any certificate
    auto req = client.send(Request{.url = "https://127.0.0.1:" + std::to_string(server.port()) + "/"}, record(out));
    ASSERT_TRUE(runUntilEnded(out));
    // The kind is Security here as well, so it cannot tell this from a rejected certificate; only
    // the certificate flag separates the two.
    EXPECT_EQ(out.failure.kind, FailureKind::Security);
    EXPECT_FALSE(out.failure.certificate) << out.failure.text;
}

TEST_F(HttpClientTest, IdleTimeOutWhenTheServerStallsMidBody) {
    // Ten of the 1000 bytes are sent and then nothing more. The status gets through, so the
    // timeout has to end a request that is already partly answered.
    server.answer("GET", "/stall", ScriptedAnswer{.body = std::string(1000, 'x'), .stallAfterBytes = 10});
    Outcome out;
    auto r = get("/stall");
    r.idleTimeoutMs = 300;
    auto start = clock.nowMs();
    auto req = client.send(r, record(out));
    ASSERT_TRUE(runUntilEnded(out, 5000));
    auto elapsed = clock.nowMs() - start;
    EXPECT_EQ(out.calls, (std::vector<std::string>{"status", "failure"}));
    EXPECT_EQ(out.failure.kind, FailureKind::IO);
    EXPECT_EQ(out.failure.number, kIOErrorNumber);
    // The start was read before send(), so a correct idle limit cannot show less than 300 ms here.
    EXPECT_GE(elapsed, 300);
    server.releaseStalls();
}

TEST_F(HttpClientTest, AnAnswerAboveItsLimitIsRefusedWhileItIsRead) {
    // Exactly at the limit of 1000 and accepted; the next answer, at 1001, is one byte over and
    // refused.
    server.answer("GET", "/fits", ScriptedAnswer{.body = std::string(1000, 'a')});
    server.answer("GET", "/announced", ScriptedAnswer{.body = std::string(1001, 'b')});
    // Streamed without a length, then held open: only a refusal while reading can end it.
    server.answer("GET", "/endless", ScriptedAnswer{.body = std::string(1 << 20, 'c'), .stallAfterBytes = 4000});
    struct Row {
        const char* path;
        bool refused;
        int statusReports;  // -1: either (the status may arrive in the same read as the first bytes)
    };
    // The stated length of /announced already exceeds the limit, so it is refused before its
    // status is reported. For /endless, the refusal has to come within the 4000 bytes sent before
    // the stall.
    for (const auto& row : {Row{"/fits", false, 1}, Row{"/announced", true, 0}, Row{"/endless", true, -1}}) {
        SCOPED_TRACE(row.path);
        Outcome out;
        auto r = get(row.path);
        r.maxBodyBytes = 1000;
        auto req = client.send(r, record(out));
        ASSERT_TRUE(runUntilEnded(out));
        EXPECT_EQ(out.calls.back(), row.refused ? "failure" : "complete");
        if (row.statusReports >= 0) {
            EXPECT_EQ(out.count("status"), row.statusReports);
        }
        if (row.refused) {
            EXPECT_EQ(out.failure.kind, FailureKind::TooLarge);
            EXPECT_EQ(out.failure.number, kTooLargeErrorNumber);
        } else {
            EXPECT_EQ(out.body.size(), 1000u);
        }
    }
    server.releaseStalls();
}

TEST_F(HttpClientTest, IdleTimeOutCountsFromTheLastByteNotFromTheStart) {
    // 8 pieces 100 ms apart: 800 ms in all, never 300 ms without data.
    server.answer("GET", "/drip", ScriptedAnswer{.body = "abcdefgh", .dripBytes = 1, .dripIntervalMs = 100});
    Outcome out;
    auto r = get("/drip");
    // A limit on the whole transfer would cut this off after about three of the eight pieces.
    r.idleTimeoutMs = 300;
    auto req = client.send(r, record(out));
    ASSERT_TRUE(runUntilEnded(out, 5000));
    EXPECT_EQ(out.calls, (std::vector<std::string>{"status", "complete"}));
    EXPECT_EQ(out.body, "abcdefgh");
}

TEST_F(HttpClientTest, IdleTimeOutAlsoCoversAServerThatNeverAnswers) {
    server.answer("GET", "/late", ScriptedAnswer{.body = "late", .delayMs = 3000});
    Outcome out;
    auto r = get("/late");
    r.idleTimeoutMs = 200;
    auto req = client.send(r, record(out));
    // The wait of 2000 ms is shorter than the server's delay of 3000 ms, so only the idle limit of
    // 200 ms can end the request in time.
    ASSERT_TRUE(runUntilEnded(out, 2000));
    EXPECT_EQ(out.calls, std::vector<std::string>{"failure"});
    EXPECT_EQ(out.failure.number, kIOErrorNumber);
}

TEST_F(HttpClientTest, RedirectIsReportedNotFollowedAndResendReachesTheTarget) {
    server.answer("POST", "/old", ScriptedAnswer{.status = 301, .headers = {{"location", server.url("/new")}}, .body = "gone"});
    server.answer("POST", "/new", ScriptedAnswer{.body = "here"});
    Outcome out;
    std::vector<int> statuses;
    // Declared before the callback, which captures it by reference. It is filled when send()
    // returns, and that is early enough because no status arrives inside send().
    std::shared_ptr<HttpRequest> req;
    Callbacks cb = record(out);
    // Replaces the recording status callback, so it must add "status" to the list itself;
    // completion and failure still go through record().
    cb.onStatus = [&](int status, const Headers& headers) {
        statuses.push_back(status);
        out.calls.push_back("status");
        if (status == 301) {
            EXPECT_EQ(server.requestCount(), 1u);  // not followed by the client
            // Resending from inside the status callback drops the rest of the 301 answer: its body
            // "gone" is never completed. The same handle and callbacks then report the second
            // answer.
            req->resend(*findHeader(headers, "Location"));
        }
    };
    Request r{.url = server.url("/old"), .method = "POST", .headers = {{"GUID", "g-1"}}, .contentType = "application/json",
              .body = std::string("{\"k\":1}")};
    req = client.send(r, cb);
    ASSERT_TRUE(runUntilEnded(out));
    EXPECT_EQ(statuses, (std::vector<int>{301, 200}));
    EXPECT_EQ(out.calls, (std::vector<std::string>{"status", "status", "complete"}));
    EXPECT_EQ(out.body, "here");
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].path, "/new");
    // The resend repeats method, headers and body unchanged; a 301 does not turn the POST into a
    // GET.
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].header("GUID"), "g-1");
    EXPECT_EQ(seen[1].body, "{\"k\":1}");
}

TEST_F(HttpClientTest, HundredOverlappingRequestsEachEndExactlyOnce) {
    // Each answer echoes its own target, so a body delivered to the wrong request would be
    // noticed. The delay keeps many requests open at the same time.
    server.answerWith("GET", "/echo", [](const testsupport::RecordedRequest& r) {
        return ScriptedAnswer{.body = r.target, .delayMs = 20};
    });
    // Sized once and not grown afterwards, because the callbacks hold references to its elements
    // and a reallocation would leave them dangling.
    std::vector<Outcome> outs(100);
    std::vector<std::shared_ptr<HttpRequest>> reqs;
    for (int i = 0; i < 100; ++i) reqs.push_back(client.send(get("/echo?n=" + std::to_string(i)), record(outs[i])));
    // All requests count as active as soon as they are sent, before the loop has turned once.
    EXPECT_EQ(client.activeCount(), 100u);
    ASSERT_TRUE(loop.runUntil([&] { return std::all_of(outs.begin(), outs.end(), [](auto& o) { return o.ended(); }); },
                              20000))
        << "ended " << std::count_if(outs.begin(), outs.end(), [](auto& o) { return o.ended(); }) << ", server saw "
        << server.requestCount() << ", active " << client.activeCount();
    loop.advance(50);  // anything late would show now
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(outs[i].calls, (std::vector<std::string>{"status", "complete"})) << i;
        EXPECT_EQ(outs[i].body, "/echo?n=" + std::to_string(i));
    }
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST_F(HttpClientTest, SendsHeadersInOrderWithTheGivenUserAgent) {
    server.answer("GET", "/h", ScriptedAnswer{.body = "ok"});
    Outcome withAgent, withDefault;
    Request r = get("/h");
    // X-Order appears three times, with another header in between, to show that repeated names are
    // neither merged nor reordered.
    r.headers = {{"X-Order", "1"}, {"User-Agent", "Vindel/4.0 (Linux; x)"}, {"X-Order", "2"}, {"X-Order", "3"},
                 {"Accept", "application/json"}};
    client.setUserAgent("Default/1");
    auto a = client.send(r, record(withAgent));
    auto b = client.send(get("/h"), record(withDefault));
    ASSERT_TRUE(loop.runUntil([&] { return withAgent.ended() && withDefault.ended(); }, 5000));
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    // Both requests are open at once and may reach the server in either order, so the one carrying
    // X-Order is picked out by its header instead of its position.
    const auto& first = seen[0].header("X-Order").empty() ? seen[1] : seen[0];
    const auto& second = &first == &seen[0] ? seen[1] : seen[0];
    EXPECT_EQ(first.headerValues("X-Order"), (std::vector<std::string>{"1", "2", "3"}));
    // Comparing the full list shows that the request's own agent replaces the client's default
    // rather than being sent beside it.
    EXPECT_EQ(first.headerValues("User-Agent"), std::vector<std::string>{"Vindel/4.0 (Linux; x)"});
    // Libcurl adds an Accept header of its own unless one is given; a single value here means the
    // given one took its place.
    EXPECT_EQ(first.headerValues("Accept"), std::vector<std::string>{"application/json"});
    EXPECT_EQ(second.header("User-Agent"), "Default/1");
}

TEST_F(HttpClientTest, PostBodyArrivesIntactAndAnInterimContinueIsNotReported) {
    server.answer("POST", "/up", ScriptedAnswer{.status = 201, .body = "stored"});
    std::string body;
    // Lines are numbered so that lost or swapped parts change the content, and they hold two-byte
    // characters. At about two million bytes, the body is large enough for libcurl to ask for a
    // 100 Continue before sending it.
    for (int i = 0; body.size() < 2'000'000; ++i) body += "linha " + std::to_string(i) + " \xC3\xA7\xC3\xA3o\n";
    Outcome out;
    auto req = client.send(Request{.url = server.url("/up"), .method = "POST", .contentType = "application/json",
                                   .body = body, .idleTimeoutMs = 5000},
                           record(out));
    ASSERT_TRUE(runUntilEnded(out, 10000));
    // One status only: an interim 100 must stay hidden, leaving the final 201.
    EXPECT_EQ(out.calls, (std::vector<std::string>{"status", "complete"}));
    EXPECT_EQ(out.status, 201);
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].header("Content-Type"), "application/json");
    EXPECT_EQ(seen[0].body.size(), body.size());
    // Compared as a plain truth value, so a mismatch does not print two bodies of two megabytes.
    EXPECT_TRUE(seen[0].body == body);
}

TEST_F(HttpClientTest, DroppingOrCancellingARequestSilencesIt) {
    server.answer("GET", "/slow", ScriptedAnswer{.body = "late", .delayMs = 150});
    server.answer("GET", "/fast", ScriptedAnswer{.body = "fast"});
    Outcome dropped, cancelledInStatus, bystander;
    // The returned handle is a temporary that dies at the end of this statement, which is what
    // silences the request.
    client.send(get("/slow"), record(dropped));  // handle dropped at once
    std::shared_ptr<HttpRequest> req;
    auto cb = record(cancelledInStatus);
    cb.onStatus = [&](int, const Headers&) {
        cancelledInStatus.calls.push_back("status");
        // Cancels the request from inside its own callback; the completion that would follow must
        // not be reported.
        req->cancel();
    };
    req = client.send(get("/fast"), cb);
    // Asks for the same slow path after the dropped request did. Once this one has ended, the
    // dropped one would have had time to report too.
    auto other = client.send(get("/slow"), record(bystander));
    ASSERT_TRUE(runUntilEnded(bystander));
    loop.advance(100);
    EXPECT_TRUE(dropped.calls.empty());
    EXPECT_EQ(cancelledInStatus.calls, std::vector<std::string>{"status"});
    EXPECT_FALSE(req->isActive());
    EXPECT_EQ(bystander.body, "late");
}

// Holders that keep their handle while the handle's callbacks keep the holder (and here the one
// before it): the client's teardown must end those loops, in whatever order they free each other.
TEST_F(HttpClientTest, DestroyingTheClientFreesRequestsWhoseCallbacksOwnTheirHolders) {
    server.answer("GET", "/slow", ScriptedAnswer{.body = "late", .delayMs = 10000});  // cut short by the server's stop
    struct Holder {
        std::shared_ptr<HttpRequest> handle;
    };
    std::vector<std::weak_ptr<Holder>> watched;
    // A client of its own, since the fixture's client cannot be destroyed in the middle of a test.
    auto own = std::make_unique<HttpClient>(loop);
    std::shared_ptr<Holder> previous;
    for (int i = 0; i < 3; ++i) {
        auto holder = std::make_shared<Holder>();
        // Closes the loop: the holder owns the handle, and the handle's callback owns the holder
        // as well as the previous one. Freeing one request can therefore release another during
        // the same teardown.
        holder->handle = own->send(get("/slow"), Callbacks{.onComplete = [holder, previous](const std::string&) {}});
        watched.push_back(holder);
        previous = holder;
    }
    // Drops the last reference from outside, so from here on only the loops themselves keep the
    // holders alive.
    previous.reset();
    // Waits until all three requests have reached the server, so the client is destroyed with
    // transfers in progress.
    ASSERT_TRUE(loop.runUntil([&] { return server.requestCount() == 3; }, 5000));
    own.reset();
    for (const auto& w : watched) EXPECT_TRUE(w.expired());
}

TEST_F(HttpClientTest, AThrowingCallbackGoesToTheLoopBoundaryAndOthersStillRun) {
    server.answer("GET", "/a", ScriptedAnswer{.body = "a"});
    std::vector<std::string> errors;
    // Receives what escapes from a callback, so the exception neither leaves the loop nor stops
    // the other request.
    loop.setUncaughtErrorHandler([&](const runtime::UncaughtError& e) { errors.push_back(e.message); });
    Outcome out;
    auto throwing = client.send(get("/a"), Callbacks{.onComplete = [](const std::string&) {
                                    throw std::runtime_error("boom");
                                }});
    auto normal = client.send(get("/a"), record(out));
    ASSERT_TRUE(runUntilEnded(out));
    loop.advance(50);
    EXPECT_EQ(errors, std::vector<std::string>{"boom"});
}

// Answers wake the loop themselves: with no frame due for an hour, a chain of requests, each sent
// from the previous one's answer, runs to its end within turns that each wait up to a minute.
TEST_F(HttpClientTest, AChainOfAnswersIsHandledWithoutAFrame) {
    server.answer("GET", "/step", ScriptedAnswer{.body = "ok"});
    int frames = 0;
    loop.setFrameIntervalMs(3'600'000);
    loop.setFrameCallback([&](double) { ++frames; });
    int answered = 0;
    std::shared_ptr<HttpRequest> current;
    std::function<void()> next = [&] {
        // Overwrites the handle of the request whose callback is running, so the client must cope
        // with a request being released during its own completion.
        current = client.send(get("/step"), Callbacks{.onComplete = [&](const std::string&) {
                                                           // Answers one to three each send another request;
                                                           // the fourth ends the chain.
                                                           if (++answered < 4) next();
                                                       }});
    };
    next();
    // Checked between turns only, so a turn that nothing wakes can overrun it by up to a minute.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (answered < 4 && std::chrono::steady_clock::now() < deadline) loop.runOnce(60'000);
    EXPECT_EQ(answered, 4);
    EXPECT_EQ(frames, 0);
}

// A request made in an answer's handler is on the wire before the frame that follows: the frame
// may take longer than the answer does.
TEST_F(HttpClientTest, ARequestMadeInAHandlerGoesOutBeforeTheNextFrame) {
    server.answer("GET", "/first", ScriptedAnswer{.body = "1"});
    server.answer("GET", "/second", ScriptedAnswer{.body = "2"});
    loop.setFrameIntervalMs(0);  // a frame is due every turn
    std::shared_ptr<HttpRequest> first, second;
    bool secondSent = false, checked = false, reachedServer = false;
    // Blocks the loop's own thread while it waits, so the client cannot write anything during the
    // wait.
    loop.setFrameCallback([&](double) {
        if (!secondSent || checked) return;
        checked = true;
        // Waits for the server to see it: it can only if the client wrote it before this frame.
        reachedServer = server.waitForRequests(2, 3000);
    });
    Outcome out;
    first = client.send(get("/first"), Callbacks{.onComplete = [&](const std::string&) {
                                           second = client.send(get("/second"), record(out));
                                           secondSent = true;
                                       }});
    ASSERT_TRUE(runUntilEnded(out));
    // Without this, a run in which no frame came after the second send would leave the question
    // untested.
    EXPECT_TRUE(checked);
    EXPECT_TRUE(reachedServer);
    EXPECT_EQ(out.body, "2");
}

TEST(FindHeader, IsCaseInsensitiveAndTakesTheLastOccurrence) {
    Headers h{{"Location", "/a"}, {"X", "1"}, {"LOCATION", "/b"}};
    EXPECT_EQ(findHeader(h, "location"), "/b");
    EXPECT_EQ(findHeader(h, "x"), "1");
    // Names must match in full; a shared beginning is not enough.
    EXPECT_EQ(findHeader(h, "Loc"), std::nullopt);
    EXPECT_EQ(findHeader({}, "Location"), std::nullopt);
}

}  // namespace
}  // namespace vindel::platform::http
