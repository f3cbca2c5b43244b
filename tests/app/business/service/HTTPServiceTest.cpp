// The HTTP connector against real loopback servers: URLs, headers, operations, faults, redirects.

#include <gtest/gtest.h>

#include <set>

#include <functional>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "RawHttpServer.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "TlsLoopbackServer.h"
#include "app/business/service/CodedMessage.h"
#include "ServiceFixture.h"
#include "app/business/service/OnlineResponseVO.h"
#include "app/business/service/vo/apps/academy/PracticeRecords.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/business/service/vo/apps/monitoring/MonitoringRecords.h"
#include "app/business/service/vo/apps/notification/NotificationRecords.h"
#include "app/business/service/vo/apps/performance/PerformanceRecords.h"
#include "app/business/service/vo/apps/performance/PerformanceRequestVO.h"
#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "app/business/service/vo/bi/BIRecords.h"
#include "app/business/service/vo/evaluation/EvaluationRequests.h"
#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/service/vo/navigation/AncestryRecords.h"
#include "app/business/service/vo/navigation/ContentRecords.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/business/service/vo/navigation/LegacyRecords.h"
#include "app/business/service/vo/navigation/NavigationRequestVO.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/business/service/vo/report/AttemptRecords.h"
#include "app/business/service/vo/token/TokenRecords.h"
#include "app/business/service/vo/user/AppRecords.h"
#include "app/business/service/vo/user/AuthenticationRequestVO.h"
#include "app/business/service/vo/user/LoginRequestVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/error/VDLError.h"

