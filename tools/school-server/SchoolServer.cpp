#include "SchoolServer.h"

#include "QuestionPage.h"

#include <httplib.h>
#include <sys/socket.h>
#include <netinet/in.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>

namespace schoolserver {

namespace {

const char* const kFixtureFiles[] = {"users", "service", "apps", "tree", "achievements", "notifications", "tasks",
                                     "indications", "index", "practices", "evaluations", "reports", "monitoring",
                                     "cubes"};

constexpr const char* kServerPlaceholder = "{{SERVER}}";

long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Answer jsonAnswer(const json& value) {
    Answer a;
    a.body = value.dump();
    return a;
}

Answer textAnswer(int status, std::string body, std::string contentType = "text/plain; charset=utf-8") {
    Answer a;
    a.status = status;
    a.body = std::move(body);
    a.contentType = std::move(contentType);
    return a;
}

// A coded error as a school server sends it: "code#message" on a 200.
Answer codedAnswer(const std::string& code, const std::string& message) {
    return textAnswer(200, code + "#" + message);
}

std::string textOf(const json& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return {};
}

long long intOf(const json& object, const char* key, long long fallback = 0) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (it->is_number()) return it->get<long long>();
    if (it->is_string()) {
        try {
            return std::stoll(it->get<std::string>());
        } catch (...) {
            return fallback;
        }
    }
    return fallback;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

SchoolServer::SchoolServer(Options options) : options_(std::move(options)) {
    namespace fs = std::filesystem;
    fs::path dir = options_.fixturesDir;
    if (!fs::is_directory(dir)) throw std::runtime_error("fixture folder \"" + dir.string() + "\" does not exist");
    for (const char* name : kFixtureFiles) {
        fs::path file = dir / (std::string(name) + ".json");
        std::ifstream in(file);
        if (!in) throw std::runtime_error("cannot read fixture " + file.string());
        try {
            fixtures_[name] = json::parse(in);
        } catch (const json::exception& e) {
            throw std::runtime_error("fixture " + file.string() + " is not JSON: " + e.what());
        }
    }
    curriculum_ = std::make_unique<Curriculum>(fixtures_["tree"], options_.curriculumScale);
    if (const std::string problem = questionPagesProblem(fixtures_["evaluations"]); !problem.empty())
        throw std::runtime_error("fixture " + (dir / "evaluations.json").string() + ": " + problem);
    if (!options_.logFile.empty()) {
        logFile_.open(options_.logFile, std::ios::app);
        if (!logFile_) throw std::runtime_error("cannot open log file " + options_.logFile);
    }
    for (const auto& text : options_.faults) {
        json desc;
        try {
            desc = json::parse(text);
        } catch (const json::exception&) {
            throw std::runtime_error("--fault is not JSON: " + text);
        }
        auto parsed = parseFault(desc);
        if (!parsed.fault) throw std::runtime_error("--fault: " + parsed.error);
        faults_.add(*parsed.fault);
    }
    http_ = std::make_unique<httplib::Server>();
    // Stalled answers hold a worker each; leave room for the requests that come meanwhile.
    http_->new_task_queue = [] { return new httplib::ThreadPool(64); };
    http_->set_keep_alive_timeout(30);
    // An answer goes out in more than one write; without this the second waits for the client's
    // delayed acknowledgement (about 40 ms) on every reused connection.
    http_->set_tcp_nodelay(true);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    http_->Get(".*", handler);
    http_->Post(".*", handler);
    http_->Delete(".*", handler);
    http_->Put(".*", handler);
    addRoutes();
}

SchoolServer::~SchoolServer() { stop(); }

bool SchoolServer::bind(std::string& error) {
    const std::string host = options_.http.host == "localhost" ? "127.0.0.1" : options_.http.host;
    if (options_.http.port == 0) {
        port_ = http_->bind_to_any_port(host);
        if (port_ <= 0) {
            error = "cannot listen on " + host + ": no free port";
            return false;
        }
    } else {
        if (!http_->bind_to_port(host, options_.http.port)) {
            error = "cannot listen on " + host + ":" + std::to_string(options_.http.port) + " (in use?)";
            return false;
        }
        port_ = options_.http.port;
    }
    return true;
}

std::string SchoolServer::baseUrl() const {
    std::string host = options_.http.host == "localhost" ? "127.0.0.1" : options_.http.host;
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return "http://" + host + ":" + std::to_string(port_);
}

void SchoolServer::run() { http_->listen_after_bind(); }

void SchoolServer::stop() {
    stopping_ = true;
    {
        std::lock_guard lock(stallMutex_);
        ++releaseGeneration_;
    }
    stallChanged_.notify_all();
    if (http_) http_->stop();
}

bool SchoolServer::sleepUnlessStopping(int ms) {
    std::unique_lock lock(stallMutex_);
    return !stallChanged_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_.load(); });
}

const json& SchoolServer::fixture(const std::string& name) const { return fixtures_.at(name); }

const json* SchoolServer::userByToken(const std::string& token) const {
    if (token.empty()) return nullptr;
    for (const auto& u : fixture("users")["users"])
        if (u.value("Token", "") == token) return &u;
    return nullptr;
}

