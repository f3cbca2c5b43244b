// Drives the real school-server executable over loopback HTTP and UDP.

#include "support/SchoolServerProcess.h"
#include "support/TempDir.h"
#include "app/brevio/controls/QuestionWebView.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <set>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/syscall.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>

using nlohmann::json;
using vindel::brevio::controls::QuestionWebView;
using vindel::testsupport::SchoolServerProcess;

namespace {

const std::string kUser = "/api/User/v1/", kNav = "/api/Navigation/v1/", kEval = "/api/Evaluation/v1/",
                  kReport = "/api/Report/v1/", kBi = "/api/Intelligence/v1/";

std::unique_ptr<httplib::Client> clientFor(const SchoolServerProcess& server, int readTimeoutSec = 5) {
    auto c = std::make_unique<httplib::Client>("127.0.0.1", server.port());
    c->set_read_timeout(readTimeoutSec);
    c->set_connection_timeout(5);
    return c;
}

httplib::Result post(httplib::Client& c, const std::string& path, const json& body, const std::string& token = "") {
    httplib::Headers h;
    if (!token.empty()) h.emplace("Token", token);
    return c.Post(path.c_str(), h, body.is_null() ? std::string() : body.dump(), "application/json");
}

// The app's unwrapping of a login answer: quotes around braces, CR, LF and backslashes go.
json unwrapLogin(std::string text) {
    for (std::size_t at; (at = text.find("\"{")) != std::string::npos;) text.erase(at, 1);
    for (std::size_t at; (at = text.find("}\"")) != std::string::npos;) text.erase(at + 1, 1);
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\\'; });
    return json::parse(text);
}

const json kTreeDisciplines = {{"MaxDepth", 1}, {"EnableOnly", true}, {"Indicated", true}, {"Level", -1}, {"NodeCode", ""},
                               {"MinDepth", 1}, {"NavigationTypeId", 1}, {"StartNode", -1}, {"Discipline", ""},
                               {"MinLevel", 1}, {"MaxLevel", 9}, {"isVindelIndex", false}, {"isProtectedURL", true}};

json treeRequest(int minDepth, int maxDepth, int startNode, int minLevel = 1, int maxLevel = 9) {
    json r = kTreeDisciplines;
    r["MinDepth"] = minDepth;
    r["MaxDepth"] = maxDepth;
    r["StartNode"] = startNode;
    r["MinLevel"] = minLevel;
    r["MaxLevel"] = maxLevel;
    return r;
}

const std::vector<std::string> kNodeKeys = {
    "Blocked", "BlockedByHomework", "ContentType", "DisciplineId", "IndicatedNode", "HomeworkId", "IndicationType",
    "MaxScore", "MediaType", "MediaName", "LevelName", "NodeScore", "NotifiedNode", "RemedialdNode", "URL", "NewContent",
    "UnfinishedModules", "GoodProficiencyModules", "RegularProficiencyModules", "BadProficiencyModules",
    "NeverDoneProficiencyModules", "NodeProficiency", "Stars", "Trophy", "Navigation", "UserIndicationNodeId"};

void expectNode(const json& node) {
    for (const auto& key : kNodeKeys) EXPECT_TRUE(node.contains(key)) << "node lacks " << key << ": " << node.dump();
    for (const auto& key : {"Level", "ChildNode", "DisciplineCode", "Enable"})
        EXPECT_TRUE(node["Navigation"].contains(key)) << key;
    for (const auto& key : {"Code", "Description", "Name", "NodeId", "NodeTypeId"})
        EXPECT_TRUE(node["Navigation"]["ChildNode"].contains(key)) << key;
    for (auto& [key, _] : node.items()) EXPECT_NE(key[0], '_') << "fixture-only key leaked: " << key;
}

int nodeId(const json& node) { return node["Navigation"]["ChildNode"]["NodeId"].get<int>(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Every route once: a valid JSON answer holding the keys its record declares.
// ---------------------------------------------------------------------------------------------

struct RouteCase {
    const char* name;
    const char* method;
    std::string target;
    json body;
    std::vector<std::string> keys;  // "" = the answer is JSON true
};

class EveryRoute : public ::testing::TestWithParam<RouteCase> {
protected:
    static void SetUpTestSuite() { server_ = new SchoolServerProcess(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    static SchoolServerProcess* server_;
};
SchoolServerProcess* EveryRoute::server_ = nullptr;

const json kEvalOpen = {{"Parameters", {{"EvaluationTypeId", 1}, {"LevelIdentifier", "MAT_N3"}, {"ModuleIdentifier", "MAT_M13111"},
                                        {"HomeworkId", 0}, {"UserIndicationNodeId", 0}, {"ModuleId", 13111},
                                        {"MainQuestionIdentifier", nullptr}}}};
const json kPerformance = {{"UserId", 123}, {"Node", 1}, {"Level", 3}, {"SelectiveAccess", false}, {"BaseProductClientId", 1}};

const RouteCase kRoutes[] = {
    {"PingUser", "GET", kUser + "online/", nullptr, {"Version", "Migration", "Data"}},
    {"PingNavigation", "GET", kNav + "online/", nullptr, {"Version", "Migration", "Data"}},
    {"PingEvaluation", "GET", kEval + "online/", nullptr, {"Version", "Migration", "Data"}},
    {"PingReport", "GET", kReport + "online/", nullptr, {"Version", "Migration", "Data"}},
    {"PingIntelligence", "GET", kBi + "online/", nullptr, {"Version", "Migration", "Data"}},
    {"LoginLocal", "POST", kUser + "authentication/", {{"lgn", "ana"}, {"snh", "ana123"}, {"ipb", "2"}, {"jds", "{Version: '4.0.7',ClientId: 7}"}}, {"sta", "tkr", "tka", "jds"}},
    {"LoginOnline", "POST", "/api/authV1/", {{"lgn", "bruno"}, {"snh", "prof123"}, {"ipb", "2"}, {"jds", "{Version: '4.0.7',ClientId: 6}"}}, {"sta", "tkr", "tka", "jds"}},
    {"ValidateToken", "POST", "/api/validarTokenV1/", {{"token", "sess-ana-7f3a"}}, {"sta", "tipo", "token", "msg", "tka"}},
    {"RefreshToken", "POST", "/api/tokenRefreshV1/", {{"tkr", "refresh-ana-19c2"}}, {"sta", "tipo", "token", "msg", "tka"}},
    {"Authorization", "POST", kUser + "authorization/", {{"ipb", 2}}, {"User", "Token"}},
    {"Apps", "GET", kUser + "app/list?Version=4.0.7", nullptr, {"Apps"}},
    {"Logout", "GET", kUser + "logout?", nullptr, {}},
    {"ModuleAchievement", "GET", kUser + "achievement/module?objectCode=MAT_M13111&disciplineCode=MAT", nullptr, {"Score", "NumStars", "ModuleName", "AxisName", "ModuleBlocked", "Achievements"}},
    {"Achievements", "POST", kUser + "achievement/list", {{"LevelsCodes", {"MAT_N1", "MAT_N3", "MAT_N5"}}}, {"AchievementsLevels", "NotificationCount"}},
    {"AchievementViewed", "POST", kUser + "achievement/viewed", {{"achievementId", 301}}, {}},
    {"AchievementDetails", "GET", kUser + "achievement/?AchievementId=301", nullptr, {"Achievement", "Score", "AxisName", "ModuleName", "ModuleCode"}},
    {"Notifications", "GET", kUser + "notification/list", nullptr, {"Notifications"}},
    {"NotificationViewed", "POST", kUser + "notification/viewed", {{"NotificationId", 802}, {"ObjectCode", "LPT_M23111"}}, {}},
    {"NotificationCount", "GET", kUser + "notification/count", nullptr, {"NotificationCount"}},
    {"Tasks", "GET", kUser + "task/listgroup?history=1&StartDate=0&DeliveryDate=0", nullptr, {"DateTimeNow", "Tasks"}},
    {"TaskViewed", "POST", kUser + "task/viewed", {{"NotificationId", 901}, {"ObjectCode", "MAT_M13111"}}, {}},
    {"TaskCount", "GET", kUser + "task/count", nullptr, {"NotificationCount"}},
    {"TreeDisciplines", "POST", kNav + "navigation/tree", kTreeDisciplines, {"Navigations", "NavigationName", "TotalScore", "NotificationCount", "TaskCount"}},
    {"Contents", "POST", kNav + "navigation/openModule", treeRequest(6, 6, 13111), {"Navigations", "NodeCode", "Evaluation", "EvaluationProficiency", "EvaluationSuccess", "IsHomeworkNode", "IsHomeworkNodeFinished", "TotalScore", "TaskCount"}},
    {"OpenContent", "POST", kNav + "navigation/opencontent", {{"DisciplineCode", "MAT"}, {"ParentNodeCode", "MAT_M13111"}, {"NodeCode", "MAT_C131112"}, {"ContentNum", 10}}, {"MustUpdate"}},
    {"ModuleReset", "POST", kNav + "navigation/restartmodule", {{"NodeCode", "MAT_M13121"}}, {}},
    {"AncestryByCode", "POST", kNav + "navigation/ParentNodesByNode", {{"CodeNode", "MAT_M13111"}}, {"DisciplineName", "DisciplineNodeCode", "AxisNodeCode", "AxisNodeName", "AxisNodeId", "LevelName", "LevelNodeCode", "LevelNodeName", "LevelNodeId", "ModuleNodeCode", "ModuleNodeName", "ModuleNodeId", "ModuleNodeTypeId", "SkillNodeCode", "SkillNodeName", "SkillNodeDescription", "SkillNodeId"}},
    {"AncestryById", "POST", kNav + "navigation/ParentNodesByNode", {{"NodeId", 23111}}, {"DisciplineName", "ModuleNodeCode", "SkillNodeId", "LevelNodeId"}},
    {"IndexVindel", "POST", kNav + "index/listIndexVindelClient", {{"Discipline", "MAT"}}, {"Levels", "Modules"}},
    {"IndexSchool", "POST", kNav + "index/listIndexClient", {{"Discipline", "MAT"}}, {"Levels", "Modules"}},
    {"CheckIndexSchool", "POST", kNav + "index/CheckIndexClient", {{"Discipline", "MAT"}}, {"exists"}},
    {"Indications", "POST", kNav + "indication/list", {{"codDiscipline", "MAT"}}, {"ListIndication"}},
    {"Practices", "POST", kNav + "practice/list64?idUser=123&intMonth=-1", nullptr, {"Practices", "TodayIndex"}},
    {"ProtectedUrl", "POST", kNav + "media/ProtectedURL", {{"IsMedia", false}, {"NodeCode", "MAT_C131115"}}, {"URL", "MediaType"}},
    {"OfflineCacheNavigation", "POST", kNav + "Offline/OfflineCache", nullptr, {""}},
    {"OfflineCacheEvaluation", "POST", kEval + "Offline/OfflineCache", nullptr, {""}},
    {"OfflineCacheReport", "POST", kReport + "Offline/OfflineCache", nullptr, {""}},
    {"EvaluationFind", "POST", kEval + "evaluation/find", kEvalOpen, {"EvaluationId", "MustOpen", "OpenRefused", "UserIndicationNodeId", "ResultData"}},
    {"EvaluationOpen", "POST", kEval + "evaluation/open", kEvalOpen, {"EvaluationId"}},
    {"EvaluationOpen64", "POST", kEval + "evaluation/open64", {{"b64", "eyJwcmF0aWNhIjo2M30="}}, {"EvaluationId", "UserIndicationNodeId"}},
    {"EvaluationList", "POST", kEval + "evaluation/list", {{"NodeId", 13111}}, {"Student", "Class", "School", "ConfMod", "ConfAces", "ConfSeq", "QPrinc", "QPrincPercA", "QRef", "QRefPercA", "QTotal", "QTotalPercA", "Evaluations"}},
    {"ReviewOpen", "GET", kEval + "question/listQuestion?Identifier=MAT_M13111", nullptr, {"Questions"}},
    {"QuestionFind", "POST", kEval + "question/find", {{"idQuestion", 5001}}, {"TitleContent", "QuestionURL", "strData", "QuestionCode"}},
    {"Performance", "POST", kReport + "report/performance_v2", kPerformance, {"Class", "ClassScore", "Student", "Name", "Screen", "School", "OverallClassRanking", "StudentClassRanking", "OverallSchoolRanking", "StudentSchoolRanking", "OverallNationalRanking", "StudentNationalRanking", "SchoolScore", "StudentScore", "NationalScore", "OverallScore"}},
    {"Strengths", "POST", kReport + "report/strongpoints", kPerformance, {"StrongPoints"}},
    {"Weaknesses", "POST", kReport + "report/weakpoints", kPerformance, {"WeakPoints"}},
    {"Detailed", "POST", kReport + "report/performancedetailed", kPerformance, {"Status", "Screen", "Name", "School", "Class", "Student", "MainPerc", "ReinforcePerc", "OverallPercSuccess", "MainAmount", "ReinforceAmount", "TotalAmount", "Childrens"}},
    {"Teachers", "POST", kReport + "report/teacherperformance", kPerformance, {"Classes"}},
    {"MonitoringList", "GET", kReport + "monitoring/list?Interval=1&SelectiveAccess=true&BaseProductClientId=1", nullptr, {"Classes"}},
    {"MonitoringTrack", "GET", kReport + "monitoring/?UserId=456&StudentId=123&Interval=1", nullptr, {"StudentId", "StudentName", "Modules"}},
    {"CustomCube", "POST", kBi + "widget/customcube", {{"cube", "WeeklyScoreEvolutionByStudent"}, {"parameters", {{"iduser", 123}}}, {"groupby", nullptr}}, {"Items"}},
    {"Cube", "POST", kBi + "widget/cube", {{"cube", "ModuleProficiencyAreaByUser"}, {"filter", json::object()}, {"select", nullptr}}, {"Items"}},
};

TEST_P(EveryRoute, AnswersJsonWithTheRecordKeys) {
    const RouteCase& c = GetParam();
    auto client = clientFor(*server_);
    httplib::Headers headers{{"Token", "sess-ana-7f3a"}};
    auto r = std::string(c.method) == "GET" ? client->Get(c.target.c_str(), headers)
                                            : client->Post(c.target.c_str(), headers, c.body.is_null() ? "" : c.body.dump(), "application/json");
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    ASSERT_EQ(r->status, 200) << r->body;
    json answer;
    ASSERT_NO_THROW(answer = json::parse(r->body)) << r->body;
    if (c.keys.size() == 1 && c.keys[0].empty()) {
        EXPECT_EQ(answer, json(true));
        return;
    }
    ASSERT_TRUE(answer.is_object()) << r->body;
    for (const auto& key : c.keys) EXPECT_TRUE(answer.contains(key)) << c.name << " lacks " << key << ": " << r->body;
    EXPECT_EQ(r->body.find("{{SERVER}}"), std::string::npos) << "placeholder not replaced";
}

INSTANTIATE_TEST_SUITE_P(Routes, EveryRoute, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EveryRoute, UnknownRoutesAnswerA404AndOtherMethodsA405) {
    auto client = clientFor(*server_);
    auto missing = client->Get((kUser + "app/lists").c_str());
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    auto wrongMethod = client->Get((kNav + "navigation/tree").c_str());
    ASSERT_TRUE(wrongMethod);
    EXPECT_EQ(wrongMethod->status, 405);
    // The base-URL rule ends every service in a slash; a path without its trailing slash is another route.
    auto noSlash = client->Get((kUser + "online").c_str());
    ASSERT_TRUE(noSlash);
    EXPECT_EQ(noSlash->status, 404);
}

// ---------------------------------------------------------------------------------------------
// Login
// ---------------------------------------------------------------------------------------------

TEST(SchoolServerLogin, AnswersEachUserWithAJdsTextTheAppCanUnwrap) {
    SchoolServerProcess server;
    auto client = clientFor(server);
    struct Row { const char* login; const char* password; int role; const char* token; };
    for (Row row : {Row{"ana", "ana123", 1, "sess-ana-7f3a"}, Row{"bruno", "prof123", 2, "sess-bruno-0b71"}}) {
        auto r = post(*client, kUser + "authentication/", {{"lgn", row.login}, {"snh", row.password}, {"ipb", "2"}, {"jds", "{Version: '4.0.7',ClientId: 7}"}});
        ASSERT_TRUE(r);
        ASSERT_EQ(r->status, 200);
        EXPECT_TRUE(json::parse(r->body)["jds"].is_string()) << "jds travels as a JSON text";
        EXPECT_EQ(r->body.find("StatusCode"), std::string::npos);
        json unwrapped = unwrapLogin(r->body);
        EXPECT_EQ(unwrapped["sta"], 1);
        EXPECT_EQ(unwrapped["jds"]["Token"], row.token);
        const json& user = unwrapped["jds"]["User"];
        EXPECT_EQ(user["RoleTypeId"], row.role);
        for (const char* key : {"UserSabiotalId", "LevelId", "ClassId", "UserName", "SchoolId", "SchoolName", "RoleTypeId",
                                "NotificationCount", "TaskCount", "HasManager", "Atualizado", "SelectiveAccess",
                                "BaseProductClientId", "fpc", "Ranking", "Eula", "AccessMobile", "ClientVersion", "ServerDate"})
            EXPECT_TRUE(user.contains(key)) << key;
    }
}

TEST(SchoolServerLogin, RefusesInEachServicesOwnForm) {
    SchoolServerProcess server;
    auto client = clientFor(server);
    const json wrong = {{"lgn", "ana"}, {"snh", "nope"}, {"ipb", "2"}, {"jds", "{Version: '4.0.7',ClientId: 7}"}};

    auto local = post(*client, kUser + "authentication/", wrong);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->status, 200);
    EXPECT_EQ(json::parse(local->body), json("Auth4#Usuário ou senha inválidos"));

    auto online = post(*client, "/api/authV1/", wrong);
    ASSERT_TRUE(online);
    EXPECT_EQ(online->status, 401);
    EXPECT_EQ(json::parse(online->body), json({{"tipo", "4"}, {"msg", "Usuário ou senha inválidos"}}));

    auto garbage = client->Post((kUser + "authentication/").c_str(), "lgn=ana", "application/json");
    ASSERT_TRUE(garbage);
    EXPECT_EQ(json::parse(garbage->body).get<std::string>().rfind("Auth9#", 0), 0u);
}

TEST(SchoolServerLogin, RequireTokenEndsSessionsWithoutAKnownToken) {
    SchoolServerProcess server({"--require-token"});
    auto client = clientFor(server);
    auto without = client->Get((kUser + "app/list?Version=4.0.7").c_str());
    ASSERT_TRUE(without);
    EXPECT_EQ(without->body, "004.1#Sessão expirada");
    auto with = client->Get((kUser + "app/list?Version=4.0.7").c_str(), {{"Token", "sess-bruno-0b71"}});
    ASSERT_TRUE(with);
    EXPECT_TRUE(json::parse(with->body).contains("Apps"));
    auto ping = client->Get((kUser + "online/").c_str());
    ASSERT_TRUE(ping);
    EXPECT_TRUE(json::parse(ping->body).contains("Version")) << "pings never need a session";
}

// ---------------------------------------------------------------------------------------------
// Curriculum pieces
// ---------------------------------------------------------------------------------------------

// The "Navigations" of a tree request's answer (an empty list when it failed, which the test reports).
static json navigations(httplib::Client& client, const json& request) {
    auto r = post(client, kNav + "navigation/tree", request);
    EXPECT_TRUE(r && r->status == 200);
    return r && r->status == 200 ? json::parse(r->body)["Navigations"] : json::array();
}

TEST(SchoolServerTree, AnswersByDepthOnTheSharedUrl) {
    SchoolServerProcess server;
    auto client = clientFor(server);
    auto tree = [&](const json& request) { return navigations(*client, request); };

    json disciplines = tree(kTreeDisciplines);
    ASSERT_EQ(disciplines.size(), 2u);
    for (const auto& d : disciplines) {
        expectNode(d);
        EXPECT_FALSE(d.contains("Children"));
    }

    json levels = tree(treeRequest(2, 3, 1));  // MAT: three school levels, each with its axes
    ASSERT_EQ(levels.size(), 3u);
    for (const auto& level : levels) {
        expectNode(level);
        ASSERT_TRUE(level.contains("Children"));
        for (const auto& axis : level["Children"]) {
            expectNode(axis);
            EXPECT_FALSE(axis.contains("Children")) << "axes carry no skills at depth 3";
        }
    }
    EXPECT_EQ(tree(treeRequest(2, 2, 1))[0].contains("Children"), false);

    json skills = tree(treeRequest(4, 5, 131, 3, 3));  // same URL, deeper: skills with their modules
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(nodeId(skills[0]), 1311);
    ASSERT_EQ(skills[0]["Children"].size(), 2u);
    EXPECT_EQ(skills[0]["Children"][0]["Navigation"]["ChildNode"]["NodeTypeId"], 2);
    EXPECT_TRUE(tree(treeRequest(4, 5, 131, 5, 5)).empty()) << "the level range filters";

    json indexByLevel = kTreeDisciplines;
    indexByLevel.update({{"MinDepth", 3}, {"MaxDepth", 4}, {"Level", 3}, {"NodeCode", "MAT_N3"}, {"Discipline", "MAT"}, {"isVindelIndex", true}});
    json axes = tree(indexByLevel);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0]["Children"].size(), 2u);

    json byItem = indexByLevel;
    byItem.update({{"MinDepth", -1}, {"MaxDepth", -1}, {"Level", -1}, {"NodeCode", ""}, {"StartNode", 1311}});
    json modules = tree(byItem);
    ASSERT_EQ(modules.size(), 2u);
    EXPECT_EQ(nodeId(modules[0]), 13111);
}

// A scaled curriculum: the fixture's disciplines first, then renamed copies whose subtrees answer
// under their own node ids and codes.
TEST(SchoolServerTree, AScaledCurriculumAnswersCopiesOfEveryDisciplineAsNodesOfTheirOwn) {
    SchoolServerProcess server({"--curriculum-scale", "3"});
    auto client = clientFor(server);
    auto tree = [&](const json& request) { return navigations(*client, request); };
    json disciplines = tree(kTreeDisciplines);
    ASSERT_EQ(disciplines.size(), 6u);
    std::set<long long> ids;
    std::set<std::string> codes, names;
    for (const auto& d : disciplines) {
        const auto& child = d["Navigation"]["ChildNode"];
        ids.insert(child["NodeId"].get<long long>());
        codes.insert(child["Code"].get<std::string>());
        names.insert(child["Name"].get<std::string>());
    }
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(codes.size(), 6u);
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(disciplines[0]["Navigation"]["ChildNode"]["Code"], "MAT") << "the fixture's own come first, unchanged";
    EXPECT_EQ(disciplines[4]["Navigation"]["ChildNode"]["Code"], "MAT_C2");
    EXPECT_EQ(nodeId(disciplines[4]), 1 + 2 * 300000);

    // A copy's levels are its own, and the fixture's are unchanged.
    json levels = tree(treeRequest(2, 3, 1 + 2 * 300000));
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(nodeId(levels[0]), 11 + 2 * 300000);
    EXPECT_EQ(levels[0]["Navigation"]["DisciplineCode"], "MAT_C2");
    EXPECT_EQ(nodeId(tree(treeRequest(2, 3, 1))[0]), 11);

    for (const char* bad : {"0", "5001", "many"})
        EXPECT_THROW(SchoolServerProcess({"--curriculum-scale", bad}), std::runtime_error) << bad;
}

TEST(SchoolServerTree, ContentsCoverEveryMediaTypeAndRememberWhatWasOpened) {
    SchoolServerProcess server;
    auto client = clientFor(server);
    auto contents = [&] {
        auto r = post(*client, kNav + "navigation/openModule", treeRequest(6, 6, 13111));
        EXPECT_TRUE(r && r->status == 200);
        return json::parse(r->body);
    };
    json answer = contents();
    EXPECT_EQ(answer["NodeCode"], "MAT_M13111");
    EXPECT_EQ(answer["Evaluation"]["ContentType"], 29);
    EXPECT_EQ(answer["Evaluation"]["MediaType"], 24);
    std::set<int> media;
    for (const auto& c : answer["Navigations"]) {
        expectNode(c);
        for (const char* key : {"IdConteudoOrdemUsuario", "IdModulo", "Ordem", "Accessed", "Indicated", "Notified", "Remedial",
                                "Configuration", "Viewed", "ByAuthor"})
            EXPECT_TRUE(c.contains(key)) << key;
        media.insert(c["MediaType"].get<int>());
        if (c["MediaType"] == 26) {
            EXPECT_TRUE(json::parse(c["URL"].get<std::string>()).contains("androidPath"));
        }
    }
    EXPECT_EQ(media, (std::set<int>{19, 20, 21, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(answer["Navigations"][1]["Viewed"], false);

    auto opened = post(*client, kNav + "navigation/opencontent", {{"DisciplineCode", "MAT"}, {"ParentNodeCode", "MAT_M13111"}, {"NodeCode", "MAT_C131112"}, {"ContentNum", 10}});
    ASSERT_TRUE(opened);
    EXPECT_EQ(contents()["Navigations"][1]["Viewed"], true);

    auto unknown = post(*client, kNav + "navigation/openModule", treeRequest(6, 6, 999));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->body.rfind("Navigation3#", 0), 0u) << "a coded error, as a school server answers";
}

TEST(SchoolServerTree, AncestryNamesThePathOfAModule) {
    SchoolServerProcess server;
    auto client = clientFor(server);
    auto r = post(*client, kNav + "navigation/ParentNodesByNode", {{"CodeNode", "MAT_M13111"}});
    ASSERT_TRUE(r);
    json a = json::parse(r->body);
    EXPECT_EQ(a["DisciplineNodeCode"], "MAT");
    EXPECT_EQ(a["LevelNodeCode"], "MAT_N3");
    EXPECT_EQ(a["LevelNodeId"], 3) << "the level number, not a node id";
    EXPECT_EQ(a["AxisNodeId"], 131);
    EXPECT_EQ(a["SkillNodeId"], 1311);
    EXPECT_EQ(a["ModuleNodeId"], 13111);
    EXPECT_EQ(a["ModuleNodeTypeId"], 2);
}

// ---------------------------------------------------------------------------------------------
// An evaluation from find to close
// ---------------------------------------------------------------------------------------------

TEST(SchoolServerEvaluation, WalksFindOpenNextAnswerClose) {
    SchoolServerProcess server;
    auto client = clientFor(server);
    auto call = [&](const char* op, const json& body) {
        auto r = post(*client, kEval + "evaluation/" + op, body);
        EXPECT_TRUE(r && r->status == 200);
        return json::parse(r->body);
    };
    json find = call("find", kEvalOpen);
    EXPECT_EQ(find["MustOpen"], true);
    EXPECT_EQ(find["ResultData"]["GraphicData"].size(), 3u) << "the last attempt's trail";
    int id = call("open", kEvalOpen)["EvaluationId"];
    EXPECT_EQ(call("find", kEvalOpen)["EvaluationId"], id);

    const char* answers[] = {"B", "A", "A", "C"};  // right, wrong, right, right
    for (int i = 0; i < 4; ++i) {
        json next = call("next", {{"EvaluationId", id}});
        ASSERT_EQ(next["MustClose"], false);
        const json& pending = next["ResultData"]["GraphicData"].back()[0];
        EXPECT_EQ(pending["TypeId"], 0);
        json answer = call("answer", {{"Time", 9}, {"Answer", answers[i]}, {"EvaluationId", id}});
        EXPECT_EQ(answer["IsCorrect"], i != 1);
        EXPECT_EQ(answer["ResultData"]["MustShowContent"], i == 1);
        const json& step = answer["ResultData"]["GraphicData"].back();
        EXPECT_EQ(step[0]["TypeId"], i == 1 ? 2 : 1);
        EXPECT_EQ(step.size(), i == 1 ? 2u : 1u) << "a wrong answer brings its content into the step";
    }
    EXPECT_EQ(call("next", {{"EvaluationId", id}})["MustClose"], true);
    json close = call("close", {{"EvaluationId", id}});
    EXPECT_EQ(close["Success"], true);
    EXPECT_EQ(close["Score"], 30);
    EXPECT_EQ(close["ResultData"]["AchievementUnlocked"], true);
    EXPECT_EQ(close["ResultData"]["TrophyUnlocked"], false);

    auto gone = post(*client, kEval + "evaluation/next", {{"EvaluationId", id}});
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->body.rfind("Evaluation3#", 0), 0u);
    EXPECT_EQ(call("find", kEvalOpen)["ResultData"]["GraphicData"].size(), 4u) << "find shows the closed attempt";
}

// ---------------------------------------------------------------------------------------------
// Question pages of the viewer
// ---------------------------------------------------------------------------------------------

namespace {

const std::string kViewer = "/Viewer/v1/question/";

json fixtureFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(VINDEL_FIXTURES_DIR) / (name + ".json"));
    return json::parse(in);
}

std::string encoded(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') out += static_cast<char>(c);
        else out += {'%', hex[c >> 4], hex[c & 15]};
    }
    return out;
}

struct Option {
    std::string value, text;
    bool operator==(const Option&) const = default;
};

std::vector<Option> optionsIn(const std::string& html) {
    static const std::regex button(R"re(<button type="button" class="option" data-value="([^"]*)" disabled><span class="letter">[^<]*</span><span class="text">([^<]*)</span></button>)re");
    std::vector<Option> out;
    for (std::sregex_iterator it(html.begin(), html.end(), button), end; it != end; ++it) out.push_back({(*it)[1].str(), (*it)[2].str()});
    return out;
}

std::vector<Option> optionsOf(const json& page) {
    std::vector<Option> out;
    for (const auto& o : page["Options"]) out.push_back({o["Value"].get<std::string>(), o["Text"].get<std::string>()});
    return out;
}

std::string titleOf(const std::string& html) {
    const auto from = html.find("<title>"), to = html.find("</title>");
    return from == std::string::npos || to == std::string::npos ? std::string() : html.substr(from + 7, to - from - 7);
}

// A page the app can run: the app's bridge script exactly where the app puts it into texts it loads,
// the page's own functions, and the fixture's options, the question's correct answer among them.
void expectQuestionPage(const httplib::Result& r, const json& question, const std::string& place) {
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200) << r->body;
    EXPECT_EQ(r->get_header_value("Content-Type"), "text/html; charset=utf-8");
    const std::string& html = r->body;
    EXPECT_EQ(html.find("<head>"), html.find("<head><script type=\"text/javascript\">" + QuestionWebView::bridgeScript() + "</script>"));
    for (const char* name : {"\"as_select\"", "window.js_validate", "window.js_cancel"})
        EXPECT_NE(html.find(name), std::string::npos) << name;
    EXPECT_EQ(titleOf(html), place);
    EXPECT_EQ(titleOf(html).find("Erro"), std::string::npos) << "the app would take it for a failed page";
    const json page = fixtureFile("evaluations")["pages"][question["QuestionIdentifier"].get<std::string>()];
    EXPECT_NE(html.find(page["Statement"].get<std::string>()), std::string::npos);
    const auto options = optionsIn(html);
    EXPECT_EQ(options, optionsOf(page));
    EXPECT_TRUE(std::any_of(options.begin(), options.end(), [&](const Option& o) { return o.value == question["CorrectAnswer"]; }))
        << question.dump();
}

void expectErrorPage(const httplib::Result& r) {
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 404);
    EXPECT_NE(titleOf(r->body).find("Erro"), std::string::npos) << r->body;
    EXPECT_TRUE(optionsIn(r->body).empty());
}

}  // namespace

