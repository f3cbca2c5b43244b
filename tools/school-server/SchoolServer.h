#pragma once
// The HTTP side of the school server: every operation of the app's services, answered from the
// fixture folder, with faults on demand and a request log.
//
// Threads: cpp-httplib answers on a pool of worker threads; fixture data is read-only after
// construction and everything that changes (sessions, viewed marks, faults, the log) sits behind mutexes.

#include "Curriculum.h"
#include "Faults.h"
#include "Options.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace httplib { class Server; struct Request; struct Response; }

namespace schoolserver {

using nlohmann::json;

struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    std::map<std::string, std::string> headers;
};

struct Call {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    json body;                  // null when there is none or it is not JSON
    bool bodyIsJson = false;
    const json* user = nullptr; // the fixture user of the Token header, if any
    std::string baseUrl;
};

class SchoolServer {
public:
    // Throws std::runtime_error when the fixture folder is unusable.
    explicit SchoolServer(Options options);
    ~SchoolServer();

    bool bind(std::string& error);  // after it, port() is the real port
    int port() const { return port_; }
    std::string baseUrl() const;
    void run();   // blocks until stop()
    void stop();  // safe from a signal-watching thread

private:
    using Route = std::function<Answer(Call&)>;
    void addRoutes();
    void route(const std::string& method, const std::string& path, Route handler, bool exemptFromToken = false);
    void handle(const httplib::Request& req, httplib::Response& res);
    bool handleControl(const httplib::Request& req, httplib::Response& res);
    void record(const httplib::Request& req);
    void deliver(const httplib::Request& req, httplib::Response& res, Answer answer, const Fault* fault);
    void closeConnection(const httplib::Request& req);
    static std::string garbageBody(std::size_t bytes);
    static void hugeAnswer(httplib::Response& res, std::size_t bytes, bool chunked);
    bool sleepUnlessStopping(int ms);

    const json& fixture(const std::string& name) const;
    const json* userByToken(const std::string& token) const;
    Answer login(Call& call, bool authV1);
    Answer evaluation(const std::string& op, Call& call);
    Answer questionPage(const std::string& page, Call& call);

    Options options_;
    std::map<std::string, json> fixtures_;
    std::unique_ptr<Curriculum> curriculum_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;

    struct RouteEntry {
        Route handler;
        bool exemptFromToken = false;
    };
    std::map<std::pair<std::string, std::string>, RouteEntry> routes_;

    FaultTable faults_;

    std::mutex logMutex_;
    json log_ = json::array();
    std::ofstream logFile_;

    // What a walk through the app changes.
    struct EvaluationSession {
        int id = 0;
        std::string module;
        int userIndicationNodeId = 0;
        std::size_t position = 0;   // index of the question to ask next
        bool pending = false;       // the question at position was handed out and awaits its answer
        int score = 0;
        int correct = 0;
        json trail = json::array();
    };
    std::mutex stateMutex_;
    std::set<std::string> viewedContents_;
    std::set<long long> viewedNotifications_;
    std::set<long long> viewedTasks_;
    std::set<long long> viewedAchievements_;
    std::map<int, EvaluationSession> sessions_;
    std::map<std::string, json> lastTrail_;  // module code -> trail of its last closed evaluation
    int nextEvaluationId_ = 9001;

    std::mutex stallMutex_;
    std::condition_variable stallChanged_;
    std::uint64_t releaseGeneration_ = 0;
    std::atomic<bool> stopping_{false};
};

}  // namespace schoolserver
