#include "Options.h"

#include <arpa/inet.h>

#include <charconv>

namespace schoolserver {

std::optional<HostPort> parseHostPort(const std::string& text) {
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    HostPort result;
    result.host = text.substr(0, colon);
    if (result.host.size() > 2 && result.host.front() == '[' && result.host.back() == ']')
        result.host = result.host.substr(1, result.host.size() - 2);
    const char* begin = text.data() + colon + 1;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, result.port);
    if (ec != std::errc() || ptr != end || result.port < 0 || result.port > 65535) return std::nullopt;
    return result;
}

bool isLoopbackHost(const std::string& host) {
    if (host == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

bool isAnnouncementToken(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text) {
        bool allowed = c <= 0x39 || (c >= 0x41 && c <= 0x7A);
        if (!allowed || c == '|') return false;
    }
    return true;
}

namespace {

bool toInt(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    r.options.fixturesDir = SCHOOL_SERVER_DEFAULT_FIXTURES;
    auto& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--http") {
            if (!value(v)) return r;
            auto hp = parseHostPort(v);
            if (!hp) return r.error = "--http wants HOST:PORT, got \"" + v + "\"", r;
            if (!isLoopbackHost(hp->host))
                return r.error = "--http host \"" + hp->host + "\" is not a loopback address; this server only listens on loopback (127.0.0.0/8, ::1, localhost)", r;
            o.http = *hp;
        } else if (a == "--announce") {
            if (!value(v)) return r;
            auto hp = parseHostPort(v);
            if (!hp || hp->port == 0) return r.error = "--announce wants HOST:PORT with a port above 0, got \"" + v + "\"", r;
            if (!isLoopbackHost(hp->host))
                return r.error = "--announce host \"" + hp->host + "\" is not a loopback address; announcements stay on this machine", r;
            o.announce = *hp;
        } else if (a == "--no-announce") {
            o.announceEnabled = false;
        } else if (a == "--announce-interval-ms") {
            if (!value(v)) return r;
            if (!toInt(v, o.announceIntervalMs) || o.announceIntervalMs < 50)
                return r.error = "--announce-interval-ms wants a number of at least 50", r;
        } else if (a == "--announce-name") {
            if (!value(o.announceName)) return r;
            if (!isAnnouncementToken(o.announceName))
                return r.error = "--announce-name may hold only ASCII below ':' or between 'A' and 'z', and no '|'", r;
        } else if (a == "--announce-guid") {
            if (!value(o.announceGuid)) return r;
            if (!isAnnouncementToken(o.announceGuid))
                return r.error = "--announce-guid may hold only ASCII below ':' or between 'A' and 'z', and no '|'", r;
        } else if (a == "--announce-text") {
            if (!value(v)) return r;
            o.announceText = v;
        } else if (a == "--announce-flood") {
            if (!value(v)) return r;
            if (!toInt(v, o.floodSenders) || o.floodSenders < 1 || o.floodSenders > 60000)
                return r.error = "--announce-flood wants a number of senders from 1 to 60000", r;
        } else if (a == "--announce-flood-interval-ms") {
            if (!value(v)) return r;
            if (!toInt(v, o.floodIntervalMs) || o.floodIntervalMs < 1)
                return r.error = "--announce-flood-interval-ms wants a number of at least 1", r;
        } else if (a == "--fixtures") {
            if (!value(o.fixturesDir)) return r;
        } else if (a == "--log") {
            if (!value(o.logFile)) return r;
        } else if (a == "--ready-file") {
            if (!value(o.readyFile)) return r;
        } else if (a == "--require-token") {
            o.requireToken = true;
        } else if (a == "--curriculum-scale") {
            if (!value(v)) return r;
            if (!toInt(v, o.curriculumScale) || o.curriculumScale < 1 || o.curriculumScale > 5000)
                return r.error = "--curriculum-scale wants a number from 1 to 5000", r;
        } else if (a == "--fault") {
            if (!value(v)) return r;
            o.faults.push_back(v);
        } else {
            r.error = "unknown argument \"" + a + "\" (see --help)";
            return r;
        }
    }
    return r;
}