TEST(SchoolServerQuestionPages, EveryFixtureQuestionIsServedByIdentifierAndByNumber) {
    SchoolServerProcess server;
    auto client = clientFor(server);
    const std::string size = "&width=400&height=300";  // as the question panel appends them
    int served = 0;
    const json evaluations = fixtureFile("evaluations");
    for (const auto& [module, fixture] : evaluations["modules"].items()) {
        const json& questions = fixture["questions"];
        for (std::size_t i = 0; i < questions.size(); ++i) {
            const json& q = questions[i];
            const std::string place = "Questão " + std::to_string(i + 1) + " de " + std::to_string(questions.size());
            SCOPED_TRACE(q.dump());
            expectQuestionPage(client->Get(kViewer + "fornavigation?Identifier=" + encoded(q["QuestionIdentifier"].get<std::string>()) + size), q, place);
            for (const char* page : {"forperformance", "formonitoring"})
                expectQuestionPage(client->Get(kViewer + page + "?id=" + std::to_string(q["Id"].get<int>()) + size), q, place);
            ++served;
        }
    }
    EXPECT_EQ(served, 17);

    // The question record of the reports points at the page of its own question.
    auto found = post(*client, kEval + "question/find", {{"idQuestion", 5001}});
    ASSERT_TRUE(found);
    const std::string url = json::parse(found->body)["QuestionURL"];
    ASSERT_EQ(url.rfind(server.baseUrl() + kViewer, 0), 0u) << url;
    const json& first = evaluations["modules"]["MAT_M13111"]["questions"][0];
    expectQuestionPage(client->Get(url.substr(server.baseUrl().size()) + size), first, "Questão 1 de 4");
}