void SchoolServer::route(const std::string& method, const std::string& path, Route handler, bool exemptFromToken) {
    routes_[{method, path}] = RouteEntry{std::move(handler), exemptFromToken};
}

// ---------------------------------------------------------------------------------------------
// Dispatch
// ---------------------------------------------------------------------------------------------

void SchoolServer::handle(const httplib::Request& req, httplib::Response& res) {
    if (req.path.rfind("/__control/", 0) == 0) {
        handleControl(req, res);
        return;
    }
    record(req);

    auto entry = routes_.find({req.method, req.path});
    const json requestBody = json::parse(req.body, nullptr, false);
    std::optional<Fault> fault = faults_.take(req.method, req.path, requestBody.is_discarded() ? json() : requestBody);
    if (fault && fault->route == "*" && entry == routes_.end()) fault.reset();  // "*" covers served routes only
    if (fault && fault->delayMs > 0 && !sleepUnlessStopping(fault->delayMs)) return;

    if (fault) {
        switch (fault->kind) {
            case FaultKind::Close:
                closeConnection(req);
                return;
            case FaultKind::Status: {
                Answer a = textAnswer(fault->status, fault->body, fault->contentType);
                a.headers = fault->headers;
                deliver(req, res, std::move(a), nullptr);
                return;
            }
            case FaultKind::Malformed:
                deliver(req, res, textAnswer(200, fault->body, "application/json; charset=utf-8"), nullptr);
                return;
            case FaultKind::Coded: {
                Answer a = textAnswer(fault->status, fault->body);
                deliver(req, res, std::move(a), nullptr);
                return;
            }
            case FaultKind::Redirect: {
                Answer a = textAnswer(fault->status, "");
                a.headers = fault->headers;
                std::string location = fault->location;
                replaceAll(location, kServerPlaceholder, baseUrl());
                a.headers["Location"] = location;
                deliver(req, res, std::move(a), nullptr);
                return;
            }
            case FaultKind::Garbage:
                deliver(req, res, textAnswer(200, garbageBody(fault->bytes), "application/json; charset=utf-8"), nullptr);
                return;
            case FaultKind::Huge:
                hugeAnswer(res, fault->bytes, fault->chunked);
                return;
            default:
                break;  // the others change how the real answer travels
        }
    }

    Answer answer;
    if (entry == routes_.end()) {
        bool otherMethod = false;
        for (const auto& [key, _] : routes_) otherMethod = otherMethod || key.second == req.path;
        answer = otherMethod ? textAnswer(405, "The requested resource does not support http method '" + req.method + "'.")
                             : textAnswer(404, "No HTTP resource was found that matches the request URI '" + req.path + "'.");
    } else {
        Call call;
        call.method = req.method;
        call.path = req.path;
        for (const auto& [k, v] : req.params) call.query.emplace(k, v);
        call.baseUrl = baseUrl();
        call.user = userByToken(req.get_header_value("Token"));
        if (!req.body.empty()) {
            try {
                call.body = json::parse(req.body);
                call.bodyIsJson = true;
            } catch (const json::exception&) {
                call.body = nullptr;
            }
        }
        if (options_.requireToken && !entry->second.exemptFromToken && !call.user) {
            answer = codedAnswer("004.1", "Sessão expirada");
        } else {
            try {
                answer = entry->second.handler(call);
            } catch (const std::exception& e) {
                answer = textAnswer(500, std::string("internal error of the fixture server: ") + e.what());
            }
        }
    }
    deliver(req, res, std::move(answer), fault ? &*fault : nullptr);
}

// A JSON-looking answer whose text is not UTF-8: `bytes` high-bit bytes inside a string.
std::string SchoolServer::garbageBody(std::size_t bytes) {
    std::string body = "{\"garbage\":\"";
    std::uint32_t seed = 0x9E3779B9u;
    body += '\xFF';  // never part of UTF-8
    for (std::size_t i = 1; i < bytes; ++i) {
        seed = seed * 1664525u + 1013904223u;
        body += static_cast<char>(0x80 | (seed >> 24));
    }
    return body + "\"}";
}

// A JSON answer of `bytes` bytes, made while it is sent; a client that stops reading ends it.
static constexpr std::size_t kPiece = 64 << 10;

void SchoolServer::hugeAnswer(httplib::Response& res, std::size_t bytes, bool chunked) {
    static const std::string head = "{\"pad\":\"", tail = "\"}";
    const std::size_t total = std::max(bytes, head.size() + tail.size());
    auto piece = [total](std::size_t offset, std::size_t length) {
        std::string out;
        for (std::size_t i = offset; i < offset + length && i < total; ++i)
            out += i < head.size() ? head[i] : i >= total - tail.size() ? tail[i - (total - tail.size())] : 'x';
        return out;
    };
    res.status = 200;
    if (!chunked) {
        res.set_content_provider(total, "application/json; charset=utf-8",
                                 [piece](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                     const auto out = piece(offset, std::min(length, kPiece));
                                     return sink.write(out.data(), out.size());
                                 });
        return;
    }
    res.set_chunked_content_provider("application/json; charset=utf-8",
                                     [piece, total](std::size_t offset, httplib::DataSink& sink) {
                                         if (offset >= total) return sink.done(), true;
                                         const auto out = piece(offset, kPiece);
                                         return sink.write(out.data(), out.size());
                                     });
}

