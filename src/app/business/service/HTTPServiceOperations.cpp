// The operations of the HTTP connector: method, path, where the record goes and the answer type.

#include "app/business/service/HTTPService.h"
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
#include "app/business/service/vo/navigation/NavigationRequestVO.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/business/service/vo/report/AttemptRecords.h"
#include "app/business/service/vo/token/TokenRecords.h"
#include "app/business/service/vo/user/AppRecords.h"
#include "app/business/service/vo/user/AuthenticationRequestVO.h"
#include "app/business/service/vo/user/AuthorizationResponseVO.h"
#include "app/business/service/vo/user/LoginRequestVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "platform/json/Mapper.h"

namespace vindel::business::service {

// Pairs the record's described name with a decoder for that exact type, so whoever holds the
// AnswerType can decode a body without knowing T. The template body sits in this source file, so
// the operations that instantiate it must be defined here too; a use from another source file
// would find no body.
template <class T>
AnswerType AnswerType::record() {
    // Captures nothing: T is fixed at compile time, so the decoder refers to no local and can
    // outlive the operation that made it.
    return AnswerType{T::describe().name(), [](std::string_view text) -> Decoded {
                          auto mapped = platform::json::parse<T>(text);
                          // The error must be tested before value() is taken. A body that does not
                          // map to T yields an empty value plus the error, never a half-filled
                          // record.
                          if (!mapped) return {{}, mapped.error()};
                          return {std::make_shared<T>(std::move(mapped).value()), std::nullopt};
                      }};
}

namespace v = vo;
namespace nav = vo::navigation;
namespace eval = vo::evaluation;
namespace ach = vo::apps::achievements;
namespace perf = vo::apps::performance;
namespace mon = vo::apps::monitoring;

namespace {
// Markers are only passed as template arguments to pick an answer kind; they carry no data and
// have no describe(), so they cannot go through record().
struct PlainObject {};  // answer marker: the decoded value itself
struct TruthValue {};   // answer marker: a decoded bool

// Turns the Answer argument of post and get into an AnswerType at compile time. The branches must
// stay `if constexpr`: with a plain `if`, record<PlainObject>() would be instantiated too and fail
// for want of describe(). For example, PlainObject gives plainObject(), while LoginResponseVO
// falls through to record<LoginResponseVO>().
template <class A>
AnswerType answerOf() {
    if constexpr (std::is_same_v<A, PlainObject>) return AnswerType::plainObject();
    else if constexpr (std::is_same_v<A, TruthValue>) return AnswerType::truthValue();
    else return AnswerType::record<A>();
}

// logout's query: an empty plain object, so its URL ends in "?".
const platform::json::Record kEmptyQuery;
}  // namespace

// Callers name Answer and let Body be deduced from the request pointer. The record goes in the
// body and the query stays null; an operation that needs a POST with a query has to call _request
// itself, as practices does.
template <class Answer, class Body>
ServiceCallPtr HTTPService::post(const std::string& controller, const std::string& operation, const In<Body>& body) {
    return _request("POST", server_, answerOf<Answer>(), controller, operation, nullptr, body);
}

// The record travels as the query, with no body. A null pointer gives a null query. query.get()
// hands over no ownership, so the record is kept alive only by the caller's shared pointer while
// _request runs.
template <class Answer, class Query>
ServiceCallPtr HTTPService::get(const std::string& controller, const std::string& operation, const In<Query>& query) {
    return _request("GET", server_, answerOf<Answer>(), controller, operation, query.get());
}

using NoRecord = platform::json::Record;
// A null request with a concrete type: get deduces Query from its argument, which a bare nullptr
// would not allow. Its get() is null, meaning no query at all, unlike logout's empty record.
const In<NoRecord> kNone;

// ---- User, login, token ---------------------------------------------------------------------------

ServiceCallPtr HTTPService::online(int timeOutMs) {
    // Calls _request directly because get has no timeout parameter. The operation is empty, so the
    // call is named "online/".
    return _request("GET", server_, AnswerType::record<OnlineResponseVO>(), "online", "", nullptr, nullptr, timeOutMs);
}
// Reads the service name through server_, so the connector must have been built with a server. On
// "authV1" both path parts are empty; on a service such as "User" the controller is
// "authentication". Request and answer types are the same either way.
ServiceCallPtr HTTPService::login(In<v::user::LoginRequestVO> r) {
    // authV1 is the login itself; any other service has it under authentication/.
    if (server_->servicename == "authV1") return post<v::user::LoginResponseVO>("", "", r);
    return post<v::user::LoginResponseVO>("authentication", "", r);
}
// The controller alone names this operation. Validation and refresh take different requests but
// both decode to TokenResponseVO, so one kind of receiver can serve both.
ServiceCallPtr HTTPService::validateToken(In<v::token::ValidateTokenVO> r) {
    return post<v::token::TokenResponseVO>("validarTokenV1", "", r);
}
ServiceCallPtr HTTPService::refreshToken(In<v::token::RefreshTokenVO> r) {
    return post<v::token::TokenResponseVO>("tokenRefreshV1", "", r);
}
ServiceCallPtr HTTPService::authorization(In<v::user::AuthenticationRequestVO> r) {
    return post<v::user::AuthorizationResponseVO>("authorization", "", r);
}
// A GET, so the fields of r end up in the query rather than in a body.
ServiceCallPtr HTTPService::apps(In<v::user::AppRequestVO> r) { return get<v::user::ListAppsResponseVO>("app", "list", r); }
ServiceCallPtr HTTPService::logout() {
    // The query must be a pointer to an empty record, not null, to keep the trailing "?".
    // kEmptyQuery has static storage, so the pointer stays valid after this returns.
    return _request("GET", server_, AnswerType::plainObject(), "", "logout", &kEmptyQuery);
}

// ---- Navigation -----------------------------------------------------------------------------------

ServiceCallPtr HTTPService::disciplines(In<nav::NavigationRequestVO> r) {
    // Disciplines, levels, skills, modules and index all post the same request type to
    // navigation/tree; they differ just in the record the answer is decoded into. The path does
    // not tell the levels apart, so the caller has to fill r for the level whose operation it
    // calls.
    return post<nav::NavigationResponseDisciplineVO>("navigation", "tree", r);
}
ServiceCallPtr HTTPService::levels(In<nav::NavigationRequestVO> r) {
    return post<nav::NavigationResponseLevelVO>("navigation", "tree", r);
}
ServiceCallPtr HTTPService::skills(In<nav::NavigationRequestVO> r) {
    return post<nav::NavigationResponseSkillVO>("navigation", "tree", r);
}
ServiceCallPtr HTTPService::modules(In<nav::NavigationRequestVO> r) {
    return post<nav::NavigationResponseModuleVO>("navigation", "tree", r);
}
ServiceCallPtr HTTPService::index(In<nav::NavigationRequestVO> r) {
    return post<nav::NavigationResponseChildrenVO>("navigation", "tree", r);
}
ServiceCallPtr HTTPService::contents(In<nav::NavigationRequestVO> r) {
    // Leaves the shared tree path: a module's contents come from openModule, though the request
    // type is still NavigationRequestVO.
    return post<nav::NavigationResponseContentVO>("navigation", "openModule", r);
}
ServiceCallPtr HTTPService::openContent(In<nav::ContentRequestVO> r) {
    return post<nav::ContentResponseVO>("navigation", "opencontent", r);
}
ServiceCallPtr HTTPService::moduleReset(In<nav::RestartModuleRequestVO> r) {
    // The answer arrives as decoded JSON, not as a record. A receiver built with recordResponder
    // would be handed null here, so it should treat the answer as a completion or read the JSON
    // kind.
    return post<PlainObject>("navigation", "restartmodule", r);
}
ServiceCallPtr HTTPService::ancestryByCode(In<nav::ParentNodeByNodeCodeRequestVO> r) {
    return post<nav::ParentNodeByNodeCodeResponseVO>("navigation", "ParentNodesByNode", r);
}
// Same path as ancestryByCode; the request record is what distinguishes an id from a code. The
// answer is also ParentNodeByNodeCodeResponseVO, and receivers must ask for that type.
ServiceCallPtr HTTPService::ancestryById(In<nav::ParentNodeByNodeIdRequestVO> r) {
    return post<nav::ParentNodeByNodeCodeResponseVO>("navigation", "ParentNodesByNode", r);
}
ServiceCallPtr HTTPService::indexVindel(In<vo::apps::index::ClientIndexRequestVO> r) {
    return post<vo::apps::index::ClientIndexResponseVO>("index", "listIndexVindelClient", r);
}
ServiceCallPtr HTTPService::indexSchool(In<vo::apps::index::ClientIndexRequestVO> r) {
    // Takes the same request and answer types as indexVindel, so the compiler would not notice the
    // two operation names being swapped.
    return post<vo::apps::index::ClientIndexResponseVO>("index", "listIndexClient", r);
}
ServiceCallPtr HTTPService::checkIndexSchool(In<vo::apps::index::ClientIndexRequestVO> r) {
    return post<vo::apps::index::CheckIndexResponseVO>("index", "CheckIndexClient", r);
}
ServiceCallPtr HTTPService::indication(In<nav::IndicationRequestVO> r) {
    return post<nav::IndicationResponseVO>("indication", "list", r);
}
// Goes round post, which would place r in the body. A null r leaves the call with neither query
// nor body.
ServiceCallPtr HTTPService::practices(In<vo::apps::academy::PracticeRequestVO> r) {
    // A POST whose record travels in the query; no body.
    return _request("POST", server_, AnswerType::record<vo::apps::academy::PracticeResponseVO>(), "practice", "list64",
                    r.get());
}
ServiceCallPtr HTTPService::getContentURL(In<nav::ProtectedUrlRequestVO> r) {
    // The answer is a record to be read with answerRecord, not a bare URL text.
    return post<nav::ProtectedUrlResponseVO>("media", "ProtectedURL", r);
}
ServiceCallPtr HTTPService::offlineCache() {
    // Sends neither query nor body. The answer is a bool, which receivers read with
    // answerValue<bool>; answerRecord would give null.
    return _request("POST", server_, AnswerType::truthValue(), "Offline", "OfflineCache");
}

// ---- User area: achievements, notifications, tasks ------------------------------------------------

ServiceCallPtr HTTPService::moduleAchievement(In<ach::ModuleAchievementRequestVO> r) {
    return get<ach::ModuleAchievementResponseVO>("achievement", "module", r);
}
ServiceCallPtr HTTPService::achievements(In<ach::ListAchievementRequestVO> r) {
    return post<ach::ListAchievementResponseVO>("achievement", "list", r);
}
ServiceCallPtr HTTPService::achievementVisualized(In<ach::AchievementUserViewedRequestVO> r) {
    return post<PlainObject>("achievement", "viewed", r);
}
ServiceCallPtr HTTPService::achievementDetails(In<ach::AchievementRequestVO> r) {
    // The empty operation makes the call "achievement/", so the query fields alone select what is
    // returned.
    return get<ach::AchievementResponseVO>("achievement", "", r);
}
ServiceCallPtr HTTPService::notifications() {
    // kNone makes this a GET without a query; the request carries no filter from the caller.
    return get<vo::apps::notification::ListNotificationsResponseVO>("notification", "list", kNone);
}
ServiceCallPtr HTTPService::notificationVisualized(In<vo::apps::notification::NotificationUserViewedRequestVO> r) {
    return post<PlainObject>("notification", "viewed", r);
}
ServiceCallPtr HTTPService::notificationCount() {
    return get<vo::apps::notification::NotificationCountResponseVO>("notification", "count", kNone);
}
ServiceCallPtr HTTPService::tasks(In<vo::apps::task::ListTasksRequestVO> r) {
    return get<vo::apps::task::ListTasksResponseVO>("task", "listgroup", r);
}
ServiceCallPtr HTTPService::taskVisualized(In<vo::apps::task::TaskUserViewedRequestVO> r) {
    return post<PlainObject>("task", "viewed", r);
}
ServiceCallPtr HTTPService::taskCount() {
    // Reuses the notification count record. Receivers must ask for NotificationCountResponseVO,
    // since the cast in answerRecord gives null for an unrelated type.
    return get<vo::apps::notification::NotificationCountResponseVO>("task", "count", kNone);
}

// ---- Evaluation -----------------------------------------------------------------------------------

ServiceCallPtr HTTPService::evaluationFind(In<eval::OpenRequestVO> r) {
    // Shares OpenRequestVO with evaluationOpen but decodes another record, so a receiver written
    // for one cannot read the other's answer.
    return post<eval::FindEvaluationResponseVO>("evaluation", "find", r);
}
ServiceCallPtr HTTPService::evaluationOpen(In<eval::OpenRequestVO> r) {
    return post<eval::OpenResponseVO>("evaluation", "open", r);
}
ServiceCallPtr HTTPService::evaluationOpen64(In<eval::Open64RequestVO> r) {
    // Has its own request and answer types, so the compiler keeps it from being mixed up with
    // evaluationOpen.
    return post<eval::Open64ResponseVO>("evaluation", "open64", r);
}
ServiceCallPtr HTTPService::evaluationNext(In<eval::NextAndCloseRequestVO> r) {
    return post<eval::NextResponseVO>("evaluation", "next", r);
}
ServiceCallPtr HTTPService::evaluationAnswer(In<eval::AnswerRequestVO> r) {
    return post<eval::AnswerResponseVO>("evaluation", "answer", r);
}
// Next and close accept the same request record; the operation name alone decides whether the
// evaluation moves on or ends.
ServiceCallPtr HTTPService::evaluationClose(In<eval::NextAndCloseRequestVO> r) {
    return post<eval::CloseResponseVO>("evaluation", "close", r);
}
ServiceCallPtr HTTPService::evaluationList(In<vo::report::MenuContentAchievementsRequestVO> r) {
    // Uses the evaluation controller although its request and answer records belong to the report
    // group.
    return post<vo::report::MenuContentAchievementsResponseVO>("evaluation", "list", r);
}
ServiceCallPtr HTTPService::reviewOpen(In<eval::QuestionsRequestVO> r) {
    // A GET with r in the query, whereas questionFind posts to the same controller with r in the
    // body.
    return get<eval::QuestionsResponseVO>("question", "listQuestion", r);
}
ServiceCallPtr HTTPService::questionFind(In<eval::QuestionFindRequestVO> r) {
    return post<eval::QuestionFindResponseVO>("question", "find", r);
}

// ---- Viewer, reports, monitoring, cubes -----------------------------------------------------------

ServiceCallPtr HTTPService::getQuestion(In<vo::report::QuestionViewRequestVO> r) {
    return get<PlainObject>("question", "forperformance", r);  // answered with the URL itself
}
ServiceCallPtr HTTPService::monitoringGetQuestion(In<vo::report::QuestionViewRequestVO> r) {
    // Same request type and answer kind as getQuestion; just the operation name differs.
    return get<PlainObject>("question", "formonitoring", r);
}
ServiceCallPtr HTTPService::listPerformance(In<perf::PerformanceRequestVO> r) {
    // The five report operations share PerformanceRequestVO, so one filled request can be sent to
    // each of them; each decodes its own answer type.
    return post<perf::PerformanceResponseVO>("report", "performance_v2", r);
}
ServiceCallPtr HTTPService::listPerformanceStrengths(In<perf::PerformanceRequestVO> r) {
    return post<perf::PerformanceStrongVO>("report", "strongpoints", r);
}
ServiceCallPtr HTTPService::listPerformanceWeaknesses(In<perf::PerformanceRequestVO> r) {
    return post<perf::PerformanceWeakVO>("report", "weakpoints", r);
}
ServiceCallPtr HTTPService::listPerformanceDetails(In<perf::PerformanceRequestVO> r) {
    return post<perf::PerformanceDetailedVO>("report", "performancedetailed", r);
}
ServiceCallPtr HTTPService::listTeachersPerformance(In<perf::PerformanceRequestVO> r) {
    return post<perf::TeacherPerformanceResponseVO>("report", "teacherperformance", r);
}
ServiceCallPtr HTTPService::monitoringListClasses(In<mon::MonitoringListRequestVO> r) {
    return get<mon::MonitoringListResponseVO>("monitoring", "list", r);
}
ServiceCallPtr HTTPService::monitoringVisualizeStudentTrack(In<mon::MonitoringRequestVO> r) {
    // An empty operation gives "monitoring/", next to "monitoring/list" for the class list.
    return get<mon::MonitoringResponseVO>("monitoring", "", r);
}
ServiceCallPtr HTTPService::cube(In<vo::bi::BICubeRequestVO> r) {
    return post<vo::bi::BICubeResponseVO>("widget", "cube", r);
}
ServiceCallPtr HTTPService::customCube(In<vo::bi::BICustomCubeRequestVO> r) {
    // Custom cubes have their own request and answer records, not interchangeable with those of
    // cube.
    return post<vo::bi::BICustomCubeResponseVO>("widget", "customcube", r);
}

}  // namespace vindel::business::service