TEST(SchoolServerQuestionPages, TheEvaluationPageShowsTheQuestionTheSessionIsAt) {
    SchoolServerProcess server;
    auto client = clientFor(server);
    auto call = [&](const char* op, const json& body) {
        auto r = post(*client, kEval + "evaluation/" + op, body);
        EXPECT_TRUE(r && r->status == 200);
        return r ? json::parse(r->body) : json();
    };
    const int id = call("open", kEvalOpen)["EvaluationId"];
    const std::string pageUrl = kViewer + "forevaluation?id=" + std::to_string(id) + "&width=400&height=300";
    const json questions = fixtureFile("evaluations")["modules"]["MAT_M13111"]["questions"];
    for (std::size_t i = 0; i < questions.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(call("next", {{"EvaluationId", id}})["MustClose"], false);
        auto r = client->Get(pageUrl);
        expectQuestionPage(r, questions[i], "Questão " + std::to_string(i + 1) + " de 4");
        // The option the fixture calls right is the one the server takes as right.
        const json verdict = call("answer", {{"Time", 5}, {"Answer", questions[i]["CorrectAnswer"]}, {"EvaluationId", id}});
        EXPECT_EQ(verdict["IsCorrect"], true);
    }
    expectErrorPage(client->Get(pageUrl));  // nothing left to answer
    call("close", {{"EvaluationId", id}});
    expectErrorPage(client->Get(pageUrl));
}