void SchoolServer::deliver(const httplib::Request& req, httplib::Response& res, Answer answer, const Fault* fault) {
    replaceAll(answer.body, kServerPlaceholder, baseUrl());
    res.status = answer.status;
    for (const auto& [name, value] : answer.headers) res.set_header(name, value);
    if (!fault || fault->kind == FaultKind::Delay) {
        res.set_content(answer.body, answer.contentType.c_str());
        return;
    }
    if (fault->kind == FaultKind::Truncated) {
        res.set_content(answer.body.substr(0, answer.body.size() / 2), answer.contentType.c_str());
        return;
    }
    // Stall and cut: promise the whole body, send the first bytes, then hold or drop the connection.
    auto body = std::make_shared<std::string>(std::move(answer.body));
    const std::size_t head = std::min(fault->afterBytes, body->size());
    const bool stall = fault->kind == FaultKind::Stall;
    std::uint64_t generation;
    {
        std::lock_guard lock(stallMutex_);
        generation = releaseGeneration_;
    }
    res.set_content_provider(
        body->size(), answer.contentType,
        [this, body, head, stall, generation](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset < head) return sink.write(body->data() + offset, head - offset), true;
            if (!stall) return false;
            std::unique_lock lock(stallMutex_);
            stallChanged_.wait(lock, [&] { return releaseGeneration_ != generation; });
            if (stopping_) return false;
            lock.unlock();
            sink.write(body->data() + offset, body->size() - offset);
            return true;
        });
}