std::string usage() {
    return R"(school-server: a local school server on this machine, for the app's tests and its run command.

Usage: school-server [options]

  --http HOST:PORT          where to listen (default 127.0.0.1:62827, the port the app uses for a
                            local school server). Loopback hosts only; port 0 picks a free port.
  --announce HOST:PORT      where to send the UDP announcement "r[NAME|GUID]" (default
                            127.0.0.1:21013, the app's listening port); the first goes out at start.
  --announce-interval-ms N  pause between announcements (default 250)
  --announce-name NAME      name in the announcement (default "ESCOLA VINDEL")
  --announce-guid GUID      guid in the announcement (default "vindel-school-0001")
  --announce-text TEXT      send TEXT as the whole datagram instead (for odd announcements)
  --no-announce             send no announcements
  --announce-flood N        also act as a hostile neighbour: announcements "r[INTRUSO i|flood-i]" to
                            the --announce target from N loopback addresses (127.0.0.2 on), each
                            from a new port, a new sender every interval, then again from the first
  --announce-flood-interval-ms N  pause between two flood senders (default 1000)
  --fixtures DIR            fixture folder (default: the source tree's tests/fixtures/server)
  --log FILE                append one JSON line per request (method, path, target, headers, body)
  --ready-file FILE         once listening, write the base URL ("http://HOST:PORT") and a newline
  --require-token           answer "004.1#Sessão expirada" to requests without a known Token header
                            (ping, login, token and viewer routes excepted)
  --fault JSON              install a fault at start, same JSON as POST /__control/fault
  --curriculum-scale N      answer N copies of every discipline of tree.json (default 1): copy k > 0
                            adds k * 300000 to its node ids, "_C<k>" to its codes and " <k+1>" to
                            the discipline's name
  --help                    this text

Once listening it prints "listening on http://HOST:PORT" on standard output.
SIGINT or SIGTERM stops it.

Routes: every operation of the app's services under http://HOST:PORT/api/<Service>/v1/...,
/api/authV1/, /api/validarTokenV1/, /api/tokenRefreshV1/ and /Viewer/v1/... . Passwords of the
fixture users are in users.json of the fixture folder (e.g. "ana" / "ana123", teacher "bruno" / "prof123").

Control routes (never logged):
  POST   /__control/fault     {"route": PATH or "*", "method": "GET"|"POST" (optional),
                               "kind": KIND, "times": N (optional, default every request),
                               "delayMs": N (optional, before any kind) ,
                               "match": {FIELD: VALUE} (optional: only requests whose JSON body
                                        holds these top-level fields, e.g. {"CodeNode": "MAT-1"}), ...}
         kinds: "delay"      {"delayMs": N}              answer normally after N ms
                "stall"      {"afterBytes": N}           send N bytes of the answer, then hold the
                                                         connection until /__control/release or stop
                "cut"        {"afterBytes": N}           send N bytes of the answer, then close
                "close"                                  close the connection without answering
                "status"     {"status": N, "body": T, "contentType": T, "headers": {NAME: VALUE}}
                "malformed"  {"body": T}                 200 with a body that is not JSON
                "truncated"                              200 with the JSON answer cut in half
                "coded"      {"code": C, "message": M, "status": N}   body "C#M" (status 200 default)
                "redirect"   {"location": URL, "status": N}   a redirect (301, 302, 303, 307 default,
                                                         308) to URL; "{{SERVER}}" is this server's
                                                         base URL. Another origin of this same
                                                         server: http://localhost:PORT/...
                "garbage"    {"bytes": N}                200 with N bytes (64 default) of text that
                                                         is not UTF-8 inside a JSON string
                "huge"       {"bytes": N, "chunked": B}  200 with a JSON answer of N bytes (50 MB
                                                         default), made while sent; chunked: no
                                                         Content-Length
         A 403 or an empty 200: "status" with {"status": 403} or {"status": 200, "body": ""}.
  DELETE /__control/fault     remove every fault
  GET    /__control/log       the request log as a JSON array, oldest first
  DELETE /__control/log       empty the log
  POST   /__control/release   let stalled answers go on
  POST   /__control/reset     remove faults, empty the log, forget sessions and viewed marks
)";
}

}  // namespace schoolserver