TEST(SchoolServerQuestionPages, UnknownQuestionsGetAnErrorPageAndRequestTextsAreEscaped) {
    SchoolServerProcess server;
    auto client = clientFor(server);
    const std::string hostile = "</script><script>alert(\"x\")</script>'&{{SERVER}}";
    const std::string escaped = "&lt;/script&gt;&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;&#39;&amp;&#123;&#123;SERVER}}";
    for (const std::string& target : std::vector<std::string>{
             "fornavigation?Identifier=" + encoded(hostile), "forperformance?id=" + encoded(hostile), "formonitoring?id=5001x",
             "forperformance?id=99999999999999999999999", "forevaluation?id=9001", "forevaluation?id=-1", "fornavigation",
             "fornavigation?Identifier=Q13111-9&width=400&height=300"}) {
        SCOPED_TRACE(target);
        auto r = client->Get(kViewer + target);
        expectErrorPage(r);
        if (target.find("script") == std::string::npos) continue;
        EXPECT_EQ(r->body.find(hostile), std::string::npos);
        EXPECT_EQ(r->body.find("<script>alert"), std::string::npos);
        EXPECT_NE(r->body.find(escaped), std::string::npos) << "shown to a person, as text";
    }
    // A page that is found shows what was asked, escaped too.
    auto r = client->Get(kViewer + "fornavigation?Identifier=Q13111-1&width=" + encoded(hostile));
    const json first = fixtureFile("evaluations")["modules"]["MAT_M13111"]["questions"][0];
    expectQuestionPage(r, first, "Questão 1 de 4");
    EXPECT_EQ(r->body.find(hostile), std::string::npos);
    EXPECT_NE(r->body.find("width = " + escaped), std::string::npos);
}