// Drops the request's connection without a byte of answer: cpp-httplib hides the socket, so find the
// descriptor whose peer is this request's client and shut it down.
void SchoolServer::closeConnection(const httplib::Request& req) {
    for (int fd = 3; fd < 65536; ++fd) {
        sockaddr_storage local{}, peer{};
        socklen_t localLen = sizeof local, peerLen = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) != 0) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0) continue;
        auto portOf = [](const sockaddr_storage& a) {
            if (a.ss_family == AF_INET) return int(ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port));
            if (a.ss_family == AF_INET6) return int(ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port));
            return -1;
        };
        if (portOf(local) == port_ && portOf(peer) == req.remote_port) {
            shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

void SchoolServer::record(const httplib::Request& req) {
    json entry;
    entry["method"] = req.method;
    entry["path"] = req.path;
    entry["target"] = req.target;
    json query = json::object();
    for (const auto& [k, v] : req.params) query[k] = v;
    entry["query"] = query;
    json headers = json::array();
    for (const auto& [k, v] : req.headers)
        if (k != "REMOTE_ADDR" && k != "REMOTE_PORT" && k != "LOCAL_ADDR" && k != "LOCAL_PORT")
            headers.push_back(json::array({k, v}));
    entry["headers"] = headers;
    entry["body"] = req.body;
    entry["timeMs"] = nowMs();
    std::lock_guard lock(logMutex_);
    if (logFile_.is_open()) {
        logFile_ << entry.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
        logFile_.flush();
    }
    log_.push_back(std::move(entry));
}

bool SchoolServer::handleControl(const httplib::Request& req, httplib::Response& res) {
    auto reply = [&](int status, const json& body) {
        res.status = status;
        res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json; charset=utf-8");
        return true;
    };
    const std::string& p = req.path;
    if (p == "/__control/fault" && req.method == "POST") {
        json desc;
        try {
            desc = json::parse(req.body);
        } catch (const json::exception&) {
            return reply(400, {{"error", "the body is not JSON"}});
        }
        auto parsed = parseFault(desc);
        if (!parsed.fault) return reply(400, {{"error", parsed.error}});
        faults_.add(*parsed.fault);
        return reply(200, {{"ok", true}});
    }
    if (p == "/__control/fault" && req.method == "DELETE") {
        faults_.clear();
        return reply(200, {{"ok", true}});
    }
    if (p == "/__control/log" && req.method == "GET") {
        std::lock_guard lock(logMutex_);
        return reply(200, log_);
    }
    if (p == "/__control/log" && req.method == "DELETE") {
        std::lock_guard lock(logMutex_);
        log_ = json::array();
        return reply(200, {{"ok", true}});
    }
    if (p == "/__control/release" && req.method == "POST") {
        {
            std::lock_guard lock(stallMutex_);
            ++releaseGeneration_;
        }
        stallChanged_.notify_all();
        return reply(200, {{"ok", true}});
    }
    if (p == "/__control/reset" && req.method == "POST") {
        faults_.clear();
        {
            std::lock_guard lock(logMutex_);
            log_ = json::array();
        }
        std::lock_guard lock(stateMutex_);
        viewedContents_.clear();
        viewedNotifications_.clear();
        viewedTasks_.clear();
        viewedAchievements_.clear();
        sessions_.clear();
        lastTrail_.clear();
        return reply(200, {{"ok", true}});
    }
    return reply(404, {{"error", "no control route " + req.method + " " + p}});
}

// ---------------------------------------------------------------------------------------------
// Routes
// ---------------------------------------------------------------------------------------------

void SchoolServer::addRoutes() {
    const std::string user = "/api/User/v1/", nav = "/api/Navigation/v1/", eval = "/api/Evaluation/v1/",
                      report = "/api/Report/v1/", bi = "/api/Intelligence/v1/", viewer = "/Viewer/v1/";

    // Pings of every service that the app pings.
    for (const auto& [service, base] : std::map<std::string, std::string>{
             {"User", user}, {"Navigation", nav}, {"Evaluation", eval}, {"Report", report}, {"Intelligence", bi}}) {
        route("GET", base + "online/", [this, service = service](Call&) {
            return jsonAnswer(fixture("service")["online"].value(service, json::object()));
        }, true);
    }
    for (const auto& base : {nav, eval, report})
        route("POST", base + "Offline/OfflineCache", [](Call&) { return jsonAnswer(true); });

    // Login, authorization and tokens.
    route("POST", user + "authentication/", [this](Call& c) { return login(c, false); }, true);
    route("POST", "/api/authV1/", [this](Call& c) { return login(c, true); }, true);
    route("POST", user + "authorization/", [this](Call& c) {
        const json& u = c.user ? *c.user : fixture("users")["users"].at(0);
        json user = u["User"];
        user["ServerDate"] = nowMs();
        return jsonAnswer({{"User", user}, {"Token", u["Token"]}});
    });
    route("POST", "/api/validarTokenV1/", [this](Call& c) {
        std::string token = textOf(c.body, "token");
        for (const auto& u : fixture("users")["users"])
            if (token == u.value("Token", "") || token == u.value("tka", ""))
                return jsonAnswer({{"sta", "1"}, {"tipo", ""}, {"token", token}, {"msg", ""}, {"tka", u["tka"]}});
        return jsonAnswer({{"sta", "0"}, {"tipo", "5"}, {"token", token}, {"msg", "Token inválido"}, {"tka", ""}});
    }, true);
    route("POST", "/api/tokenRefreshV1/", [this](Call& c) {
        std::string tkr = textOf(c.body, "tkr");
        for (const auto& u : fixture("users")["users"])
            if (tkr == u.value("tkr", ""))
                return jsonAnswer({{"sta", "1"}, {"tipo", ""}, {"token", u["Token"]}, {"msg", ""},
                                   {"tka", u.value("tka", "") + "-r"}});
        return jsonAnswer({{"sta", "0"}, {"tipo", "6"}, {"token", ""}, {"msg", "Token de atualização inválido"}, {"tka", ""}});
    }, true);
    route("GET", user + "logout", [](Call&) { return jsonAnswer(json::object()); });

    route("GET", user + "app/list", [this](Call&) { return jsonAnswer(fixture("apps")); });

    // Achievements.
    route("GET", user + "achievement/module", [this](Call& c) {
        const json& modules = fixture("achievements")["module"];
        auto it = modules.find(c.query["objectCode"]);
        if (it == modules.end()) return codedAnswer("Achievement1", "Módulo sem conquistas");
        return jsonAnswer(*it);
    });
    route("POST", user + "achievement/list", [this](Call& c) {
        json answer = fixture("achievements")["list"];
        if (c.body.is_object() && c.body.contains("LevelsCodes") && c.body["LevelsCodes"].is_array()) {
            std::set<std::string> wanted;
            for (const auto& code : c.body["LevelsCodes"])
                if (code.is_string()) wanted.insert(code.get<std::string>());
            json kept = json::array();
            for (const auto& level : answer["AchievementsLevels"])
                if (wanted.count(level.value("LevelCode", ""))) kept.push_back(level);
            answer["AchievementsLevels"] = kept;
        }
        std::lock_guard lock(stateMutex_);
        for (auto& level : answer["AchievementsLevels"])
            for (auto& a : level["Achievements"])
                if (viewedAchievements_.count(a.value("AchievementId", 0LL))) a["IsViewed"] = true;
        return jsonAnswer(answer);
    });
    route("POST", user + "achievement/viewed", [this](Call& c) {
        std::lock_guard lock(stateMutex_);
        viewedAchievements_.insert(intOf(c.body, "achievementId"));
        return jsonAnswer(json::object());
    });
    route("GET", user + "achievement/", [this](Call& c) {
        const json& details = fixture("achievements")["details"];
        auto it = details.find(c.query["AchievementId"]);
        if (it == details.end()) return codedAnswer("Achievement2", "Conquista não encontrada");
        return jsonAnswer(*it);
    });

    // Notifications and tasks.
    route("GET", user + "notification/list", [this](Call&) {
        json answer = fixture("notifications");
        std::lock_guard lock(stateMutex_);
        for (auto& n : answer["Notifications"])
            if (viewedNotifications_.count(n.value("NotificationId", 0LL))) n["Viewed"] = true;
        return jsonAnswer(answer);
    });
    route("POST", user + "notification/viewed", [this](Call& c) {
        std::lock_guard lock(stateMutex_);
        viewedNotifications_.insert(intOf(c.body, "NotificationId"));
        return jsonAnswer(json::object());
    });
    route("GET", user + "notification/count", [this](Call&) {
        long long count = 0;
        std::lock_guard lock(stateMutex_);
        for (const auto& n : fixture("notifications")["Notifications"])
            if (!n.value("Viewed", false) && !viewedNotifications_.count(n.value("NotificationId", 0LL))) ++count;
        return jsonAnswer({{"NotificationCount", count}});
    });
    route("GET", user + "task/listgroup", [this](Call& c) {
        json answer = fixture("tasks");
        answer["DateTimeNow"] = nowMs();
        long long from = 0, to = 0;
        try {
            from = c.query.count("StartDate") ? std::stoll(c.query["StartDate"]) : 0;
            to = c.query.count("DeliveryDate") ? std::stoll(c.query["DeliveryDate"]) : 0;
        } catch (...) {
            return textAnswer(400, "StartDate and DeliveryDate must be numbers");
        }
        json kept = json::array();
        std::lock_guard lock(stateMutex_);
        for (auto& t : answer["Tasks"]) {
            if (from > 0 && t.value("EndDate", 0LL) < from) continue;
            if (to > 0 && t.value("StartDate", 0LL) > to) continue;
            if (viewedTasks_.count(t.value("NotificationId", 0LL))) t["Viewed"] = true;
            kept.push_back(t);
        }
        answer["Tasks"] = kept;
        return jsonAnswer(answer);
    });
    route("POST", user + "task/viewed", [this](Call& c) {
        std::lock_guard lock(stateMutex_);
        viewedTasks_.insert(intOf(c.body, "NotificationId"));
        return jsonAnswer(json::object());
    });
    route("GET", user + "task/count", [this](Call&) {
        long long count = 0;
        std::lock_guard lock(stateMutex_);
        for (const auto& t : fixture("tasks")["Tasks"])
            if (!t.value("Viewed", false) && !viewedTasks_.count(t.value("NotificationId", 0LL))) ++count;
        return jsonAnswer({{"NotificationCount", count}});
    });

    // Navigation.
    auto envelope = [this](json navigations) {
        const json& tree = fixture("tree");
        return json{{"Navigations", std::move(navigations)}, {"NavigationName", ""},
                    {"TotalScore", tree.value("TotalScore", 0)}, {"NotificationCount", tree.value("NotificationCount", 0)},
                    {"TaskCount", tree.value("TaskCount", 0)}};
    };
    route("POST", nav + "navigation/tree", [this, envelope](Call& c) {
        if (!c.body.is_object()) return textAnswer(400, "navigation/tree needs a NavigationRequestVO body");
        std::lock_guard lock(stateMutex_);
        return jsonAnswer(envelope(curriculum_->navigations(c.body, viewedContents_)));
    });
    route("POST", nav + "navigation/openModule", [this, envelope](Call& c) {
        if (!c.body.is_object()) return textAnswer(400, "navigation/openModule needs a NavigationRequestVO body");
        auto module = curriculum_->byId(intOf(c.body, "StartNode", -1));
        if (!module || curriculum_->depth(module) != 5) return codedAnswer("Navigation3", "Módulo não encontrado");
        json answer;
        {
            std::lock_guard lock(stateMutex_);
            answer = envelope(curriculum_->navigations(c.body, viewedContents_));
        }
        answer["NodeCode"] = curriculum_->code(module);
        const json& extra = curriculum_->extra(module);
        if (extra.contains("_evaluation")) answer["Evaluation"] = curriculum_->contentNode(extra["_evaluation"]);
        if (extra.contains("_contentsAnswer")) answer.merge_patch(extra["_contentsAnswer"]);
        return jsonAnswer(answer);
    });
    route("POST", nav + "navigation/opencontent", [this](Call& c) {
        std::lock_guard lock(stateMutex_);
        std::string code = textOf(c.body, "NodeCode");
        bool first = viewedContents_.insert(code).second;
        return jsonAnswer({{"MustUpdate", first}});
    });
    route("POST", nav + "navigation/restartmodule", [this](Call& c) {
        std::string code = textOf(c.body, "NodeCode");
        auto module = curriculum_->byCode(code);
        if (!module || curriculum_->depth(module) != 5) return codedAnswer("Navigation4", "Módulo não encontrado");
        std::lock_guard lock(stateMutex_);
        for (auto it = sessions_.begin(); it != sessions_.end();)
            it = it->second.module == code ? sessions_.erase(it) : std::next(it);
        lastTrail_.erase(code);
        for (auto content : curriculum_->children(module)) viewedContents_.erase(curriculum_->code(content));
        return jsonAnswer({{"NodeCode", code}, {"Restarted", true}});
    });
    route("POST", nav + "navigation/ParentNodesByNode", [this](Call& c) {
        Curriculum::Found module;
        if (c.body.is_object() && c.body.contains("CodeNode")) module = curriculum_->byCode(textOf(c.body, "CodeNode"));
        else if (c.body.is_object() && c.body.contains("NodeId")) module = curriculum_->byId(intOf(c.body, "NodeId", -1));
        if (!module || curriculum_->depth(module) != 5) return codedAnswer("Navigation5", "Módulo não encontrado");
        return jsonAnswer(curriculum_->ancestry(module));
    });
    auto indexOf = [this](const char* which) {
        return [this, which](Call& c) {
            const json& byDiscipline = fixture("index")[which];
            auto it = byDiscipline.find(textOf(c.body, "Discipline"));
            if (it == byDiscipline.end()) return jsonAnswer({{"Levels", json::array()}, {"Modules", json::array()}});
            return jsonAnswer(*it);
        };
    };
    route("POST", nav + "index/listIndexVindelClient", indexOf("vindel"));
    route("POST", nav + "index/listIndexClient", indexOf("school"));
    route("POST", nav + "index/CheckIndexClient", [this](Call& c) {
        return jsonAnswer({{"exists", fixture("index")["school"].contains(textOf(c.body, "Discipline"))}});
    });
    route("POST", nav + "indication/list", [this](Call& c) {
        const json& all = fixture("indications");
        auto it = all.find(textOf(c.body, "codDiscipline"));
        return jsonAnswer(it == all.end() ? json{{"ListIndication", json::array()}} : *it);
    });
    route("POST", nav + "practice/list64", [this](Call& c) {
        if (!c.query.count("idUser")) return textAnswer(400, "practice/list64 needs idUser in the query");
        return jsonAnswer(fixture("practices"));
    });
    route("POST", nav + "media/ProtectedURL", [this](Call& c) {
        auto content = curriculum_->byCode(textOf(c.body, "NodeCode"));
        if (!content || curriculum_->depth(content) != 6) return codedAnswer("Navigation6", "Conteúdo não encontrado");
        const json& node = curriculum_->node(content);
        std::string url = node.value("URL", "");
        if (url.rfind("http", 0) != 0) url = std::string(kServerPlaceholder) + "/media/" + url;
        return jsonAnswer({{"URL", url + "?token=protected"}, {"MediaType", node.value("MediaType", 0)}});
    });

    // Evaluation.
    for (const char* op : {"find", "open", "open64", "next", "answer", "close"})
        route("POST", eval + "evaluation/" + op, [this, op = std::string(op)](Call& c) { return evaluation(op, c); });
    route("POST", eval + "evaluation/list", [this](Call& c) {
        auto module = curriculum_->byId(intOf(c.body, "NodeId", -1));
        const json& modules = fixture("evaluations")["modules"];
        if (!module || !modules.contains(curriculum_->code(module)) ||
            !modules[curriculum_->code(module)].contains("attempts"))
            return codedAnswer("Evaluation5", "Módulo sem avaliações");
        return jsonAnswer(modules[curriculum_->code(module)]["attempts"]);
    });
    route("GET", eval + "question/listQuestion", [this](Call& c) {
        const json& modules = fixture("evaluations")["modules"];
        json ids = json::array();
        auto it = modules.find(c.query["Identifier"]);
        if (it != modules.end())
            for (const auto& q : (*it)["questions"]) ids.push_back(q["QuestionIdentifier"]);
        return jsonAnswer({{"Questions", ids}});
    });
    route("POST", eval + "question/find", [this](Call& c) {
        const json& found = fixture("evaluations")["questionsFind"];
        auto it = found.find(std::to_string(intOf(c.body, "idQuestion", -1)));
        if (it == found.end()) return codedAnswer("Evaluation6", "Questão não encontrada");
        return jsonAnswer(*it);
    });

    // Viewer pages: questions a pupil answers in the app's question web view.
    for (const char* page : {"forperformance", "formonitoring", "forevaluation", "fornavigation"})
        route("GET", viewer + "question/" + page, [this, page = std::string(page)](Call& c) { return questionPage(page, c); }, true);
    route("GET", viewer + "online/", [this](Call&) {
        return jsonAnswer(fixture("service")["online"].value("Viewer", json::object()));
    }, true);

    // Reports.
    const std::map<std::string, std::string> reports{{"performance_v2", "performance"}, {"strongpoints", "strong"},
                                                     {"weakpoints", "weak"}, {"performancedetailed", "detailed"},
                                                     {"teacherperformance", "teachers"}};
    for (const auto& [op, key] : reports)
        route("POST", report + "report/" + op, [this, key = key](Call& c) {
            if (!c.body.is_object() || !c.body.contains("UserId")) return textAnswer(400, "a PerformanceRequestVO body is required");
            return jsonAnswer(fixture("reports")[key]);
        });
    route("GET", report + "monitoring/list", [this](Call&) { return jsonAnswer(fixture("monitoring")["list"]); });
    route("GET", report + "monitoring/", [this](Call& c) {
        json track = fixture("monitoring")["track"];
        if (c.query.count("StudentId")) {
            try {
                track["StudentId"] = std::stoll(c.query["StudentId"]);
            } catch (...) {
                return textAnswer(400, "StudentId must be a number");
            }
        }
        return jsonAnswer(track);
    });

    // Analytics cubes.
    auto cube = [this](Call& c) {
        const json& cubes = fixture("cubes");
        auto it = cubes.find(textOf(c.body, "cube"));
        if (it == cubes.end()) return codedAnswer("Intelligence1", "Cubo desconhecido");
        return jsonAnswer(*it);
    };
    route("POST", bi + "widget/cube", cube);
    route("POST", bi + "widget/customcube", cube);

    // Media that content nodes point at ("{{SERVER}}/media/<name>").
    route("GET", "/media/", [](Call&) { return textAnswer(404, "no media name"); }, true);
    http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (req.method != "GET" || req.path.rfind("/media/", 0) != 0 || req.path.size() <= 7)
            return httplib::Server::HandlerResponse::Unhandled;
        record(req);
        std::string name = req.path.substr(7);
        std::string ext = name.substr(name.rfind('.') == std::string::npos ? name.size() : name.rfind('.'));
        if (ext == ".html" || ext == ".htm")
            res.set_content("<!DOCTYPE html><html><body><h1>" + name + "</h1></body></html>", "text/html; charset=utf-8");
        else if (ext == ".pdf")
            res.set_content("%PDF-1.1\n% " + name + "\n%%EOF\n", "application/pdf");
        else
            res.set_content("media " + name + "\n", "application/octet-stream");
        return httplib::Server::HandlerResponse::Handled;
    });
}