namespace vindel::business::service::testing {
namespace {

using testsupport::ScriptedAnswer;
using Json = nlohmann::json;

// Builds a request record with its defaults, then lets the optional callback change the members
// that a test cares about. Without a callback the record goes out untouched, which is how the
// operation table checks how unset members are written.
template <class T>
In<T> rec(std::function<void(T&)> fill = {}) {
    auto r = std::make_shared<T>();
    if (fill) fill(*r);
    return r;
}

// Each kind reads as itself only: a record as its own type (not as a record nobody answers with),
// a text or a truth value as that; every other reading gives nothing.
template <class T>
bool holds(const ServiceAnswer& v) {
    return answerRecord<T>(v) && !answerRecord<vo::navigation::NavigationRequestVO>(v) && !answerValue<std::string>(v) &&
           !answerValue<bool>(v);
}
// The record an answer must hold: a missing one fails the test instead of being read through null.
template <class T>
std::shared_ptr<T> recordIn(const ServiceResult& r) {
    auto record = answerRecord<T>(r);
    if (!record) throw std::runtime_error("the answer holds no such record");
    return record;
}
bool holdsJson(const ServiceAnswer& v) {
    // Some operations have no record type and answer with the parsed JSON itself. get_if gives
    // null when the answer holds another kind, and the shared pointer inside may be null as well,
    // so both are tested before the answer counts as JSON.
    const auto* object = std::get_if<std::shared_ptr<const Json>>(&v);
    return object && *object && !answerRecord<platform::json::Record>(v) && !answerValue<std::string>(v);
}
bool holdsText(const ServiceAnswer& v) {
    return answerValue<std::string>(v) && !answerRecord<platform::json::Record>(v) && !answerValue<bool>(v);
}
bool holdsTrue(const ServiceAnswer& v) {
    // The comparison with true rejects an answer of false as well as one that holds no truth value
    // at all.
    return answerValue<bool>(v) == true && !answerRecord<platform::json::Record>(v) && !answerValue<std::string>(v);
}

// The tests share one pattern: script the server's answer for a method and path, send through a
// connector, wait until the listener has heard something, then compare the fault or result and the
// requests the server saw. Model constants are changed freely by the tests, so a new test should
// set those it depends on and not assume what an earlier one left.
class HTTPServiceTest : public ServiceFixture {};

// ---- URLs of each service ---------------------------------------------------------------------------

TEST_F(HTTPServiceTest, EachServicePingReachesItsBaseUrl) {
    // The base address has several shapes: most services sit under /api with name and version,
    // authV1 has no separate version part, TokenSabiota adds nothing to /api, and Viewer leaves
    // /api out. A change in how addresses are joined shows up here first.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"User", "/api/User/v1/online/"},           {"Navigation", "/api/Navigation/v1/online/"},
        {"authV1", "/api/authV1/online/"},          {"TokenSabiota", "/api/online/"},
        {"Evaluation", "/api/Evaluation/v1/online/"}, {"Report", "/api/Report/v1/online/"},
        {"Viewer", "/Viewer/v1/online/"},           {"Intelligence", "/api/Intelligence/v1/online/"},
    };
    for (const auto& [service, path] : rows) {
        SCOPED_TRACE(service);
        // The server is shared by all rows, so its list is emptied to make the count of one belong
        // to this row alone.
        server.clearRequests();
        server.answer("GET", path, ScriptedAnswer{200, {}, R"({"Version":"1.2","Migration":"77"})"});
        Heard heard;
        ASSERT_TRUE(answer(connector(service)->online(), heard));
        ASSERT_EQ(server.requestCount(), 1u);
        EXPECT_EQ(server.requests()[0].target, path);
        if (service == "authV1") continue;  // a 200 from authV1 is read as a login answer
        ASSERT_EQ(heard.results.size(), 1u);
        if (service == "Viewer") {
            // The viewer answers with the address of the page, not with the body, although the
            // server sent the same JSON as for the other services.
            EXPECT_EQ(answerValue<std::string>(heard.results[0]), server.url(path));
        } else {
            auto online = answerRecord<OnlineResponseVO>(heard.results[0]);
            ASSERT_TRUE(online);
            EXPECT_EQ(online->Version, "1.2");
            EXPECT_EQ(online->Migration, "77");
        }
    }
}

// ---- Headers ------------------------------------------------------------------------------------------

TEST_F(HTTPServiceTest, HeadersGoOutInOrderWithTheirValues) {
    // This server keeps the request head as plain text, so the order and the spelling of the
    // header lines can be compared, which parsed headers would not show.
    RawHttpServer raw("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    model::Constants::ENDPOINT = raw.baseUrl();
    model::Constants::TOKEN = "tok-1";
    Heard heard;
    ASSERT_TRUE(answer(services.service(serverNamed("User"), "0123456789abcdef0123456789abcdef")->online(), heard));
    const std::string head = raw.head();
    const std::vector<std::string> order = {"Accept: application/json", "User-Agent: VindelEscola/4.0.7 (",
                                            "GUID: 0123456789abcdef0123456789abcdef", "AppVersion: 4.0.7.00000",
                                            "DeviceType:", "OSVersion:", "DateUtc: ", "Token: tok-1"};
    // Each search starts just after the beginning of the previous match, so a header that stands
    // before its predecessor is not found and fails as out of order. Entries without a value, such
    // as DeviceType, check just presence and place, since their text depends on the machine.
    std::size_t at = 0;
    for (const auto& line : order) {
        const auto found = head.find("\r\n" + line, at);
        ASSERT_NE(found, std::string::npos) << line << " missing or out of order in\n" << head;
        at = found + 1;
    }
    // The 9 skips the label "DateUtc: " and the 13 takes the digits of a present-day time in
    // milliseconds since 1970. The value may differ from the fixture's clock by up to 60,000 ms,
    // one minute.
    const auto date = head.substr(head.find("DateUtc: ") + 9, 13);
    EXPECT_NEAR(std::stod(date), static_cast<double>(clock.wallMs()), 60'000);
}

TEST_F(HTTPServiceTest, NoTokenHeaderWithoutSessionAndPlatformHeadersOnAndroid) {
    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{200, {}, "{}"});
    // The platform text decides the DeviceType header, while OSVersion is taken from
    // ANDROID_VERSION: the test expects 9.0 and not the 9 written in the platform text.
    brevio::utils::Information::setPlatformText("AND 9");
    model::Constants::ANDROID_VERSION = "9.0";
    model::Constants::APP_VERSION_BUILD.clear();
    Heard heard;
    ASSERT_TRUE(answer(connector("User")->online(), heard));
    const auto r = server.requests().at(0);
    // Asking for all values tells a header that was not sent (an empty list) from one that was
    // sent with empty text.
    EXPECT_TRUE(r.headerValues("Token").empty());
    EXPECT_EQ(r.header("DeviceType"), "Android");
    EXPECT_EQ(r.header("OSVersion"), "9.0");
    EXPECT_EQ(r.header("AppVersion"), "4.0.7");  // the label alone while the build text is unset
}

// Overlapping requests each send the id their connector was made for, and none of those
// connectors is a new one of Services; a connector made for no request sends the header empty.
TEST_F(HTTPServiceTest, EachRequestCarriesTheIdItsConnectorWasMadeFor) {
    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{200, {}, "{}"});
    const auto user = serverNamed("User");
    Heard heard;
    // Both requests start before the loop runs, so they overlap. Were the id kept in one shared
    // place, the second would overwrite the first and both would carry id-b.
    for (const char* id : {"id-a", "id-b"}) services.service(user, id)->online()->addResponder(recorder(heard));
    ASSERT_TRUE(loop.runUntil([&] { return heard.count() == 2; }, 5000));
    // The two requests may reach the server in either order, so the ids are compared as a
    // multiset. It still notices a repeated or a missing id.
    std::multiset<std::vector<std::string>> sent;
    for (const auto& r : server.requests()) sent.insert(r.headerValues("GUID"));
    EXPECT_EQ(sent, (std::multiset<std::vector<std::string>>{{"id-a"}, {"id-b"}}));
    EXPECT_EQ(services.buildCount(), 1);

    RawHttpServer raw("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    model::Constants::ENDPOINT = raw.baseUrl();
    Heard plain;
    ASSERT_TRUE(answer(services.service(user)->online(), plain));
    // The raw head is needed again to see that the header line is present with nothing after the
    // colon, which is different from leaving it out.
    EXPECT_NE(raw.head().find("\r\nGUID:\r\n"), std::string::npos) << raw.head();
}

// ---- Operations ---------------------------------------------------------------------------------------

struct OperationRow {
    // One row describes one operation from the call to the kind of answer. The name also becomes
    // the test's name, so it must be unique in the table and made of letters, digits or
    // underscores.
    const char* name;
    const char* service;
    // The row holds a function and not a finished call, so that each test can send it through a
    // connector of its own fixture, to the port that its server has at that moment.
    std::function<ServiceCallPtr(Connector&)> send;
    const char* method;
    const char* target;   // path and query
    // An empty string is a third case: the body must be a JSON object, but no particular key is
    // looked for. That suits requests whose default record writes no member worth naming.
    const char* bodyKey;  // a key the JSON body holds; nullptr: no body
    std::function<bool(const ServiceAnswer&)> answerIs;
};

// The table is built when the parameterized tests are registered, before any fixture is set up. It
// must therefore not touch the server, the endpoint or a connector; records are created when a row
// is sent.
std::vector<OperationRow> operationRows() {
    namespace nav = vo::navigation;
    namespace ev = vo::evaluation;
    namespace ach = vo::apps::achievements;
    namespace perf = vo::apps::performance;
    namespace mon = vo::apps::monitoring;
    // These helpers are local to the function, so the rows that use them capture by copy; a
    // reference would dangle once the table has been returned.
    auto navReq = [] { return rec<nav::NavigationRequestVO>(); };
    auto perfReq = [] { return rec<perf::PerformanceRequestVO>([](auto& r) { r.UserId = 5; }); };
    auto view = [] { return rec<vo::report::QuestionViewRequestVO>([](auto& r) { r.id = 7; r.width = 400; r.height = 300; }); };
    // Targets are compared letter by letter, query included, so the rows fix how unset members are
    // written: tasks sends NaN for dates, moduleAchievement sends null, practices sends -1 for the
    // month and logout keeps a bare question mark. In reviewOpen the value "M 1&x=2" becomes
    // M%201%26x%3D2, so that its & and = cannot be taken for a further parameter. Being a POST
    // does not imply a body: practices and offlineCache send none. The three operations levels,
    // skills and modules share one address and differ just in the record that reads the answer.
    return {
        {"online", "Evaluation", [](Connector& c) { return c.online(); }, "GET", "/api/Evaluation/v1/online/", nullptr, holds<OnlineResponseVO>},
        {"loginAuth", "authV1", [](Connector& c) { return c.login(rec<vo::user::LoginRequestVO>([](auto& r) { r.lgn = "ana"; })); }, "POST", "/api/authV1/", "lgn", holds<vo::user::LoginResponseVO>},
        {"loginLocal", "User", [](Connector& c) { return c.login(rec<vo::user::LoginRequestVO>()); }, "POST", "/api/User/v1/authentication/", "snh", holds<vo::user::LoginResponseVO>},
        {"validateToken", "TokenSabiota", [](Connector& c) { return c.validateToken(rec<vo::token::ValidateTokenVO>()); }, "POST", "/api/validarTokenV1/", "token", holds<vo::token::TokenResponseVO>},
        {"refreshToken", "TokenSabiota", [](Connector& c) { return c.refreshToken(rec<vo::token::RefreshTokenVO>()); }, "POST", "/api/tokenRefreshV1/", "tkr", holds<vo::token::TokenResponseVO>},
        {"authorization", "User", [](Connector& c) { return c.authorization(rec<vo::user::AuthenticationRequestVO>()); }, "POST", "/api/User/v1/authorization/", "", holds<vo::user::AuthorizationResponseVO>},
        {"apps", "User", [](Connector& c) { return c.apps(rec<vo::user::AppRequestVO>([](auto& r) { r.Version = "4.0.7"; })); }, "GET", "/api/User/v1/app/list?Version=4.0.7", nullptr, holds<vo::user::ListAppsResponseVO>},
        {"logout", "User", [](Connector& c) { return c.logout(); }, "GET", "/api/User/v1/logout?", nullptr, holdsJson},
        {"moduleAchievement", "User", [](Connector& c) { return c.moduleAchievement(rec<ach::ModuleAchievementRequestVO>()); }, "GET", "/api/User/v1/achievement/module?objectCode=null&disciplineCode=null", nullptr, holds<ach::ModuleAchievementResponseVO>},
        {"achievements", "User", [](Connector& c) { return c.achievements(rec<ach::ListAchievementRequestVO>()); }, "POST", "/api/User/v1/achievement/list", "LevelsCodes", holds<ach::ListAchievementResponseVO>},
        {"achievementVisualized", "User", [](Connector& c) { return c.achievementVisualized(rec<ach::AchievementUserViewedRequestVO>()); }, "POST", "/api/User/v1/achievement/viewed", "achievementId", holdsJson},
        {"achievementDetails", "User", [](Connector& c) { return c.achievementDetails(rec<ach::AchievementRequestVO>()); }, "GET", "/api/User/v1/achievement/?AchievementId=0", nullptr, holds<ach::AchievementResponseVO>},
        {"notifications", "User", [](Connector& c) { return c.notifications(); }, "GET", "/api/User/v1/notification/list", nullptr, holds<vo::apps::notification::ListNotificationsResponseVO>},
        {"notificationVisualized", "User", [](Connector& c) { return c.notificationVisualized(rec<vo::apps::notification::NotificationUserViewedRequestVO>()); }, "POST", "/api/User/v1/notification/viewed", "NotificationId", holdsJson},
        {"notificationCount", "User", [](Connector& c) { return c.notificationCount(); }, "GET", "/api/User/v1/notification/count", nullptr, holds<vo::apps::notification::NotificationCountResponseVO>},
        {"tasks", "User", [](Connector& c) { return c.tasks(rec<vo::apps::task::ListTasksRequestVO>()); }, "GET", "/api/User/v1/task/listgroup?history=0&StartDate=NaN&DeliveryDate=NaN", nullptr, holds<vo::apps::task::ListTasksResponseVO>},
        {"taskVisualized", "User", [](Connector& c) { return c.taskVisualized(rec<vo::apps::task::TaskUserViewedRequestVO>()); }, "POST", "/api/User/v1/task/viewed", "NotificationId", holdsJson},
        {"taskCount", "User", [](Connector& c) { return c.taskCount(); }, "GET", "/api/User/v1/task/count", nullptr, holds<vo::apps::notification::NotificationCountResponseVO>},
        {"disciplines", "Navigation", [=](Connector& c) { return c.disciplines(navReq()); }, "POST", "/api/Navigation/v1/navigation/tree", "MaxDepth", holds<nav::NavigationResponseDisciplineVO>},
        {"levels", "Navigation", [=](Connector& c) { return c.levels(navReq()); }, "POST", "/api/Navigation/v1/navigation/tree", "MaxDepth", holds<nav::NavigationResponseLevelVO>},
        {"skills", "Navigation", [=](Connector& c) { return c.skills(navReq()); }, "POST", "/api/Navigation/v1/navigation/tree", "MaxDepth", holds<nav::NavigationResponseSkillVO>},
        {"modules", "Navigation", [=](Connector& c) { return c.modules(navReq()); }, "POST", "/api/Navigation/v1/navigation/tree", "MaxDepth", holds<nav::NavigationResponseModuleVO>},
        {"index", "Navigation", [=](Connector& c) { return c.index(navReq()); }, "POST", "/api/Navigation/v1/navigation/tree", "MaxDepth", holds<nav::NavigationResponseChildrenVO>},
        {"contents", "Navigation", [=](Connector& c) { return c.contents(navReq()); }, "POST", "/api/Navigation/v1/navigation/openModule", "MaxDepth", holds<nav::NavigationResponseContentVO>},
        {"openContent", "Navigation", [](Connector& c) { return c.openContent(rec<nav::ContentRequestVO>()); }, "POST", "/api/Navigation/v1/navigation/opencontent", "", holds<nav::ContentResponseVO>},
        {"moduleReset", "Navigation", [](Connector& c) { return c.moduleReset(rec<nav::RestartModuleRequestVO>()); }, "POST", "/api/Navigation/v1/navigation/restartmodule", "NodeCode", holdsJson},
        {"ancestryByCode", "Navigation", [](Connector& c) { return c.ancestryByCode(rec<nav::ParentNodeByNodeCodeRequestVO>()); }, "POST", "/api/Navigation/v1/navigation/ParentNodesByNode", "CodeNode", holds<nav::ParentNodeByNodeCodeResponseVO>},
        {"ancestryById", "Navigation", [](Connector& c) { return c.ancestryById(rec<nav::ParentNodeByNodeIdRequestVO>()); }, "POST", "/api/Navigation/v1/navigation/ParentNodesByNode", "NodeId", holds<nav::ParentNodeByNodeCodeResponseVO>},
        {"indexVindel", "Navigation", [](Connector& c) { return c.indexVindel(rec<vo::apps::index::ClientIndexRequestVO>()); }, "POST", "/api/Navigation/v1/index/listIndexVindelClient", "Discipline", holds<vo::apps::index::ClientIndexResponseVO>},
        {"indexSchool", "Navigation", [](Connector& c) { return c.indexSchool(rec<vo::apps::index::ClientIndexRequestVO>()); }, "POST", "/api/Navigation/v1/index/listIndexClient", "Discipline", holds<vo::apps::index::ClientIndexResponseVO>},
        {"checkIndexSchool", "Navigation", [](Connector& c) { return c.checkIndexSchool(rec<vo::apps::index::ClientIndexRequestVO>()); }, "POST", "/api/Navigation/v1/index/CheckIndexClient", "Discipline", holds<vo::apps::index::CheckIndexResponseVO>},
        {"indication", "Navigation", [](Connector& c) { return c.indication(rec<nav::IndicationRequestVO>()); }, "POST", "/api/Navigation/v1/indication/list", "codDiscipline", holds<nav::IndicationResponseVO>},
        {"practices", "Navigation", [](Connector& c) { return c.practices(rec<vo::apps::academy::PracticeRequestVO>([](auto& r) { r.idUser = 123; })); }, "POST", "/api/Navigation/v1/practice/list64?idUser=123&intMonth=-1", nullptr, holds<vo::apps::academy::PracticeResponseVO>},
        {"getContentURL", "Navigation", [](Connector& c) { return c.getContentURL(rec<nav::ProtectedUrlRequestVO>()); }, "POST", "/api/Navigation/v1/media/ProtectedURL", "NodeCode", holds<nav::ProtectedUrlResponseVO>},
        {"offlineCache", "Report", [](Connector& c) { return c.offlineCache(); }, "POST", "/api/Report/v1/Offline/OfflineCache", nullptr, holdsTrue},
        {"evaluationFind", "Evaluation", [](Connector& c) { return c.evaluationFind(rec<ev::OpenRequestVO>()); }, "POST", "/api/Evaluation/v1/evaluation/find", "Parameters", holds<ev::FindEvaluationResponseVO>},
        {"evaluationOpen", "Evaluation", [](Connector& c) { return c.evaluationOpen(rec<ev::OpenRequestVO>()); }, "POST", "/api/Evaluation/v1/evaluation/open", "Parameters", holds<ev::OpenResponseVO>},
        {"evaluationOpen64", "Evaluation", [](Connector& c) { return c.evaluationOpen64(rec<ev::Open64RequestVO>()); }, "POST", "/api/Evaluation/v1/evaluation/open64", "b64", holds<ev::Open64ResponseVO>},
        {"evaluationNext", "Evaluation", [](Connector& c) { return c.evaluationNext(rec<ev::NextAndCloseRequestVO>()); }, "POST", "/api/Evaluation/v1/evaluation/next", "EvaluationId", holds<ev::NextResponseVO>},
        {"evaluationAnswer", "Evaluation", [](Connector& c) { return c.evaluationAnswer(rec<ev::AnswerRequestVO>()); }, "POST", "/api/Evaluation/v1/evaluation/answer", "Answer", holds<ev::AnswerResponseVO>},
        {"evaluationClose", "Evaluation", [](Connector& c) { return c.evaluationClose(rec<ev::NextAndCloseRequestVO>()); }, "POST", "/api/Evaluation/v1/evaluation/close", "EvaluationId", holds<ev::CloseResponseVO>},
        {"evaluationList", "Evaluation", [](Connector& c) { return c.evaluationList(rec<vo::report::MenuContentAchievementsRequestVO>()); }, "POST", "/api/Evaluation/v1/evaluation/list", "NodeId", holds<vo::report::MenuContentAchievementsResponseVO>},
        {"reviewOpen", "Evaluation", [](Connector& c) { return c.reviewOpen(rec<ev::QuestionsRequestVO>([](auto& r) { r.Identifier = "M 1&x=2"; })); }, "GET", "/api/Evaluation/v1/question/listQuestion?Identifier=M%201%26x%3D2", nullptr, holds<ev::QuestionsResponseVO>},
        {"questionFind", "Evaluation", [](Connector& c) { return c.questionFind(rec<ev::QuestionFindRequestVO>()); }, "POST", "/api/Evaluation/v1/question/find", "idQuestion", holds<ev::QuestionFindResponseVO>},
        {"getQuestion", "Viewer", [=](Connector& c) { return c.getQuestion(view()); }, "GET", "/Viewer/v1/question/forperformance?id=7&width=400&height=300", nullptr, holdsText},
        {"monitoringGetQuestion", "Viewer", [=](Connector& c) { return c.monitoringGetQuestion(view()); }, "GET", "/Viewer/v1/question/formonitoring?id=7&width=400&height=300", nullptr, holdsText},
        {"listPerformance", "Report", [=](Connector& c) { return c.listPerformance(perfReq()); }, "POST", "/api/Report/v1/report/performance_v2", "UserId", holds<perf::PerformanceResponseVO>},
        {"listPerformanceStrengths", "Report", [=](Connector& c) { return c.listPerformanceStrengths(perfReq()); }, "POST", "/api/Report/v1/report/strongpoints", "UserId", holds<perf::PerformanceStrongVO>},
        {"listPerformanceWeaknesses", "Report", [=](Connector& c) { return c.listPerformanceWeaknesses(perfReq()); }, "POST", "/api/Report/v1/report/weakpoints", "UserId", holds<perf::PerformanceWeakVO>},
        {"listPerformanceDetails", "Report", [=](Connector& c) { return c.listPerformanceDetails(perfReq()); }, "POST", "/api/Report/v1/report/performancedetailed", "UserId", holds<perf::PerformanceDetailedVO>},
        {"listTeachersPerformance", "Report", [=](Connector& c) { return c.listTeachersPerformance(perfReq()); }, "POST", "/api/Report/v1/report/teacherperformance", "UserId", holds<perf::TeacherPerformanceResponseVO>},
        {"monitoringListClasses", "Report", [](Connector& c) { return c.monitoringListClasses(rec<mon::MonitoringListRequestVO>()); }, "GET", "/api/Report/v1/monitoring/list?Interval=0&SelectiveAccess=false&BaseProductClientId=0", nullptr, holds<mon::MonitoringListResponseVO>},
        {"monitoringVisualizeStudentTrack", "Report", [](Connector& c) { return c.monitoringVisualizeStudentTrack(rec<mon::MonitoringRequestVO>()); }, "GET", "/api/Report/v1/monitoring/?UserId=0&StudentId=0&Interval=0", nullptr, holds<mon::MonitoringResponseVO>},
        {"cube", "Intelligence", [](Connector& c) { return c.cube(rec<vo::bi::BICubeRequestVO>()); }, "POST", "/api/Intelligence/v1/widget/cube", "cube", holds<vo::bi::BICubeResponseVO>},
        {"customCube", "Intelligence", [](Connector& c) { return c.customCube(rec<vo::bi::BICustomCubeRequestVO>()); }, "POST", "/api/Intelligence/v1/widget/customcube", "groupby", holds<vo::bi::BICustomCubeResponseVO>},
    };
}

// The members the answers' records need, each an empty list or a plain value (keys a record does
// not declare are ignored).
const char* const kEveryNeededMember =
    R"({"Apps":[],"Navigations":[],"AchievementsLevels":[],"Achievements":[],"Notifications":[],)"
    R"("NotificationCount":0,"Tasks":[],"Levels":[],"Modules":[],"exists":true,"ListIndication":[],)"
    R"("Practices":[],"URL":"u","Items":[],"StrongPoints":[],"WeakPoints":[],"Classes":[],"Questions":[],)"
    R"("Evaluations":[]})";

class Operations : public HTTPServiceTest, public ::testing::WithParamInterface<OperationRow> {};

// What holds nothing is no answer: an empty body, or one without the list its record carries, is an
// unreadable answer of a server that answered (no retry), on every operation that reads a record.
class HoldsNothing : public HTTPServiceTest, public ::testing::WithParamInterface<OperationRow> {};

// An empty answer could pass for an empty list and show the user a screen without content. These
// cases demand a fault for it, on each operation that reads its body.
TEST_P(HoldsNothing, AnAnswerThatHoldsNothingIsUnreadable) {
    const auto& row = GetParam();
    // The server is scripted by path alone, so the query is cut off:
    // "/api/User/v1/app/list?Version=4.0.7" becomes "/api/User/v1/app/list". Without a question
    // mark find gives npos and substr keeps the whole text.
    const std::string path = std::string(row.target).substr(0, std::string(row.target).find('?'));
    // Operations named here read a record with a member it cannot do without, so a bare object or
    // null is unreadable too. Those left out, such as the ping, get just the two blank bodies,
    // because an object without members may be a valid answer for them. A new row whose record
    // needs a member belongs in this list.
    const std::set<std::string> listed = {"apps", "disciplines", "levels", "skills", "modules", "index", "contents",
                                          "achievements", "notifications", "tasks", "practices",
                                          "indexVindel", "indexSchool", "checkIndexSchool", "indication", "cube",
                                          "customCube", "reviewOpen", "evaluationList", "getContentURL",
                                          "notificationCount", "taskCount", "listPerformanceStrengths",
                                          "listPerformanceWeaknesses", "listTeachersPerformance",
                                          "monitoringListClasses", "monitoringVisualizeStudentTrack"};
    std::vector<std::string> bodies = {"", " \r\n"};
    if (listed.count(row.name)) bodies.insert(bodies.end(), {"{}", "null"});
    for (const std::string& body : bodies) {
        SCOPED_TRACE("[" + body + "]");
        server.clearRequests();
        server.answer(row.method, path, ScriptedAnswer{200, {}, body, "application/json"});
        Heard heard;
        ASSERT_TRUE(answer(row.send(*connector(row.service)), heard));
        settle();
        ASSERT_EQ(heard.results.size(), 0u);
        ASSERT_EQ(heard.faults.size(), 1u);
        EXPECT_EQ(heard.faults[0].faultString, "Send_Sucess");
        EXPECT_EQ(CodedMessage::code(heard.faults[0].faultDetail.value_or("")), "UnreadableAnswer");
        // A single request shows that the fault did not lead to a second attempt.
        EXPECT_EQ(server.requestCount(), 1u);
    }
}

TEST_P(Operations, SendMethodPathRecordAndMapTheAnswer) {
    const auto& row = GetParam();
    const std::string path = std::string(row.target).substr(0, std::string(row.target).find('?'));
    // Three bodies serve the whole table. offlineCache needs a plain true. Names that begin with
    // "login" get a login answer whose jds is JSON written as text inside JSON; rfind with
    // position 0 is a test for the beginning, which logout does not pass. All others get the body
    // with every needed member, and each record picks out its own.
    const std::string answerBody = std::string(row.name) == "offlineCache" ? "true"
                                   : std::string(row.name).rfind("login", 0) == 0
                                       ? R"({"sta":1,"jds":"{\"Token\":\"t\",\"User\":{\"UserName\":\"Ana\"}}"})"
                                       : kEveryNeededMember;
    server.answer(row.method, path, ScriptedAnswer{200, {}, answerBody, "application/json"});
    Heard heard;
    ASSERT_TRUE(answer(row.send(*connector(row.service)), heard));
    ASSERT_EQ(heard.faults.size(), 0u) << heard.faults[0].message;
    ASSERT_EQ(server.requestCount(), 1u);
    const auto r = server.requests()[0];
    EXPECT_EQ(r.method, row.method);
    EXPECT_EQ(r.target, row.target);
    if (!row.bodyKey) {
        EXPECT_TRUE(r.body.empty()) << r.body;
    } else {
        const Json body = Json::parse(r.body);
        EXPECT_TRUE(body.is_object());
        // The first character is tested to tell an empty key from a real one; bodyKey is known not
        // to be null in this branch.
        if (*row.bodyKey) EXPECT_TRUE(body.contains(row.bodyKey)) << r.body;
    }
    ASSERT_EQ(heard.results.size(), 1u);
    EXPECT_TRUE(row.answerIs(heard.results[0].result));
    ASSERT_TRUE(heard.calls[0]);
    // The call that comes with an answer names its service, which lets a listener tell which
    // server an answer came from.
    EXPECT_EQ(heard.calls[0]->source, row.service);
}

INSTANTIATE_TEST_SUITE_P(Table, Operations, ::testing::ValuesIn(operationRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// The viewer's pages are answered with their own URL, whatever the body: every other operation.
std::vector<OperationRow> readingRows() {
    auto rows = operationRows();
    // Drops getQuestion and monitoringGetQuestion, the two rows that use the viewer. Their answer
    // does not depend on the body, so an empty one is no fault for them.
    std::erase_if(rows, [](const OperationRow& r) { return std::string(r.service) == "Viewer"; });
    return rows;
}
INSTANTIATE_TEST_SUITE_P(Table, HoldsNothing, ::testing::ValuesIn(readingRows()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HTTPServiceTest, CallLabelsJoinControllerAndOperation) {
    server.answer("POST", "/api/authV1/", ScriptedAnswer{200, {}, "{}"});
    // The label is set by the time the call is returned, so the answers are not awaited here. The
    // same login has a different label on each service: "/" on authV1 and "authentication/" on
    // User.
    EXPECT_EQ(connector("authV1")->login(rec<vo::user::LoginRequestVO>())->operation, "/");
    EXPECT_EQ(connector("User")->login(rec<vo::user::LoginRequestVO>())->operation, "authentication/");
    EXPECT_EQ(connector("User")->logout()->operation, "/logout");
    EXPECT_EQ(connector("User")->online()->operation, "online/");
    EXPECT_EQ(connector("Navigation")->levels(rec<vo::navigation::NavigationRequestVO>())->operation, "navigation/tree");
    // An operation that HTTP does not offer gives a null call instead of one that would wait for
    // ever. Code that sends through a connector has to check for it before adding a responder.
    EXPECT_EQ(connector("Navigation")->moduleOpen(rec<vo::navigation::ModuloRequisicaoVO>()), nullptr);
}

// ---- Faults -------------------------------------------------------------------------------------------

struct FaultRow {
    // One row is a server answer and the fault it must turn into. An empty code is compared like
    // any other and means that the fault carries none; an empty detail would mean that some text
    // must be there, whatever it says.
    const char* name;
    const char* service;  // "authV1" rows log in, others ping
    int status;
    std::string body;
    const char* platform;
    std::string code, kind, detail;  // detail "<URL>" is replaced by the request URL; "...*": a prefix
};

// The text ends with an open bracket; the test adds the request's address and the closing one.
const std::string kNoMatch = "Não existe requisição compatível no serviço.(";
// The star at the end marks the text as a prefix, since what follows it varies with the parse
// error.
const std::string kUnreadable = "UnreadableAnswer#A resposta do servidor não foi compreendida.#*";

// The rows show which rule wins when several could apply. A body of the form code#text is passed
// on as it is, whether the status is 500 or 200. Otherwise a 5xx keeps the server's words: JSON
// gives its Message, HTML gives nothing after the #, and a text of 300 letters followed by a
// second line is cut to 200 letters and an ellipsis. A 401 is a time-out of the session on User
// but a refused login on authV1. For a 200 the code tells text that is no JSON (150002) from JSON
// that does not fit the record (150001).
std::vector<FaultRow> faultRows() {
    return {
        {"CodedBodyOn500", "User", 500, "004.1#Sessao expirada", "LNX 6", "", "Send_Sucess", "004.1#Sessao expirada"},
        // A 5xx is the server's own failure: answered (never sent again), with its own words.
        {"PlainBodyOn500", "User", 500, "oops", "LNX 6", "500", "Send_Sucess", "ServerError#oops"},
        {"JsonBodyOn500", "User", 500, R"({"Message":"Banco de dados fora do ar"})", "LNX 6", "500", "Send_Sucess",
         "ServerError#Banco de dados fora do ar"},
        {"HtmlBodyOn503", "User", 503, "<html><head><title>503</title></head><body>x</body></html>", "LNX 6", "503",
         "Send_Sucess", "ServerError#"},
        {"LongTextOn500", "User", 500, std::string(300, 'a') + "\nsecond line", "LNX 6", "500", "Send_Sucess",
         "ServerError#" + std::string(200, 'a') + "…"},
        {"CodedBodyOn200", "User", 200, "004.1#Sessao expirada", "LNX 6", "", "Send_Sucess", "004.1#Sessao expirada"},
        {"HtmlWithAttribute", "User", 404, "<html>\n<body class=\"x\">no</body></html>", "LNX 6", "404", "Send_Sucess", "UnexpectedHtml#Html no retorno do erro."},
        {"HtmlWithoutAttributes", "User", 404, "<html><body>no</body></html>", "LNX 6", "404", "Send_Sucess", "<URL>"},
        {"AuthJson", "authV1", 400, R"({"tipo":9,"msg":"Senha invalida"})", "LNX 6", "400", "Send_Sucess", "Auth9#Senha invalida"},
        {"AuthEmpty", "authV1", 400, "", "LNX 6", "400", "Send_Failed", "Authundefined#undefined"},
        // A refusal at the login is a refused login, whatever the body lacks.
        {"AuthUnauthorized401", "authV1", 401, "", "LNX 6", "401", "Send_Sucess", "100#Login recusado pelo servidor."},
        {"AuthForbidden403", "authV1", 403, "", "LNX 6", "403", "Send_Sucess", "100#Login recusado pelo servidor."},
        {"AuthUnauthorized401Typed", "authV1", 401, R"({"tipo":4,"msg":"Senha"})", "LNX 6", "401", "Send_Sucess", "Auth4#Senha"},
        {"Forbidden403", "User", 403, "nope", "LNX 6", "403", "Send_Sucess", "AccessDenied#O servidor recusou o acesso."},
        {"Forbidden403Empty", "User", 403, "", "LNX 6", "403", "Send_Sucess", "AccessDenied#O servidor recusou o acesso."},
        {"AuthNotJson", "authV1", 400, "bad request", "LNX 6", "400", "Send_Sucess", "AuthUnreadable#Resposta de erro ilegível."},
        {"AuthBadGateway", "authV1", 502, "bad gateway", "LNX 6", "502", "Send_Sucess", "ServerError#bad gateway"},
        {"Unauthorized401Tablet", "User", 401, "whatever", "AND 9", "", "Send_Sucess", "004.2#Timeout"},
        {"Unauthorized401Desktop", "User", 401, "denied", "LNX 6", "", "Send_Sucess", "004.2#Timeout"},
        {"Unauthorized401DesktopEmpty", "User", 401, "", "LNX 6", "", "Send_Sucess", "004.2#Timeout"},
        {"RedirectWithoutLocation", "User", 307, "", "LNX 6", "307", "Send_Failed", "Não existe local para redirecionar a requisição."},
        {"FoundWithoutLocation", "User", 302, "", "LNX 6", "302", "Send_Failed", "Não existe local para redirecionar a requisição."},
        {"NoContent204", "User", 204, "", "LNX 6", "204", "Send_Sucess", "UnexpectedStatus#Status HTTP 204 sem tratamento."},
        // A server that answers what cannot be read answered: no retry, and the detail says so.
        {"MalformedJson", "User", 200, "{\"Version\": ", "LNX 6", "150002", "Send_Sucess", kUnreadable},
        {"WrongTypes", "User", 200, R"({"Version": {"a":1}})", "LNX 6", "150001", "Send_Sucess", kUnreadable},
        {"InvalidUtf8", "User", 200, "{\"Version\": \"\xC3\x28\xFF\"}", "LNX 6", "150002", "Send_Sucess", kUnreadable},
        {"BigButAllowedBody", "User", 200, std::string(8 << 20, 'x'), "LNX 6", "150002", "Send_Sucess", kUnreadable},
        {"LoginEmpty200", "authV1", 200, "", "LNX 6", "150002", "Send_Sucess", kUnreadable},
        {"LoginNotJson", "authV1", 200, "<<garbage>>", "LNX 6", "150002", "Send_Sucess", kUnreadable},
        {"LoginWithoutUser", "authV1", 200, R"({"sta":1,"jds":{"Token":"t"}})", "LNX 6", "150001", "Send_Sucess", kUnreadable},
    };
}

class Faults : public HTTPServiceTest, public ::testing::WithParamInterface<FaultRow> {};

TEST_P(Faults, StatusAndBodyEndInOneFault) {
    const auto& row = GetParam();
    // The text is set for each row because the same status is tried as a tablet and as a desktop;
    // the 401 rows expect both to end alike.
    brevio::utils::Information::setPlatformText(row.platform);
    const bool auth = std::string(row.service) == "authV1";
    // A login is a POST to authV1 and the ping is a GET on User, so method, path and call must
    // change together.
    const std::string path = auth ? "/api/authV1/" : "/api/User/v1/online/";
    server.answer(auth ? "POST" : "GET", path, ScriptedAnswer{row.status, {}, row.body});
    auto c = connector(row.service);
    Heard heard;
    ASSERT_TRUE(answer(auth ? c->login(rec<vo::user::LoginRequestVO>()) : c->online(), heard));
    settle();
    // Counted after settling, so a fault followed by a result, or the same fault twice, fails
    // here.
    ASSERT_EQ(heard.count(), 1u);
    ASSERT_EQ(heard.faults.size(), 1u);
    const auto& f = heard.faults[0];
    EXPECT_EQ(f.faultCode, row.code);
    EXPECT_EQ(f.faultString, row.kind);
    // The detail is compared in one of four ways, tried in this order: the marker for the address,
    // a prefix ending in a star, an exact text, or any text that is not empty. For a prefix the
    // last character is cut off before comparing, and the whole detail must still have the form of
    // a coded message.
    if (row.detail == "<URL>") EXPECT_EQ(f.faultDetail, kNoMatch + server.url(path) + ")");
    else if (row.detail.ends_with("*")) {
        EXPECT_TRUE(f.faultDetail.value_or("").starts_with(row.detail.substr(0, row.detail.size() - 1))) << *f.faultDetail;
        EXPECT_TRUE(CodedMessage::matches(f.faultDetail.value_or(""))) << "one line, so its code picks the alert";
    }
    else if (!row.detail.empty()) EXPECT_EQ(f.faultDetail, row.detail);
    else EXPECT_FALSE(f.faultDetail.value_or("").empty());
    EXPECT_EQ(f.errorID, 0);
    EXPECT_NE(f.message.find(row.code), std::string::npos);
    ASSERT_TRUE(heard.calls[0]);
    EXPECT_EQ(heard.calls[0]->source, row.service);
}

INSTANTIATE_TEST_SUITE_P(Table, Faults, ::testing::ValuesIn(faultRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// Three ways of losing the connection end in the same code, so a caller need not tell them apart.
// Send_Failed marks the failures where no usable answer came from the server, in contrast to
// Send_Sucess in the rows above.
TEST_F(HTTPServiceTest, TransportFailuresEndAsFaults) {
    // Refused connection.
    {
        // Port 1 on the loopback address normally has no listener, so the connection is refused at
        // once and no time-out is needed.
        model::Constants::ENDPOINT = "http://127.0.0.1:1";
        Heard heard;
        ASSERT_TRUE(answer(connector("User")->online(), heard));
        ASSERT_EQ(heard.faults.size(), 1u);
        EXPECT_EQ(heard.faults[0].faultCode, "2032");
        EXPECT_EQ(heard.faults[0].faultString, "Send_Failed");
    }
    // Idle time-out: the server stalls after a few bytes; online() takes the caller's time-out.
    {
        model::Constants::ENDPOINT = server.baseUrl();
        ScriptedAnswer stall{200, {}, R"({"Version":"1.0","Migration":"2"})"};
        // The server sends 4 bytes of the body and then goes quiet. With a limit of 300 ms the
        // request ends because nothing more arrives, even though the answer had already begun.
        stall.stallAfterBytes = 4;
        server.answer("GET", "/api/User/v1/online/", stall);
        Heard heard;
        ASSERT_TRUE(answer(connector("User")->online(300), heard));
        server.releaseStalls();
        ASSERT_EQ(heard.faults.size(), 1u);
        EXPECT_EQ(heard.faults[0].faultCode, "2032");
        EXPECT_EQ(heard.faults[0].faultString, "Send_Failed");
    }
    // Truncated body: fewer bytes than announced, then the connection closes.
    {
        // The head announces 100 bytes, but 11 follow before the connection closes. The part
        // received must be reported as a transport failure and not handed to the JSON reader,
        // which would call it an unreadable answer.
        RawHttpServer raw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"Version\":");
        model::Constants::ENDPOINT = raw.baseUrl();
        Heard heard;
        ASSERT_TRUE(answer(connector("User")->online(), heard));
        settle();
        ASSERT_EQ(heard.count(), 1u);
        ASSERT_EQ(heard.faults.size(), 1u);
        EXPECT_EQ(heard.faults[0].faultCode, "2032");
    }
}

TEST_F(HTTPServiceTest, LocalServerUrlsSilenceIOFailuresAndMarkTheServerLocal) {
    // The server is the same as in the other tests; the host name localhost in place of the number
    // is what marks it as local.
    model::Constants::ENDPOINT = "http://localhost:" + std::to_string(server.port());
    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{200, {}, "not json"});
    Heard heard;
    ASSERT_TRUE(answer(connector("User")->online(), heard));
    ASSERT_EQ(heard.faults.size(), 1u) << "an unreadable answer is no record, from a server on this machine too";
    EXPECT_EQ(heard.results.size(), 0u);
    EXPECT_EQ(heard.faults[0].faultString, "Send_Sucess");
    EXPECT_TRUE(heard.faults[0].faultDetail.value_or("").starts_with("UnreadableAnswer#"));
    EXPECT_TRUE(model::Constants::SERVIDOR_LOCAL);

    model::Constants::ENDPOINT = "http://localhost:1";
    Heard refused;
    ASSERT_TRUE(answer(connector("User")->online(), refused));
    ASSERT_EQ(refused.faults.size(), 1u);
    EXPECT_EQ(refused.faults[0].faultCode, "");
    EXPECT_EQ(refused.faults[0].faultString, "Send_Sucess");
    EXPECT_EQ(refused.faults[0].faultDetail, "");
}

// ---- Answers arrive later, once, to the first responder ---------------------------------------------

TEST_F(HTTPServiceTest, AnswerNeverArrivesInsideTheCallAndOnlyTheFirstResponderHearsIt) {
    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{200, {}, "{}"});
    Heard first, second;
    auto call = connector("User")->online();
    call->addResponder(recorder(first));
    call->addResponder(recorder(second));
    // The request is already under way, but nothing can be delivered before the loop runs. That
    // leaves the caller time to add a responder after the call has returned.
    EXPECT_EQ(first.count(), 0u);
    ASSERT_TRUE(loop.runUntil([&] { return first.count() > 0; }, 5000));
    settle();
    ASSERT_EQ(first.results.size(), 1u);
    EXPECT_EQ(second.count(), 0u);
    // The result refers to its call weakly, so it has to be locked. It succeeds here because the
    // test still holds the call.
    EXPECT_EQ(first.results[0].call.lock(), call);
}

// A responder that keeps the fault it heard must not keep the call (whose responders keep the
// responder), and a request still under way when its client goes away frees its call.
TEST_F(HTTPServiceTest, NeitherAKeptFaultNorAClientGoneMidRequestKeepsTheCall) {
    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{404, {}, "{}"});
    // The delay of 10,000 ms keeps this request open until its client is destroyed further down.
    server.answer("GET", "/api/Navigation/v1/online/", ScriptedAnswer{200, {}, "{}", "text/plain", 10000});
    auto kept = std::make_shared<std::vector<ServiceFault>>();
    // The test keeps no strong reference, so just the running request keeps the call alive.
    // Locking it in the next line works because the loop has not run since the call was made.
    std::weak_ptr<ServiceCall> answered = connector("User")->online();
    answered.lock()->addResponder(makeResponder({}, [kept](const ServiceFault& f) { kept->push_back(f); }));
    ASSERT_TRUE(loop.runUntil([&] { return !kept->empty(); }, 5000));
    // The copied fault is still in kept at this point. If a fault held its call strongly, call,
    // responder and fault would form a circle and the call would not expire.
    EXPECT_TRUE(loop.runUntil([&] { return answered.expired(); }, 5000));

    // A client of its own can be destroyed in the middle of a request without taking away the one
    // that the fixture's connectors use.
    auto own = std::make_unique<platform::http::HttpClient>(loop);
    Services ownServices{HttpTransport{*own, loop}};
    std::weak_ptr<ServiceCall> pending = ownServices.service(serverNamed("Navigation"))->online();
    pending.lock()->addResponder(makeResponder([kept](const ServiceResult&) {}, [kept](const ServiceFault& f) { kept->push_back(f); }));
    // Waiting for the second request to arrive makes sure that the client is destroyed while the
    // server is working on it, and not before it was sent.
    ASSERT_TRUE(loop.runUntil([&] { return server.requestCount() == 2; }, 5000));
    own.reset();
    EXPECT_TRUE(pending.expired());
    // Still one entry, from the first request: destroying the client frees the pending call
    // silently, without a fault to its responder.
    EXPECT_EQ(kept->size(), 1u);
}

TEST_F(HTTPServiceTest, ReplacedConnectorStillAnswersAndServicesReusesPerService) {
    server.answer("GET", "/api/Navigation/v1/online/", ScriptedAnswer{200, {}, "{}", "text/plain", 150});
    auto nav = connector("Navigation");
    // Asking twice in a row for the same service gives the same object. Services keeps one
    // connector, so asking for User next replaces it and the later request for Navigation builds
    // again: Navigation, User, Navigation makes the three builds counted below.
    EXPECT_EQ(connector("Navigation"), nav);
    Heard heard;
    auto call = nav->online();
    call->addResponder(recorder(heard));
    auto user = connector("User");
    EXPECT_NE(user, nav);
    auto nav2 = connector("Navigation");
    EXPECT_NE(nav2, nav);
    EXPECT_EQ(services.buildCount(), 3);
    // This was the test's last reference to the replaced connector, dropped while its answer is
    // still 150 ms away. The answer must arrive nevertheless, so the running request cannot depend
    // on the caller keeping the connector.
    nav.reset();
    ASSERT_TRUE(loop.runUntil([&] { return heard.count() > 0; }, 5000));
    EXPECT_EQ(heard.results.size(), 1u);
    model::Constants::ENDPOINT = server.url("/other");
    EXPECT_NE(connector("Navigation"), nav2);  // a new endpoint always builds anew
    model::Constants::DEMO = 7;
    // The current connector is noted before the endpoint goes back. In a known mode the changed
    // endpoint would call for a new one, so getting the same object shows that the mode stopped
    // the build.
    auto kept = services.current();
    model::Constants::ENDPOINT = server.baseUrl();
    EXPECT_EQ(connector("User"), kept);  // an unknown mode builds nothing
}

// An error raised by the responder's own result callback is answered once more, from any server: a
// fault with the error's number and message (answered, so never sent again), and nothing (the
// loop's boundary has it) for a mapping fault of our own records. The callback is never called twice.
struct CallbackErrorCase {
    // Each case has the result callback throw a different error. uncaught is how many errors the
    // loop's handler must see, and heard is the full list of what the responder was told, in
    // order.
    const char* name;
    bool local;
    std::function<void()> raise;
    int uncaught;
    std::vector<std::string> heard;  // "result:<Version>" or "fault:<code>|<kind>|<detail>"
};

class ResultCallbackErrors : public ServiceFixture, public ::testing::WithParamInterface<CallbackErrorCase> {};

TEST_P(ResultCallbackErrors, GoOnToTheLoopAndTheRequestIsAnsweredOnce) {
    const auto& c = GetParam();
    if (c.local) model::Constants::ENDPOINT = "http://localhost:" + std::to_string(server.port());
    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{200, {}, R"({"Version":"9.1"})"});
    std::vector<std::string> heard;
    int uncaught = 0;
    // The handler counts the errors that leave a callback, which is how the test sees that an
    // error was passed on and not swallowed.
    loop.setUncaughtErrorHandler([&](const platform::runtime::UncaughtError&) { ++uncaught; });
    auto call = connector("User")->online();
    call->addResponder(makeResponder(
        [&](const ServiceResult& r) {
            auto online = answerRecord<OnlineResponseVO>(r);
            // A failed ASSERT returns from this callback alone, so nothing would be raised and the
            // wait below would run into its time limit.
            ASSERT_TRUE(online);
            heard.push_back("result:" + online->Version.value_or("-"));
            c.raise();
        },
        [&](const ServiceFault& f) {
            heard.push_back("fault:" + f.faultCode + "|" + f.faultString + "|" + f.faultDetail.value_or("-"));
        }));
    // Waits for at least the expected numbers. After settling, the exact comparison finds a
    // callback that was called again or an error that was reported twice.
    ASSERT_TRUE(loop.runUntil([&] { return heard.size() >= c.heard.size() && uncaught >= c.uncaught; }, 5000));
    settle();
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(uncaught, c.uncaught);
}

// In all five cases the error reaches the loop once and the responder hears nothing after its
// result, whatever the type of the error and whether the server is local or not.
const CallbackErrorCase kCallbackErrors[] = {
    {"RemotePlainError", false, [] { throw control::error::VDLError("sem dados", 30); }, 1, {"result:9.1"}},
    {"RemoteCodedError", false, [] { throw control::error::VDLError("Dados#inválidos", "Dados"); }, 1, {"result:9.1"}},
    {"RemoteStandardError", false, [] { throw std::runtime_error("bad"); }, 1, {"result:9.1"}},
    {"RemoteMappingFault", false, [] { throw control::error::VDLError("x", 150001); }, 1, {"result:9.1"}},
    {"LocalServer", true, [] { throw std::runtime_error("bad"); }, 1, {"result:9.1"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, ResultCallbackErrors, ::testing::ValuesIn(kCallbackErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Redirects ----------------------------------------------------------------------------------------

TEST_F(HTTPServiceTest, RedirectsResolveRelativeTargetsAndStayOnTheirOrigin) {
    model::Constants::TOKEN = "secret";
    testsupport::LoopbackHttpServer other;
    // The second server listens on another port and is addressed by another host name, so it is a
    // different origin on both counts.
    const std::string elsewhere = "http://localhost:" + std::to_string(other.port()) + "/moved";
    // Resolved against the address of the request: from /api/User/v1/online/ the two steps up lead
    // to /api/User/, and the rest gives /api/User/v2/online/.
    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{301, {{"Location", "../../v2/online/"}}, ""});
    server.answer("GET", "/api/User/v2/online/", ScriptedAnswer{200, {}, R"({"Version":"9"})"});
    Heard heard;
    ASSERT_TRUE(answer(connector("User")->online(), heard));
    ASSERT_EQ(heard.results.size(), 1u) << heard.faults[0].message;
    EXPECT_EQ(recordIn<OnlineResponseVO>(heard.results[0])->Version, "9");
    const auto sameHost = server.requests();
    ASSERT_EQ(sameHost.size(), 2u);
    EXPECT_EQ(sameHost[1].target, "/api/User/v2/online/");
    EXPECT_EQ(sameHost[1].header("Token"), "secret");
    EXPECT_EQ(sameHost[1].header("DateUtc"), sameHost[0].header("DateUtc"));  // the same headers resent

    // The next hop to another origin is refused: nothing of the request reaches it.
    server.answer("GET", "/api/User/v2/online/", ScriptedAnswer{307, {{"Location", elsewhere}}, ""});
    // This answer would be a good one if it were fetched, so a result here would mean that the
    // redirect had been followed. The refused hop is the second of the chain: v1 leads to v2, and
    // v2 points elsewhere. The origin therefore has to be checked at every hop and not just at the
    // first.
    other.answer("GET", "/moved", ScriptedAnswer{200, {}, R"({"Version":"9"})"});
    Heard refused;
    ASSERT_TRUE(answer(connector("User")->online(), refused));
    settle();
    ASSERT_EQ(refused.faults.size(), 1u);
    EXPECT_EQ(refused.results.size(), 0u);
    EXPECT_EQ(CodedMessage::code(refused.faults[0].faultDetail.value_or("")), "RedirectRefused");
    EXPECT_EQ(other.requestCount(), 0u);
}

TEST_F(HTTPServiceTest, RedirectLoopEndsInOneFault) {
    // The redirect points to the address it came from, so only the limit can end the chain.
    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{301, {{"Location", "/api/User/v1/online/"}}, ""});
    Heard heard;
    ASSERT_TRUE(answer(connector("User")->online(), heard));
    settle();
    ASSERT_EQ(heard.count(), 1u);
    ASSERT_EQ(heard.faults.size(), 1u);
    EXPECT_EQ(heard.faults[0].faultCode, "301");
    EXPECT_EQ(heard.faults[0].faultString, "Send_Sucess");  // the server answered: no retry
    EXPECT_EQ(CodedMessage::code(heard.faults[0].faultDetail.value_or("")), "TooManyRedirects");
    // The first request plus one for each redirect that may be followed. The redirect that exceeds
    // the limit ends in the fault and is not sent.
    EXPECT_EQ(server.requestCount(), static_cast<std::size_t>(HTTPService::kMaxRedirects + 1));
}

// Every redirect status follows one rule: within the origin the same request goes again, body and
// "Token" included; another origin (here another port of the same host) gets no body and no
// "Token": a POST is refused there, a GET goes on without its "Token".
class Redirects : public HTTPServiceTest, public ::testing::WithParamInterface<int> {};

TEST_P(Redirects, FollowOneRuleForEveryStatus) {
    const int status = GetParam();
    model::Constants::TOKEN = "secret";
    testsupport::LoopbackHttpServer other;
    const std::string tree = "/api/Navigation/v1/navigation/tree";
    auto levels = [&] {
        // The code MAT serves as a marker in the body, so that the test can recognise the same
        // body after the redirect.
        return connector("Navigation")->levels(rec<vo::navigation::NavigationRequestVO>([](auto& r) { r.NodeCode = "MAT"; }));
    };

    server.answer("POST", tree, ScriptedAnswer{status, {{"Location", "/moved/tree"}}, ""});
    server.answer("POST", "/moved/tree", ScriptedAnswer{200, {}, R"({"Navigations":[]})"});
    Heard same;
    ASSERT_TRUE(answer(levels(), same));
    ASSERT_EQ(same.results.size(), 1u) << same.faults[0].message;
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    // This holds for 303 too, where HTTP clients commonly switch to a GET without a body. Here the
    // method and body are kept for all five statuses.
    EXPECT_EQ(sent[1].method, "POST");
    EXPECT_EQ(sent[1].body, sent[0].body);
    EXPECT_NE(sent[1].body.find("MAT"), std::string::npos);
    EXPECT_EQ(sent[1].header("Token"), "secret");

    other.answer("POST", "/tree", ScriptedAnswer{200, {}, "{}"});
    // The other server differs in its port alone, which is enough to make it another origin.
    server.answer("POST", tree, ScriptedAnswer{status, {{"Location", other.url("/tree")}}, ""});
    Heard refused;
    ASSERT_TRUE(answer(levels(), refused));
    settle();
    ASSERT_EQ(refused.count(), 1u);
    ASSERT_EQ(refused.faults.size(), 1u);
    const auto& f = refused.faults[0];
    // The fault carries the status of the redirect that was refused, for example "307", while the
    // detail's code tells the reason.
    EXPECT_EQ(f.faultCode, std::to_string(status));
    EXPECT_EQ(f.faultString, "Send_Sucess");
    EXPECT_EQ(CodedMessage::code(f.faultDetail.value_or("")), "RedirectRefused");
    EXPECT_EQ(other.requestCount(), 0u);

    // A request without a body is refused there too: nothing of it reaches the other origin.
    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{status, {{"Location", other.url("/online")}}, ""});
    other.answer("GET", "/online", ScriptedAnswer{200, {}, R"({"Version":"9"})"});
    Heard moved;
    ASSERT_TRUE(answer(connector("User")->online(), moved));
    settle();
    ASSERT_EQ(moved.count(), 1u);
    ASSERT_EQ(moved.faults.size(), 1u);
    EXPECT_EQ(CodedMessage::code(moved.faults[0].faultDetail.value_or("")), "RedirectRefused");
    EXPECT_EQ(other.requestCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Statuses, Redirects, ::testing::Values(301, 302, 303, 307, 308),
                         [](const auto& info) { return "Status" + std::to_string(info.param); });

// The user name and password never leave the login's origin, so no other origin can hand out a
// session: another host name for the same server, another scheme or another port are refused.
TEST_F(HTTPServiceTest, LoginGoesOnlyToItsOwnOrigin) {
    testsupport::LoopbackHttpServer other;
    const std::string port = std::to_string(server.port());
    // A complete login answer: wherever it is fetched from, it would count as a successful login.
    // A redirect that was wrongly followed would thus show up as a result.
    const std::string session = R"({"sta":1,"jds":{"Token":"from-there","User":{"UserName":"x"}}})";
    server.answer("POST", "/api/authV1/moved", ScriptedAnswer{200, {}, session});
    other.answer("POST", "/api/authV1/moved", ScriptedAnswer{200, {}, session});
    const std::vector<std::pair<std::string, bool>> rows = {
        {"/api/authV1/moved", true},
        {"http://localhost:" + port + "/api/authV1/moved", false},
        {"https://127.0.0.1:" + port + "/api/authV1/moved", false},
        {other.url("/api/authV1/moved"), false},
    };
    for (const auto& [location, followed] : rows) {
        SCOPED_TRACE(location);
        server.clearRequests();
        server.answer("POST", "/api/authV1/", ScriptedAnswer{307, {{"Location", location}}, ""});
        Heard heard;
        ASSERT_TRUE(answer(connector("authV1")->login(rec<vo::user::LoginRequestVO>([](auto& r) {
                               r.lgn = "ana";
                               r.snh = "ana123";
                           })),
                           heard));
        settle();
        ASSERT_EQ(heard.count(), 1u);
        EXPECT_EQ(heard.results.size(), followed ? 1u : 0u);
        // Two requests mean the login and its repetition at the new path. One means that it
        // stopped after the redirect; this also covers the localhost row, whose target is this
        // same server.
        EXPECT_EQ(server.requestCount(), followed ? 2u : 1u);
        if (!followed) {
            EXPECT_EQ(CodedMessage::code(heard.faults.at(0).faultDetail.value_or("")), "RedirectRefused");
        }
    }
    EXPECT_EQ(other.requestCount(), 0u);
}

// An answer above the limit is its own fault, not an I/O failure to retry.
TEST_F(HTTPServiceTest, AnAnswerAboveTheLimitIsRefused) {
    // The limit is 65,536 bytes. The body has 1,048,576 nines plus 14 characters of JSON around
    // them, 1,048,590 bytes in all. It is valid JSON with the right member, so its size is the one
    // reason to refuse it.
    model::Constants::MAX_ANSWER_BYTES = 64 << 10;
    const std::string big = R"({"Version":")" + std::string(1 << 20, '9') + R"("})";
    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{200, {}, big});
    Heard heard;
    ASSERT_TRUE(answer(connector("User")->online(), heard));
    ASSERT_EQ(heard.faults.size(), 1u);
    EXPECT_EQ(heard.faults[0].faultCode, "2049");
    EXPECT_EQ(heard.faults[0].faultString, "Send_Sucess");
    EXPECT_EQ(CodedMessage::code(heard.faults[0].faultDetail.value_or("")), "AnswerTooLarge");

    // The limit is now exactly the size of the body, which must pass: the bound is inclusive.
    model::Constants::MAX_ANSWER_BYTES = static_cast<std::int64_t>(big.size());
    Heard fits;
    ASSERT_TRUE(answer(connector("User")->online(), fits));
    ASSERT_EQ(fits.results.size(), 1u);
}

// The test's authority is trusted (SSL_CERT_FILE) before the fixture's client is made.
struct TrustedTestAuthority {
    // The order of the members matters: the directory must exist before the authority writes into
    // it, and the variable needs the path of the authority's file.
    testsupport::TempDir dir;
    testsupport::TestAuthority authority{dir.path() / "trusted"};
    ScopedEnv trust{"SSL_CERT_FILE", authority.caFile().c_str()};
};
// Base classes are constructed in the order in which they are listed, so the variable is set
// before ServiceFixture makes its HTTP client. With the two swapped, the client would be made
// without the test's authority.
class HttpsServiceTest : public TrustedTestAuthority, public ServiceFixture {};

// A server whose certificate cannot be verified is neither a lost connection (sent again) nor an
// absent server: one handshake, and a fault that says so.
TEST_F(HttpsServiceTest, AnUnverifiedServerIsOneAttemptWithItsOwnFault) {
    // An authority of the same kind whose file is not the one named in SSL_CERT_FILE. The first
    // case has the right host name and an unknown issuer, the second a known issuer and the wrong
    // host name, so each fails for one reason alone.
    testsupport::TestAuthority stranger(dir.path() / "stranger");
    const struct {
        const char* name;
        testsupport::IssuedCertificate certificate;
    } cases[] = {
        {"IssuerNobodyTrusts", stranger.issue("server", {"127.0.0.1"})},
        {"AnotherHostsName", authority.issue("elsewhere", {"outro.vindel.example"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TlsLoopbackServer tls(c.certificate, R"({"Version":"1.2"})");
        model::Constants::ENDPOINT = "https://127.0.0.1:" + std::to_string(tls.port());
        Heard heard;
        ASSERT_TRUE(answer(connector("User")->online(), heard));
        settle();
        ASSERT_EQ(heard.faults.size(), 1u);
        EXPECT_EQ(heard.faults[0].faultCode, "2048");
        EXPECT_EQ(heard.faults[0].faultString, "Send_Sucess");
        EXPECT_EQ(CodedMessage::code(heard.faults[0].faultDetail.value_or("")), "ServerIdentityUnverified");
        // One handshake shows that there was no second attempt, and no request shows that the
        // connection ended before any HTTP was sent, headers and session token included.
        EXPECT_EQ(tls.handshakes(), 1);
        EXPECT_EQ(tls.requests(), 0);
    }
    // The same server with a certificate for its name from the trusted authority answers.
    testsupport::TlsLoopbackServer tls(authority.issue("own", {"127.0.0.1"}), R"({"Version":"1.2"})");
    model::Constants::ENDPOINT = "https://127.0.0.1:" + std::to_string(tls.port());
    Heard heard;
    ASSERT_TRUE(answer(connector("User")->online(), heard));
    ASSERT_EQ(heard.results.size(), 1u);
    EXPECT_EQ(recordIn<OnlineResponseVO>(heard.results[0])->Version, "1.2");
}

// ---- Login answers -------------------------------------------------------------------------------------

TEST_F(HTTPServiceTest, LoginAnswerUnwrapsTheInnerTextAndKeepsQuotesAndBackslashes) {
    const Json inner = {{"Token", "sess-1"},
                        {"User", {{"UserName", R"(Ana "Bia" \ {x})"}, {"SchoolName", "Escola {\"1\"}"},
                                  {"UserSabiotalId", 42}, {"RoleTypeId", 1}, {"LevelCode", "ignored"},
                                  {"ServerDate", 1700000000123.0}}}};
    // dump() turns the inner object into text, and the second dump escapes that text once more.
    // The reader therefore has to parse twice, and the quotes, backslashes and braces in the names
    // would come out damaged if it cut the text apart by hand.
    const Json outer = {{"sta", 1}, {"tkr", "r"}, {"tka", "a"}, {"jds", inner.dump()}};
    server.answer("POST", "/api/authV1/", ScriptedAnswer{200, {}, outer.dump()});
    Heard heard;
    ASSERT_TRUE(answer(connector("authV1")->login(rec<vo::user::LoginRequestVO>()), heard));
    ASSERT_EQ(heard.results.size(), 1u);
    auto login = recordIn<vo::user::LoginResponseVO>(heard.results[0]);
    EXPECT_EQ(login->sta, 1);
    EXPECT_EQ(login->tka, "a");
    ASSERT_TRUE(login->jds && login->jds->User);
    EXPECT_EQ(login->jds->Token, "sess-1");
    EXPECT_EQ(login->jds->User->UserName, R"(Ana "Bia" \ {x})");
    EXPECT_EQ(login->jds->User->SchoolName, "Escola {\"1\"}");
    EXPECT_EQ(login->jds->User->UserSabiotalId, 42);
    EXPECT_FALSE(login->jds->User->LevelCode.has_value());  // not one of the login's keys
    // Reading a login also stores the server's time in the constants. The value has milliseconds
    // and is far beyond 32 bits, so it is kept as a double.
    EXPECT_EQ(model::Constants::SERVER_DATE, 1700000000123.0);
}

TEST_F(HTTPServiceTest, LoginErrorTextsAndDumpsBecomeFaults) {
    // Each row is a body with status 200, the expected code and the expected detail. A body that
    // is just a JSON string is an error message and becomes the detail. The printed form of an
    // HTTP response is replaced by a fixed coded text, so the dump does not reach the user. The
    // last row is a login without its user; its empty detail means that just the code is compared.
    const std::vector<std::tuple<std::string, std::string, std::string>> rows = {
        {R"("Usuario bloqueado")", "", "Usuario bloqueado"},
        {R"("StatusCode: 500, ReasonPhrase: 'Internal Server Error', Version: 1.1, Content: x, Headers: {}")", "",
         "ErroInterno#Erro interno serviço USER"},
        {R"({"sta":1,"jds":{"Token":"t"}})", "150001", ""},
    };
    for (const auto& [body, code, detail] : rows) {
        SCOPED_TRACE(body);
        server.answer("POST", "/api/User/v1/authentication/", ScriptedAnswer{200, {}, body});
        Heard heard;
        ASSERT_TRUE(answer(connector("User")->login(rec<vo::user::LoginRequestVO>()), heard));
        ASSERT_EQ(heard.faults.size(), 1u);
        EXPECT_EQ(heard.faults[0].faultCode, code);
        if (!detail.empty()) {
            // These faults have an empty kind, unlike the transport and status faults, which say
            // Send_Sucess or Send_Failed.
            EXPECT_EQ(heard.faults[0].faultString, "");
            EXPECT_EQ(heard.faults[0].faultDetail, detail);
        }
    }
}

TEST_F(HTTPServiceTest, PerformanceBodiesWaitLongerAndAnEmptyPingIsUnreadable) {
    // A report body gets 20000 ms whatever was asked: a stall of 400 ms does not end it.
    ScriptedAnswer slow{200, {}, "{}"};
    slow.delayMs = 400;
    // The configured time is half the server's delay of 400 ms, so a request that obeys it must
    // fail. The report succeeds with the same delay, which shows that it uses its own longer
    // limit; the ping that follows is the counterpart.
    model::Constants::DATA_REFRESH_TIME = 200;
    server.answer("POST", "/api/Report/v1/report/performance_v2", slow);
    Heard report;
    ASSERT_TRUE(answer(connector("Report")->listPerformance(rec<vo::apps::performance::PerformanceRequestVO>()), report));
    EXPECT_EQ(report.results.size(), 1u);
    server.answer("GET", "/api/Report/v1/online/", slow);
    Heard ping;
    ASSERT_TRUE(answer(connector("Report")->online(), ping));  // 200 ms configured: times out
    ASSERT_EQ(ping.faults.size(), 1u);
    EXPECT_EQ(ping.faults[0].faultCode, "2032");

    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{200, {}, ""});
    Heard empty;
    ASSERT_TRUE(answer(connector("User")->online(), empty));
    ASSERT_EQ(empty.faults.size(), 1u) << "an empty ping answer says nothing of the server";
    EXPECT_EQ(CodedMessage::code(empty.faults[0].faultDetail.value_or("")), "UnreadableAnswer");

    // Compare with the empty body just above: an object without members is readable, and the
    // missing version stays unset instead of turning into empty text.
    server.answer("GET", "/api/User/v1/online/", ScriptedAnswer{200, {}, "{}"});
    Heard bare;
    ASSERT_TRUE(answer(connector("User")->online(), bare));
    ASSERT_EQ(bare.results.size(), 1u) << "a ping needs no member";
    EXPECT_FALSE(recordIn<OnlineResponseVO>(bare.results[0])->Version.has_value());
}

}  // namespace
}  // namespace vindel::business::service::testing

namespace vindel::business::service::testing {
namespace {

// A base that is no web address with a host is no server: no connector is made for it, so nothing
// can be sent (the delegates then answer "no server configured", see DelegateTest).
TEST_F(HTTPServiceTest, NoConnectorWithoutAnEndpoint) {
    // One base for each way to fail: no text at all, another scheme, a host and port without a
    // scheme, and a scheme without a host. The third looks usable to a reader, but nothing is
    // added to complete it.
    for (const std::string base : {"", "ftp://school.example", "localhost:62827", "http://"}) {
        SCOPED_TRACE("[" + base + "]");
        model::Constants::ENDPOINT = base;
        EXPECT_EQ(connector("User"), nullptr);
    }
    // With a proper address the connector is made again, so the earlier failures left nothing
    // behind. The count of 0 shows that making a connector sends nothing by itself.
    model::Constants::ENDPOINT = server.baseUrl();
    ASSERT_NE(connector("User"), nullptr);
    EXPECT_EQ(server.requestCount(), 0u);
}

}  // namespace
}  // namespace vindel::business::service::testing