TEST(SchoolServerQuestionPages, AFixtureWhosePagesDoNotFitItsQuestionsIsRefused) {
    struct Breakage {
        const char* says;
        std::function<void(json&)> apply;
    };
    const Breakage breakages[] = {
        {"\"E\" of question Q11111-2 is no option", [](json& e) { e["modules"]["MAT_M11111"]["questions"][1]["CorrectAnswer"] = "E"; }},
        {"question Q13121-2 of MAT_M13121 has no entry in \"pages\"", [](json& e) { e["pages"].erase("Q13121-2"); }},
        {"page Q23111-1 has the option B twice", [](json& e) { e["pages"]["Q23111-1"]["Options"][0]["Value"] = "B"; }},
        {"page Q13111-4 needs at least two \"Options\"", [](json& e) { e["pages"]["Q13111-4"]["Options"] = json::array(); }},
    };
    for (const auto& b : breakages) {
        SCOPED_TRACE(b.says);
        vindel::testsupport::TempDir dir;
        for (const auto& entry : std::filesystem::directory_iterator(VINDEL_FIXTURES_DIR))
            std::filesystem::copy(entry.path(), dir / entry.path().filename().string());
        json evaluations = fixtureFile("evaluations");
        b.apply(evaluations);
        std::ofstream(dir / "evaluations.json") << evaluations.dump();
        auto r = SchoolServerProcess::runToEnd({"--fixtures", dir.path().string(), "--no-announce", "--http", "127.0.0.1:0"});
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.output.find(b.says), std::string::npos) << r.output;
    }
}