// ---------------------------------------------------------------------------------------------
// Login
// ---------------------------------------------------------------------------------------------

Answer SchoolServer::login(Call& call, bool authV1) {
    // authV1 reports refusals as a status with {tipo, msg}; the school server's own login as a 200
    // whose body is a JSON string holding a coded message.
    auto refuse = [&](const std::string& tipo, const std::string& msg) {
        if (authV1) {
            Answer a = jsonAnswer({{"tipo", tipo}, {"msg", msg}});
            a.status = 401;
            return a;
        }
        return jsonAnswer(json("Auth" + tipo + "#" + msg));
    };
    if (!call.bodyIsJson || !call.body.is_object() || !call.body.contains("lgn") || !call.body.contains("snh"))
        return refuse("9", "Requisição de login inválida");
    std::string login = textOf(call.body, "lgn"), password = textOf(call.body, "snh");
    if (login.empty() || password.empty()) return refuse("8", "Informe usuário e senha");
    const json& users = fixture("users");
    for (const auto& u : users["users"]) {
        if (u.value("login", "") != login) continue;
        if (u.value("password", "") != password) break;
        json user = u["User"];
        user["ServerDate"] = nowMs();
        json jds = {{"Token", u["Token"]}, {"User", user}};
        json answer = {{"sta", u.value("sta", 1)}, {"tkr", u["tkr"]}, {"tka", u["tka"]}};
        // The school server sends "jds" as a JSON text holding the object, as the app expects to unwrap.
        answer["jds"] = users.value("jdsAsString", true) ? json(jds.dump()) : jds;
        return jsonAnswer(answer);
    }
    return refuse("4", "Usuário ou senha inválidos");
}

