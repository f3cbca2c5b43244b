/*
 * Ties request event types to the commands that handle them, and services to the command classes
 * and ping delegates they use. One table of rows is the source for both the container mappings and
 * the list offered to callers, so those two cannot drift apart. The service bindings are written
 * out separately and have to be kept in step by hand: a new command class needs its rows in the
 * table and its place under a service. Mapping needs a container; the list and the bindings can be
 * had without one.
 */
#include "app/control/command/RequestCommands.h"

#include "app/control/command/ContentCommand.h"

#include <functional>

#include "app/business/delegate/BusinessIntelligenceDelegate.h"
#include "app/business/delegate/EvaluationDelegate.h"
#include "app/business/delegate/LoginDelegate.h"
#include "app/business/delegate/NavigationDelegate.h"
#include "app/business/delegate/ReportDelegate.h"
#include "app/business/service/ServerRouter.h"
#include "app/control/command/AchievementCommand.h"
#include "app/control/command/BusinessIntelligenceCommand.h"
#include "app/control/command/EvaluationCommand.h"
#include "app/control/command/IndexCommand.h"
#include "app/control/command/MenuContentAchievementsCommand.h"
#include "app/control/command/ModuleCommand.h"
#include "app/control/command/MonitoringCommand.h"
#include "app/control/command/NavigationCommand.h"
#include "app/control/command/NotificationCommand.h"
#include "app/control/command/PerformanceCommand.h"
#include "app/control/command/TaskCommand.h"
#include "app/control/event/AchievementInfoEvent.h"
#include "app/control/event/CheckIndexEvent.h"
#include "app/control/event/GetAchievementsEvent.h"
#include "app/control/event/IndexEvent.h"
#include "app/control/event/MenuContentAchievementsEvent.h"
#include "app/control/event/ModuleOpenEvent.h"
#include "app/control/event/ModuleResetEvent.h"
#include "app/control/event/ModuleReviewEvent.h"
#include "app/control/event/apps/CountNotificationEvent.h"
#include "app/control/event/apps/CountTaskEvent.h"
#include "app/control/event/apps/GetAchievementDetailsEvent.h"
#include "app/control/event/apps/GetNotificationEvent.h"
#include "app/control/event/apps/GetTaskEvent.h"
#include "app/control/event/apps/ViewNotificationEvent.h"
#include "app/control/event/apps/ViewTaskEvent.h"
#include "app/control/event/bi/GetModuleProficiency.h"
#include "app/control/event/bi/GetStudentWeeklyRankingEvent.h"
#include "app/control/event/bi/GetStudentWeeklyScoreEvent.h"
#include "app/control/event/evaluation/AnswerEvaluationEvent.h"
#include "app/control/event/evaluation/CloseEvaluationEvent.h"
#include "app/control/event/evaluation/FindEvaluationEvent.h"
#include "app/control/event/evaluation/NextEvaluationEvent.h"
#include "app/control/event/evaluation/OfflineCacheEvaluationEvent.h"
#include "app/control/event/evaluation/Open64EvaluationEvent.h"
#include "app/control/event/evaluation/OpenEvaluationEvent.h"
#include "app/control/event/follow/GetFollowQuestionEvent.h"
#include "app/control/event/follow/ListClassesEvent.h"
#include "app/control/event/follow/VisualizeStudentTrackEvent.h"
#include "app/control/event/navigation/GetContentProtectedURLEvent.h"
#include "app/control/event/navigation/GetContentsEvent.h"
#include "app/control/event/navigation/GetDisciplinesEvent.h"
#include "app/control/event/navigation/GetIndexNavigationEvent.h"
#include "app/control/event/navigation/GetIndicationsEvent.h"
#include "app/control/event/navigation/GetLevelsEvent.h"
#include "app/control/event/navigation/GetModuleAncestryEvent.h"
#include "app/control/event/navigation/GetModulesEvent.h"
#include "app/control/event/navigation/GetPracticesEvent.h"
#include "app/control/event/navigation/GetSkillsEvent.h"
#include "app/control/event/navigation/OfflineCacheNavigationEvent.h"
#include "app/control/event/performance/FindPerformanceQuestionEvent.h"
#include "app/control/event/performance/GetListDetailsEvent.h"
#include "app/control/event/performance/GetListEvent.h"
#include "app/control/event/performance/GetListStrengthsEvent.h"
#include "app/control/event/performance/GetListWeaknessesEvent.h"
#include "app/control/event/performance/GetPerformanceQuestionEvent.h"
#include "app/control/event/performance/GetTeachersListEvent.h"
#include "app/control/event/performance/OfflineCacheReportEvent.h"
#include "app/control/event/user/GetModuleAchievementEvent.h"
#include "platform/ioc/Container.h"