// ---------------------------------------------------------------------------------------------
// Faults on demand
// ---------------------------------------------------------------------------------------------

TEST(SchoolServerFaults, EachKindReachesTheClient) {
    SchoolServerProcess server;
    const std::string route = kUser + "app/list";
    auto get = [&](int readTimeoutSec = 5) { return clientFor(server, readTimeoutSec)->Get((route + "?Version=4.0.7").c_str()); };
    auto fault = [&](json desc) {
        desc["route"] = route;
        desc["times"] = 1;
        ASSERT_EQ(json::parse(server.setFault(desc.dump())), json({{"ok", true}}));
    };

    fault({{"kind", "status"}, {"status", 500}, {"body", "<html><body class=\"x\">oops</body></html>"}, {"contentType", "text/html"}});
    auto r = get();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 500);
    EXPECT_NE(r->body.find("<body class"), std::string::npos);

    fault({{"kind", "status"}, {"status", 307}, {"headers", {{"Location", server.baseUrl() + kUser + "online/"}}}});
    r = get();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 307);
    EXPECT_EQ(r->get_header_value("Location"), server.baseUrl() + kUser + "online/");

    fault({{"kind", "coded"}, {"code", "004.2"}, {"message", "Timeout"}});
    r = get();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "004.2#Timeout");

    fault({{"kind", "malformed"}});
    r = get();
    ASSERT_TRUE(r);
    EXPECT_FALSE(json::accept(r->body)) << r->body;

    fault({{"kind", "truncated"}});
    r = get();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_FALSE(json::accept(r->body)) << r->body;
    EXPECT_EQ(r->body.substr(0, 8), std::string("{\"Apps\":"));

    fault({{"kind", "close"}});
    EXPECT_FALSE(get()) << "the connection closes without an answer";

    fault({{"kind", "cut"}, {"afterBytes", 10}});
    EXPECT_FALSE(get()) << "the body stops short of its length";

    fault({{"kind", "stall"}, {"afterBytes", 5}});
    EXPECT_FALSE(get(1)) << "a stalled answer runs into the client's idle time-out";
    server.releaseStalls();

    fault({{"kind", "redirect"}, {"location", "{{SERVER}}/elsewhere"}});
    r = get();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 307);
    EXPECT_EQ(r->get_header_value("Location"), server.baseUrl() + "/elsewhere");
    fault({{"kind", "redirect"}, {"status", 302}, {"location", "http://localhost:1/"}});
    r = get();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 302);
    EXPECT_EQ(r->get_header_value("Location"), "http://localhost:1/");

    fault({{"kind", "garbage"}, {"bytes", 100}});
    r = get();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body.size(), 100u + std::string(R"({"garbage":""})").size());
    EXPECT_FALSE(json::accept(r->body)) << "not UTF-8";

    for (bool chunked : {false, true}) {
        fault({{"kind", "huge"}, {"bytes", 3 << 20}, {"chunked", chunked}});
        r = get();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
        EXPECT_EQ(r->body.size(), std::size_t(3) << 20);
        EXPECT_EQ(r->has_header("Content-Length"), !chunked);
        EXPECT_EQ(json::parse(r->body)["pad"].get<std::string>().size(), (std::size_t(3) << 20) - 10);
    }

    r = get();
    ASSERT_TRUE(r) << "faults with times 1 are used up";
    EXPECT_TRUE(json::parse(r->body).contains("Apps"));
}