// ---------------------------------------------------------------------------------------------
// Evaluation sessions
// ---------------------------------------------------------------------------------------------

Answer SchoolServer::evaluation(const std::string& op, Call& call) {
    const json& evals = fixture("evaluations");
    const json& modules = evals["modules"];
    auto resultData = [&](const json& trail, const json& moduleFixture) {
        json r = evals.value("resultDefaults", json::object());
        if (moduleFixture.contains("history")) r.merge_patch(moduleFixture["history"]);
        if (!trail.is_null()) r["GraphicData"] = trail;
        return r;
    };
    auto item = [&](const json& fields) {
        json i = evals.value("itemDefaults", json::object());
        i.merge_patch(fields);
        return i;
    };

    std::lock_guard lock(stateMutex_);
    if (op == "find" || op == "open") {
        const json params = call.body.is_object() ? call.body.value("Parameters", json::object()) : json::object();
        std::string module = textOf(params, "ModuleIdentifier");
        auto it = modules.find(module);
        if (it == modules.end()) return codedAnswer("Evaluation1", "Módulo sem avaliação: " + module);
        EvaluationSession* open = nullptr;
        for (auto& [id, s] : sessions_)
            if (s.module == module) open = &s;
        if (op == "find") {
            json trail = open ? open->trail : (lastTrail_.count(module) ? lastTrail_[module] : json());
            return jsonAnswer({{"EvaluationId", open ? open->id : 0}, {"MustOpen", open == nullptr}, {"OpenRefused", false},
                               {"UserIndicationNodeId", open ? open->userIndicationNodeId : 0},
                               {"ResultData", resultData(trail, *it)}});
        }
        if (!open) {
            EvaluationSession s;
            s.id = nextEvaluationId_++;
            s.module = module;
            s.userIndicationNodeId = static_cast<int>(intOf(params, "UserIndicationNodeId"));
            open = &(sessions_[s.id] = s);
        }
        return jsonAnswer({{"EvaluationId", open->id}});
    }
    if (op == "open64") {
        std::string b64 = textOf(call.body, "b64");
        const json& byB64 = evals.value("open64", json::object());
        auto target = byB64.find(b64);
        if (b64.empty() || target == byB64.end()) return codedAnswer("Evaluation2", "Parâmetro de avaliação inválido");
        EvaluationSession s;
        s.id = nextEvaluationId_++;
        s.module = target->value("module", "");
        s.userIndicationNodeId = static_cast<int>(target->value("UserIndicationNodeId", 0));
        sessions_[s.id] = s;
        return jsonAnswer({{"EvaluationId", s.id}, {"UserIndicationNodeId", s.userIndicationNodeId}});
    }

    auto sit = sessions_.find(static_cast<int>(intOf(call.body, "EvaluationId", -1)));
    if (sit == sessions_.end()) return codedAnswer("Evaluation3", "Avaliação não encontrada");
    EvaluationSession& s = sit->second;
    const json& moduleFixture = modules.contains(s.module) ? modules[s.module] : json::object();
    const json& questions = moduleFixture.contains("questions") ? moduleFixture["questions"] : json::array();

    if (op == "next") {
        if (s.position >= questions.size())
            return jsonAnswer({{"MustClose", true}, {"CanClose", true}, {"ChallengeUnlocked", false},
                               {"Score", s.score}, {"ResultData", resultData(s.trail, moduleFixture)}});
        if (!s.pending) {
            json q = item(questions[s.position]);
            q["TypeId"] = 0;
            s.trail.push_back(json::array({q}));
            s.pending = true;
        }
        return jsonAnswer({{"MustClose", false}, {"CanClose", false}, {"ChallengeUnlocked", false}, {"Score", s.score},
                           {"ResultData", resultData(s.trail, moduleFixture)}});
    }
    if (op == "answer") {
        if (!s.pending) return codedAnswer("Evaluation4", "Nenhuma questão aguarda resposta");
        const json& q = questions[s.position];
        bool right = textOf(call.body, "Answer") == q.value("CorrectAnswer", "");
        json& step = s.trail.back();
        step[0]["TypeId"] = right ? 1 : 2;
        step[0]["AnswerTime"] = intOf(call.body, "Time");
        bool showContent = !right && moduleFixture.contains("content");
        if (showContent) {
            json content = item(moduleFixture["content"]);
            content["TypeId"] = 3;
            step.push_back(content);
        }
        if (right) {
            s.score += 10;
            ++s.correct;
        }
        ++s.position;
        s.pending = false;
        json data = resultData(s.trail, moduleFixture);
        data["MustShowContent"] = showContent;
        return jsonAnswer({{"IsCorrect", right}, {"CorrectAnswer", q.value("CorrectAnswer", "")}, {"ResultData", data}});
    }
    // close
    bool success = s.correct * 2 >= static_cast<int>(questions.size()) && !questions.empty();
    bool perfect = s.correct == static_cast<int>(questions.size()) && !questions.empty();
    json answer = {{"Score", s.score}, {"IsBest", success}, {"Success", success},
                   {"ResultData", {{"AchievementId", moduleFixture.value("AchievementId", 0)},
                                   {"AchievementUnlocked", success},
                                   {"TrophyId", moduleFixture.value("TrophyId", 0)},
                                   {"TrophyUnlocked", perfect},
                                   {"HaveGreaterScore", success}}}};
    lastTrail_[s.module] = s.trail;
    sessions_.erase(sit);
    return jsonAnswer(answer);
}

