#pragma once
// The request and answer records the service operations name, declared ahead so the connector
// contract and the delegates need not include every record group.

#include <memory>

namespace vindel::business::service {

template <class T>
using In = std::shared_ptr<const T>;  // a request record as the caller built it; null = none

namespace vo::user {
struct LoginRequestVO;
struct LoginResponseVO;
struct AuthenticationRequestVO;
struct AuthorizationResponseVO;
struct AppRequestVO;
struct ListAppsResponseVO;
}  // namespace vo::user

namespace vo::token {
struct ValidateTokenVO;
struct RefreshTokenVO;
struct TokenResponseVO;
}  // namespace vo::token

namespace vo::navigation {
struct NavigationRequestVO;
class NavigationResponseDisciplineVO;
class NavigationResponseLevelVO;
class NavigationResponseSkillVO;
class NavigationResponseModuleVO;
class NavigationResponseChildrenVO;
class NavigationResponseContentVO;
struct ContentRequestVO;
struct ContentResponseVO;
struct RestartModuleRequestVO;
struct ParentNodeByNodeCodeRequestVO;
struct ParentNodeByNodeIdRequestVO;
struct ParentNodeByNodeCodeResponseVO;
struct IndicationRequestVO;
class IndicationResponseVO;
struct ProtectedUrlRequestVO;
struct ProtectedUrlResponseVO;
struct ModuloRequisicaoVO;
struct ConteudoRequisicaoVO;
}  // namespace vo::navigation

namespace vo::evaluation {
struct OpenRequestVO;
struct Open64RequestVO;
struct NextAndCloseRequestVO;
struct AnswerRequestVO;
struct QuestionsRequestVO;
struct QuestionFindRequestVO;
struct FindEvaluationResponseVO;
struct OpenResponseVO;
struct Open64ResponseVO;
struct NextResponseVO;
struct AnswerResponseVO;
struct CloseResponseVO;
class QuestionsResponseVO;
struct QuestionFindResponseVO;
struct AvaliacaoRequisicaoVO;
}  // namespace vo::evaluation

namespace vo::apps::achievements {
struct ModuleAchievementRequestVO;
class ModuleAchievementResponseVO;
struct ListAchievementRequestVO;
struct ListAchievementResponseVO;
struct AchievementUserViewedRequestVO;
struct AchievementRequestVO;
struct AchievementResponseVO;
}  // namespace vo::apps::achievements

namespace vo::apps::notification {
class ListNotificationsResponseVO;
struct NotificationUserViewedRequestVO;
struct NotificationCountResponseVO;
}  // namespace vo::apps::notification

namespace vo::apps::task {
struct ListTasksRequestVO;
class ListTasksResponseVO;
struct TaskUserViewedRequestVO;
}  // namespace vo::apps::task

namespace vo::apps::index {
struct ClientIndexRequestVO;
class ClientIndexResponseVO;
struct CheckIndexResponseVO;
}  // namespace vo::apps::index

namespace vo::apps::academy {
struct PracticeRequestVO;
class PracticeResponseVO;
}  // namespace vo::apps::academy

namespace vo::apps::performance {
struct PerformanceRequestVO;
struct PerformanceResponseVO;
struct PerformanceStrongVO;
struct PerformanceWeakVO;
struct PerformanceDetailedVO;
class TeacherPerformanceResponseVO;
}  // namespace vo::apps::performance

namespace vo::apps::monitoring {
struct MonitoringListRequestVO;
class MonitoringListResponseVO;
struct MonitoringRequestVO;
class MonitoringResponseVO;
}  // namespace vo::apps::monitoring

namespace vo::report {
struct QuestionViewRequestVO;
struct MenuContentAchievementsRequestVO;
class MenuContentAchievementsResponseVO;
}  // namespace vo::report

namespace vo::bi {
struct BICubeRequestVO;
class BICubeResponseVO;
struct BICustomCubeRequestVO;
class BICustomCubeResponseVO;
}  // namespace vo::bi

}  // namespace vindel::business::service