TEST(SchoolServerFaults, AStalledAnswerFinishesWhenReleased) {
    SchoolServerProcess server;
    server.setFault(json({{"route", kUser + "online/"}, {"kind", "stall"}, {"afterBytes", 3}}).dump());
    std::optional<std::string> body;
    std::thread waiter([&] {
        if (auto r = clientFor(server, 20)->Get((kUser + "online/").c_str())) body = r->body;
    });
    // The request reaches the log before its answer stalls.
    for (int i = 0; i < 500 && json::parse(server.requestLog()).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    server.releaseStalls();
    waiter.join();
    ASSERT_TRUE(body);
    EXPECT_EQ(json::parse(*body)["Data"], "User");
}

TEST(SchoolServerFaults, BadFaultSpecsAreRefusedWithAReason) {
    SchoolServerProcess server;
    for (const char* desc : {R"({"kind":"status","status":500})", R"({"route":"/x","kind":"explode"})",
                             R"({"route":"/x","kind":"status"})", R"({"route":"/x","kind":"stall"})", "not json",
                             R"({"route":"/x","kind":"redirect"})", R"({"route":"/x","kind":"redirect","location":"/y","status":200})",
                             R"({"route":"/x","kind":"huge","bytes":0})", R"({"route":"/x","kind":"huge","chunked":"yes"})"}) {
        json answer = json::parse(server.setFault(desc));
        EXPECT_TRUE(answer.contains("error")) << desc;
    }
    auto refused = SchoolServerProcess::runToEnd({"--http", "127.0.0.1:0", "--no-announce", "--fault", R"({"kind":"delay"})"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.output.find("route"), std::string::npos) << refused.output;
}

TEST(SchoolServerFaults, MatchTakesOnlyRequestsWhoseBodyHoldsTheFields) {
    // One module's deep link refused, the levels of a deep link (depth 2 only) refused.
    SchoolServerProcess server(
        {"--fault", json({{"route", kNav + "navigation/ParentNodesByNode"}, {"match", {{"NodeId", 13111}}},
                          {"kind", "coded"}, {"code", "Navigation5"}, {"message", "Módulo recusado"}})
                        .dump(),
         "--fault", json({{"route", kNav + "navigation/tree"}, {"match", {{"MinDepth", 2}, {"MaxDepth", 2}}},
                          {"kind", "status"}, {"status", 500}})
                        .dump()});
    auto client = clientFor(server);
    auto ancestry = [&](const json& body) { return post(*client, kNav + "navigation/ParentNodesByNode", body); };
    auto r = ancestry({{"NodeId", 13111}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "Navigation5#Módulo recusado");
    r = ancestry({{"NodeId", 13111}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "Navigation5#Módulo recusado") << "a fault without times stays";
    r = ancestry({{"CodeNode", "MAT_M13111"}});
    ASSERT_TRUE(r);
    EXPECT_EQ(json::parse(r->body)["ModuleNodeId"], 13111) << "the same module asked by code is not matched";
    r = ancestry({{"NodeId", "13111"}});
    ASSERT_TRUE(r);
    EXPECT_NE(r->body.rfind("Navigation5#Módulo recusado", 0), 0u) << "a value of another type is another value";

    r = post(*client, kNav + "navigation/tree", treeRequest(2, 2, -1));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 500);
    r = post(*client, kNav + "navigation/tree", treeRequest(2, 3, -1));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200) << "the level step's own request goes through";
    EXPECT_EQ(clientFor(server)->Get((kNav + "online/").c_str())->status, 200);

    json refused = json::parse(server.setFault(R"({"route":"/x","kind":"close","match":[1]})"));
    EXPECT_TRUE(refused.contains("error"));
}

TEST(SchoolServerFaults, WildcardCoversEveryRouteAndDelayStillAnswers) {
    SchoolServerProcess server({"--fault", R"({"route":"*","kind":"coded","code":"NoSession","message":"Sem sessão"})"});
    auto client = clientFor(server);
    auto r = client->Get((kNav + "online/").c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "NoSession#Sem sessão");
    server.clearFaults();
    server.setFault(json({{"route", kNav + "online/"}, {"kind", "delay"}, {"delayMs", 50}}).dump());
    r = client->Get((kNav + "online/").c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(json::parse(r->body)["Data"], "Navigation");
}

// ---------------------------------------------------------------------------------------------
// Request log
// ---------------------------------------------------------------------------------------------

// The server's end of a kept-alive connection sends without waiting to fill a segment: an answer
// written in two pieces would otherwise wait for the client's delayed acknowledgement on every
// reused connection. Looked at on the server's own socket, borrowed from the running process.
TEST(SchoolServerConnections, AnswerWithoutWaitingForAFullSegment) {
    SchoolServerProcess server;
    // A plain socket of our own, so its local port names the server's end of it.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(server.port()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    const std::string get = "GET /__control/log HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";
    ASSERT_EQ(::send(fd, get.data(), get.size(), 0), static_cast<ssize_t>(get.size()));
    char buf[4096];
    ASSERT_GT(::recv(fd, buf, sizeof buf, 0), 0);  // answered: the server holds the connection now
    sockaddr_in mine{};
    socklen_t len = sizeof mine;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&mine), &len);

    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, server.pid(), 0));
    if (pidfd < 0) GTEST_SKIP() << "cannot reach the server's sockets here: " << std::strerror(errno);
    bool found = false;
    int noDelay = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(server.pid()) + "/fd")) {
        const int remote = std::atoi(entry.path().filename().c_str());
        const int local = static_cast<int>(::syscall(SYS_pidfd_getfd, pidfd, remote, 0));
        if (local < 0) {
            if (errno == EPERM || errno == ENOSYS) GTEST_SKIP() << "cannot borrow the server's sockets here";
            continue;
        }
        sockaddr_in peer{};
        socklen_t peerLen = sizeof peer;
        if (::getpeername(local, reinterpret_cast<sockaddr*>(&peer), &peerLen) == 0 && peer.sin_family == AF_INET &&
            peer.sin_port == mine.sin_port) {
            socklen_t optLen = sizeof noDelay;
            found = ::getsockopt(local, IPPROTO_TCP, TCP_NODELAY, &noDelay, &optLen) == 0;
        }
        ::close(local);
        if (found) break;
    }
    ::close(pidfd);
    ::close(fd);
    ASSERT_TRUE(found) << "no server socket connected to our port";
    EXPECT_NE(noDelay, 0);
}