// ---------------------------------------------------------------------------------------------
// Question pages
// ---------------------------------------------------------------------------------------------

Answer SchoolServer::questionPage(const std::string& page, Call& call) {
    constexpr const char* kHtml = "text/html; charset=utf-8";
    const json& evals = fixture("evaluations");
    const json noModules = json::object();
    const json& modules = evals.contains("modules") ? evals["modules"] : noModules;
    const std::string asked = [&] {
        auto it = call.query.find(page == "fornavigation" ? "Identifier" : "id");
        return it == call.query.end() ? std::string() : it->second;
    }();
    const auto number = [&]() -> std::optional<long long> {
        if (asked.empty() || asked.size() > 18 || asked.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoll(asked);
    }();
    auto unavailable = [&](const std::string& message) {
        return textAnswer(404, questionErrorHtml(message, page, call.query), kHtml);
    };
    auto show = [&](const json& questions, std::size_t index) {
        const std::string code = textOf(questions[index], "QuestionIdentifier");
        return textAnswer(200, questionPageHtml(evals["pages"][code], {index + 1, questions.size()}, page, call.query), kHtml);
    };

    if (page == "forevaluation") {
        // The app names the evaluation: its page is the question the session is at.
        std::string module;
        std::size_t position = 0;
        {
            std::lock_guard lock(stateMutex_);
            auto it = number && *number <= std::numeric_limits<int>::max() ? sessions_.find(static_cast<int>(*number))
                                                                            : sessions_.end();
            if (it == sessions_.end()) return unavailable("Avaliação não encontrada: " + asked);
            module = it->second.module;
            position = it->second.position;
        }
        if (!modules.contains(module) || !modules[module].contains("questions") || position >= modules[module]["questions"].size())
            return unavailable("A avaliação " + asked + " não tem questão a responder");
        return show(modules[module]["questions"], position);
    }
    // The others name a question: the review by its identifier, the reports by its number.
    for (const auto& [code, moduleFixture] : modules.items()) {
        if (!moduleFixture.contains("questions")) continue;
        const json& questions = moduleFixture["questions"];
        for (std::size_t i = 0; i < questions.size(); ++i) {
            const json& q = questions[i];
            const bool match = page == "fornavigation"
                                   ? !asked.empty() && textOf(q, "QuestionIdentifier") == asked
                                   : number && (intOf(q, "Id", -1) == *number || intOf(q, "QuestionId", -1) == *number);
            if (match) return show(questions, i);
        }
    }
    return unavailable("Questão não encontrada: " + asked);
}

}  // namespace schoolserver
