#pragma once
// The service records by name, for headers that only pass them around by pointer or reference.

namespace vindel::business::service::vo {

namespace user {
struct AppRequestVO;
struct AuthenticationRequestVO;
struct AuthorizationResponseVO;
struct ListAppsResponseVO;
struct LoginRequestVO;
struct LoginResponseVO;
}  // namespace user

namespace token {
struct RefreshTokenVO;
struct TokenResponseVO;
struct ValidateTokenVO;
}  // namespace token

namespace navigation {
struct ContentRequestVO;
struct ContentResponseVO;
struct ConteudoRequisicaoVO;
class ConteudoVO;
class DisciplinaSerieEixoVO;
class DisciplinaSerieVO;
class DisciplinaVO;
struct HabilidadeModuloVO;
class HabilidadeVO;
struct IndicationRequestVO;
class IndicationResponseVO;
struct IndicationVO;
struct ModuloRequisicaoVO;
class ModuloVO;
class NavigationNodeResponseVO;
struct NavigationRequestVO;
class NavigationResponseChildrenVO;
class NavigationResponseContentVO;
class NavigationResponseDisciplineVO;
class NavigationResponseLevelVO;
class NavigationResponseModuleVO;
class NavigationResponseSkillVO;
struct NavigationVO;
struct ParentNodeByNodeCodeRequestVO;
struct ParentNodeByNodeCodeResponseVO;
struct ParentNodeByNodeIdRequestVO;
struct ProtectedUrlRequestVO;
struct ProtectedUrlResponseVO;
struct RestartModuleRequestVO;
}  // namespace navigation

namespace evaluation {
struct AnswerRequestVO;
struct AnswerResponseVO;
struct AvaliacaoRequisicaoVO;
struct AvaliacaoRespostaVO;
struct CloseResponseVO;
struct FindEvaluationResponseVO;
struct GraphicItemDataVO;
struct NextAndCloseRequestVO;
struct NextResponseVO;
class NextResultDataVO;
struct Open64RequestVO;
struct Open64ResponseVO;
struct OpenRequestVO;
struct OpenResponseVO;
struct QuestionFindRequestVO;
struct QuestionFindResponseVO;
struct QuestionsRequestVO;
class QuestionsResponseVO;
}  // namespace evaluation

namespace apps::achievements {
struct AchievementRequestVO;
struct AchievementResponseVO;
struct AchievementUserViewedRequestVO;
struct AchievementVO;
class AchievementsLevelVO;
struct ListAchievementRequestVO;
struct ListAchievementResponseVO;
struct ModuleAchievementRequestVO;
class ModuleAchievementResponseVO;
}  // namespace apps::achievements

namespace apps::notification {
class ListNotificationsResponseVO;
struct NotificationCountResponseVO;
struct NotificationUserViewedRequestVO;
}  // namespace apps::notification

namespace apps::task {
struct GroupedTaskVO;
struct ListTasksRequestVO;
class ListTasksResponseVO;
struct TaskUserViewedRequestVO;
class TaskVO;
}  // namespace apps::task

namespace apps::index {
struct CheckIndexResponseVO;
class ClientIndexItemResponseVO;
struct ClientIndexRequestVO;
class ClientIndexResponseVO;
class LevelIndexResponseVO;
}  // namespace apps::index

namespace apps::academy {
struct PracticeRequestVO;
class PracticeResponseVO;
struct PracticeVO;
}  // namespace apps::academy

namespace apps::performance {
struct PerformanceDetailedVO;
struct PerformanceRequestVO;
struct PerformanceResponseVO;
struct PerformanceStrongVO;
struct PerformanceWeakVO;
class TeacherPerformanceResponseVO;
}  // namespace apps::performance

namespace bi {
struct BICubeRequestVO;
class BICubeResponseVO;
struct BICustomCubeRequestVO;
class BICustomCubeResponseVO;
class BIResultItem;
}  // namespace bi

namespace apps::monitoring {
struct MonitoringListRequestVO;
class MonitoringListResponseVO;
struct MonitoringRequestVO;
class MonitoringResponseVO;
}  // namespace apps::monitoring

namespace report {
struct MenuContentAchievementsRequestVO;
class MenuContentAchievementsResponseVO;
struct QuestionViewRequestVO;
}  // namespace report

}  // namespace vindel::business::service::vo