TEST(SchoolServerLog, RecordsMethodPathHeadersAndBodyButNotControlRoutes) {
    vindel::testsupport::TempDir dir;
    const auto logFile = dir / "requests.jsonl";
    SchoolServerProcess server({"--log", logFile.string()});
    auto client = clientFor(server);
    post(*client, kNav + "indication/list", {{"codDiscipline", "LPT"}}, "sess-ana-7f3a");
    client->Get((kUser + "task/listgroup?history=1&StartDate=0&DeliveryDate=0").c_str(), {{"DateUtc", "1718000000000"}});
    server.setFault(json({{"route", "/nowhere"}, {"kind", "close"}}).dump());

    json log = json::parse(server.requestLog());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0]["method"], "POST");
    EXPECT_EQ(log[0]["path"], kNav + "indication/list");
    EXPECT_EQ(json::parse(log[0]["body"].get<std::string>()), json({{"codDiscipline", "LPT"}}));
    bool sawToken = false;
    for (const auto& h : log[0]["headers"]) sawToken = sawToken || (h[0] == "Token" && h[1] == "sess-ana-7f3a");
    EXPECT_TRUE(sawToken) << log[0]["headers"].dump();
    EXPECT_EQ(log[1]["target"], kUser + "task/listgroup?history=1&StartDate=0&DeliveryDate=0");
    EXPECT_EQ(log[1]["query"]["history"], "1");

    std::ifstream in(logFile);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        EXPECT_TRUE(json::accept(line)) << line;
        ++lines;
    }
    EXPECT_EQ(lines, 2);

    server.clearLog();
    EXPECT_TRUE(json::parse(server.requestLog()).empty());
}

// ---------------------------------------------------------------------------------------------
// Announcement and command line
// ---------------------------------------------------------------------------------------------

TEST(SchoolServerAnnouncement, SendsTheAnnouncementAtStartAndThenRepeatedly) {
    int sock = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    const int port = ntohs(addr.sin_port);

    SchoolServerProcess server({"--announce", "127.0.0.1:" + std::to_string(port), "--announce-interval-ms", "100",
                                "--announce-name", "SALA 2", "--announce-guid", "g-42"});
    for (int i = 0; i < 2; ++i) {
        pollfd p{sock, POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 5000), 1) << "announcement " << i;
        char buf[256];
        ssize_t n = recv(sock, buf, sizeof buf, 0);
        EXPECT_EQ(std::string(buf, std::max<ssize_t>(n, 0)), "r[SALA 2|g-42]");
    }
    close(sock);
}

TEST(SchoolServerAnnouncement, FloodComesFromEverNewAddresses) {
    int sock = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_ANY);  // the flood's senders are 127.0.x.y
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    const int port = ntohs(addr.sin_port);

    SchoolServerProcess server({"--announce", "127.0.0.1:" + std::to_string(port), "--announce-flood", "40",
                                "--announce-flood-interval-ms", "1"});
    std::set<std::string> senders;
    while (senders.size() < 40) {
        pollfd p{sock, POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 5000), 1) << "after " << senders.size() << " senders";
        char buf[256];
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        ssize_t n = recvfrom(sock, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        const std::string text(buf, std::max<ssize_t>(n, 0));
        char ip[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &from.sin_addr, ip, sizeof ip);
        if (text.rfind("r[INTRUSO ", 0) != 0) continue;  // the server's own announcement
        senders.insert(ip);
    }
    EXPECT_TRUE(senders.count("127.0.0.2"));
    EXPECT_TRUE(senders.count("127.0.0.41"));
    close(sock);
}

TEST(SchoolServerCommandLine, HelpAndRefusals) {
    auto help = SchoolServerProcess::runToEnd({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* word : {"--http", "--announce", "--fixtures", "--ready-file", "/__control/fault", "listening on"})
        EXPECT_NE(help.output.find(word), std::string::npos) << word;

    struct Refusal { std::vector<std::string> args; const char* says; };
    for (const auto& row : {Refusal{{"--http", "0.0.0.0:8080"}, "loopback"}, Refusal{{"--http", "192.168.1.4:62827"}, "loopback"},
                            Refusal{{"--announce", "255.255.255.255:21013"}, "loopback"},
                            Refusal{{"--announce-name", "São"}, "--announce-name"}, Refusal{{"--http", "nonsense"}, "HOST:PORT"},
                            Refusal{{"--fixtures", "/nonexistent/fixtures", "--no-announce"}, "does not exist"}}) {
        auto r = SchoolServerProcess::runToEnd(row.args);
        EXPECT_NE(r.exitCode, 0) << row.args[0];
        EXPECT_NE(r.output.find(row.says), std::string::npos) << r.output;
    }
}

TEST(SchoolServerCommandLine, PrintsWhereItListensAndStopsOnSigterm) {
    SchoolServerProcess server;
    EXPECT_NE(server.output().find("listening on " + server.baseUrl()), std::string::npos) << server.output();
    EXPECT_TRUE(server.isRunning());
    server.stop();
    EXPECT_FALSE(server.isRunning());
}