namespace vindel::control::command {

namespace {

namespace e = event;

// One event type with the command class that serves it. The class is kept in two forms: as a
// type_index, which can be copied and compared, and as a function that still knows the class at
// compile time, which the mapCommand template needs.
struct Row {
    std::string type;
    std::type_index command;
    void (*map)(platform::ioc::Container&, const std::string&);
};

// Builds the row for C, so that the identifier and the mapping function come from the same
// template argument and cannot name different classes. C has to be a complete type here, as typeid
// demands, which is why the command headers are included.
template <class C>
Row row(const std::string& type) {
    // The lambda captures nothing, which is what lets it convert to the function pointer in Row;
    // capturing the type string would break that, so it is passed as t.
    return Row{type, typeid(C), [](platform::ioc::Container& c, const std::string& t) { c.mapCommand<C>(t); }};
}

// Built on the first call, so the event ID constants are read then and not during this file's
// static initialisation. Later calls return the same table.
const std::vector<Row>& rows() {
    // One row per type string, not per event class: GetModuleAncestryEvent has two rows, for
    // TYPE_BY_CODE and TYPE_BY_ID. A command that tells its events apart itself still needs a row
    // for each, as PerformanceCommand does with eight rows for its eight branches. Nothing here
    // looks for duplicates, so a type listed twice is mapped twice.
    static const std::vector<Row> table = {
        row<NavigationCommand>(e::navigation::GetDisciplinesEvent::ID),
        row<NavigationCommand>(e::navigation::GetLevelsEvent::ID),
        row<NavigationCommand>(e::navigation::GetSkillsEvent::ID),
        row<NavigationCommand>(e::navigation::GetModulesEvent::ID),
        row<NavigationCommand>(e::navigation::GetContentsEvent::ID),
        row<NavigationCommand>(e::navigation::GetModuleAncestryEvent::TYPE_BY_CODE),
        row<NavigationCommand>(e::navigation::GetModuleAncestryEvent::TYPE_BY_ID),
        row<NavigationCommand>(e::navigation::GetIndexNavigationEvent::ID),
        row<NavigationCommand>(e::navigation::GetContentProtectedURLEvent::ID),
        row<NavigationCommand>(e::navigation::OfflineCacheNavigationEvent::ID),
        row<NavigationCommand>(e::navigation::GetIndicationsEvent::ID),
        row<NavigationCommand>(e::navigation::GetPracticesEvent::ID),
        row<EvaluationCommand>(e::evaluation::FindEvaluationEvent::ID),
        row<EvaluationCommand>(e::evaluation::OpenEvaluationEvent::ID),
        row<EvaluationCommand>(e::evaluation::Open64EvaluationEvent::ID),
        row<EvaluationCommand>(e::evaluation::NextEvaluationEvent::ID),
        row<EvaluationCommand>(e::evaluation::AnswerEvaluationEvent::ID),
        row<EvaluationCommand>(e::evaluation::CloseEvaluationEvent::ID),
        row<EvaluationCommand>(e::evaluation::OfflineCacheEvaluationEvent::ID),
        row<AchievementCommand>(e::user::GetModuleAchievementEvent::ID),
        row<AchievementCommand>(e::GetAchievementsEvent::ID),
        row<AchievementCommand>(e::apps::GetAchievementDetailsEvent::ID),
        row<AchievementCommand>(e::AchievementInfoEvent::ID),
        row<NotificationCommand>(e::apps::GetNotificationEvent::ID),
        row<NotificationCommand>(e::apps::ViewNotificationEvent::ID),
        row<NotificationCommand>(e::apps::CountNotificationEvent::ID),
        row<TaskCommand>(e::apps::GetTaskEvent::ID),
        row<TaskCommand>(e::apps::ViewTaskEvent::ID),
        row<TaskCommand>(e::apps::CountTaskEvent::ID),
        row<IndexCommand>(e::IndexEvent::ID),
        row<IndexCommand>(e::CheckIndexEvent::ID),
        row<MonitoringCommand>(e::follow::ListClassesEvent::LIST_CLASSES_EVENT),
        row<MonitoringCommand>(e::follow::VisualizeStudentTrackEvent::VISUALIZE_STUDENT_TRACK_EVENT),
        row<MonitoringCommand>(e::follow::GetFollowQuestionEvent::GET_QUESTION_EVENT),
        row<PerformanceCommand>(e::performance::GetListEvent::EVENT_ID),
        row<PerformanceCommand>(e::performance::GetListStrengthsEvent::EVENT_ID),
        row<PerformanceCommand>(e::performance::GetListWeaknessesEvent::EVENT_ID),
        row<PerformanceCommand>(e::performance::GetListDetailsEvent::EVENT_ID),
        row<PerformanceCommand>(e::performance::GetTeachersListEvent::EVENT_ID),
        row<PerformanceCommand>(e::performance::GetPerformanceQuestionEvent::GET_QUESTION_EVENT),
        row<PerformanceCommand>(e::performance::OfflineCacheReportEvent::ID),
        row<PerformanceCommand>(e::performance::FindPerformanceQuestionEvent::FIND_QUESTION_EVENT),
        row<ModuleCommand>(e::ModuleOpenEvent::MODULE_OPEN_EVENT),
        row<ModuleCommand>(e::ModuleResetEvent::MODULE_RESET_EVENT),
        row<ModuleCommand>(e::ModuleReviewEvent::MODULE_REVIEW_EVENT),
        row<MenuContentAchievementsCommand>(e::MenuContentAchievementsEvent::ID),
        row<BusinessIntelligenceCommand>(e::bi::GetModuleProficiency::ID),
        row<BusinessIntelligenceCommand>(e::bi::GetStudentWeeklyScoreEvent::ID),
        row<BusinessIntelligenceCommand>(e::bi::GetStudentWeeklyRankingEvent::ID),
    };
    return table;
}

}  // namespace

// Walks the table in order and lets each row map itself. No call is remembered, so a second call
// maps every row again on the container it is given.
void registerRequestCommands(platform::ioc::Container& container) {
    // For the first row, r.map amounts to mapCommand with NavigationCommand as the template
    // argument and GetDisciplinesEvent::ID as the type.
    for (const Row& r : rows()) r.map(container, r.type);
}

// Same order and count as the table, without the mapping function. The reference stays valid until
// the program's statics are destroyed, so callers need not copy the list.
const std::vector<std::pair<std::string, std::type_index>>& requestCommandRows() {
    static const auto list = [] {
        std::vector<std::pair<std::string, std::type_index>> out;
        for (const Row& r : rows()) out.emplace_back(r.type, r.command);
        return out;
    }();
    return list;
}

// Builds a fresh value on each call, so a caller can add to its own copy without changing what the
// next caller gets.
model::ServiceBindings requestServiceBindings() {
    using business::service::ServerRouter;
    model::ServiceBindings b;
    b[ServerRouter::USER_SERVER].commands = {typeid(AchievementCommand), typeid(NotificationCommand),
                                             typeid(TaskCommand)};
    // ContentCommand is bound here although the table above has no row for it, since its events
    // are mapped elsewhere; the bindings therefore cannot simply be derived from the table.
    b[ServerRouter::NAVIGATION_SERVER].commands = {typeid(ModuleCommand), typeid(NavigationCommand),
                                                   typeid(IndexCommand), typeid(ContentCommand)};
    b[ServerRouter::EVALUATION_SERVER].commands = {typeid(EvaluationCommand), typeid(MenuContentAchievementsCommand)};
    // A command class is bound to one service even if it calls others: PerformanceCommand stands
    // under REPORT_SERVER, while its question requests go to VIEWER_SERVER and EVALUATION_SERVER.
    b[ServerRouter::REPORT_SERVER].commands = {typeid(MonitoringCommand), typeid(PerformanceCommand)};
    b[ServerRouter::BI_SERVER].commands = {typeid(BusinessIntelligenceCommand)};
    // The ping classes: the start-up check and a full sweep ping only services that have one.
    using namespace business::delegate;
    // Completes the entries whose commands were filled above, under the same keys. The class is
    // given twice, as template argument and as text, and the compiler does not compare the two, so
    // a rename has to change both.
    b[ServerRouter::USER_SERVER].onlineDelegateClass = delegateClass<LoginDelegate>("LoginDelegate");
    b[ServerRouter::NAVIGATION_SERVER].onlineDelegateClass = delegateClass<NavigationDelegate>("NavigationDelegate");
    b[ServerRouter::EVALUATION_SERVER].onlineDelegateClass = delegateClass<EvaluationDelegate>("EvaluationDelegate");
    b[ServerRouter::REPORT_SERVER].onlineDelegateClass = delegateClass<ReportDelegate>("ReportDelegate");
    b[ServerRouter::BI_SERVER].onlineDelegateClass =
        delegateClass<BusinessIntelligenceDelegate>("BusinessIntelligenceDelegate");
    return b;
}

}  // namespace vindel::control::command
