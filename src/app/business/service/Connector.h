/*
 * Declares the operations a transport can serve, each with a default body that returns null. An
 * implementation overrides the operations it serves and leaves the others alone, so a caller
 * learns from the null handle that nothing was sent. The delegates reach these operations through
 * the lambdas they hand to send, and the handle is where a responder is attached.
 */
#pragma once
// The contract between the delegates and a transport: one operation per kind of server call. Each
// takes the request record as the caller built it and returns the call's handle at once, or null
// when this kind does not serve the operation. Answers never arrive inside the operation call, so
// a responder added right after it returns always hears the answer.

#include <memory>

#include "app/business/service/OperationRecords.h"
#include "app/business/service/ServiceCall.h"

namespace vindel::business::service {

// None of the operations is pure virtual, so a new one added here does not break existing
// implementations: they answer null until they override it. An override with a slightly different
// record type would leave the null default in place, so mark overrides with override.
class Connector {
public:
    // Virtual, so that an implementation can be destroyed through a pointer to this class.
    virtual ~Connector() = default;

    // ---- User, login, token --------------------------------------------------------------------
    virtual ServiceCallPtr online(int timeOutMs = 0) { return nullptr; }  // 0: the configured time
    // The parameters have no names because the default bodies ignore them.
    virtual ServiceCallPtr login(In<vo::user::LoginRequestVO>) { return nullptr; }
    virtual ServiceCallPtr validateToken(In<vo::token::ValidateTokenVO>) { return nullptr; }
    // Validation and refresh use different record types, although both deal with a token.
    virtual ServiceCallPtr refreshToken(In<vo::token::RefreshTokenVO>) { return nullptr; }
    virtual ServiceCallPtr authorization(In<vo::user::AuthenticationRequestVO>) { return nullptr; }
    virtual ServiceCallPtr apps(In<vo::user::AppRequestVO>) { return nullptr; }

    // ---- Navigation ----------------------------------------------------------------------------
    virtual ServiceCallPtr disciplines(In<vo::navigation::NavigationRequestVO>) { return nullptr; }
    virtual ServiceCallPtr levels(In<vo::navigation::NavigationRequestVO>) { return nullptr; }
    virtual ServiceCallPtr skills(In<vo::navigation::NavigationRequestVO>) { return nullptr; }
    virtual ServiceCallPtr modules(In<vo::navigation::NavigationRequestVO>) { return nullptr; }
    // Sits among the navigation operations, but its record comes from the achievements namespace.
    virtual ServiceCallPtr moduleAchievement(In<vo::apps::achievements::ModuleAchievementRequestVO>) {
        return nullptr;
    }
    virtual ServiceCallPtr openContent(In<vo::navigation::ContentRequestVO>) { return nullptr; }
    virtual ServiceCallPtr contents(In<vo::navigation::NavigationRequestVO>) { return nullptr; }
    virtual ServiceCallPtr ancestryByCode(In<vo::navigation::ParentNodeByNodeCodeRequestVO>) { return nullptr; }
    // Does the same job as ancestryByCode with a record that names the node by id instead of code.
    virtual ServiceCallPtr ancestryById(In<vo::navigation::ParentNodeByNodeIdRequestVO>) { return nullptr; }
    virtual ServiceCallPtr index(In<vo::navigation::NavigationRequestVO>) { return nullptr; }

    // ---- Evaluation ----------------------------------------------------------------------------
    virtual ServiceCallPtr evaluationFind(In<vo::evaluation::OpenRequestVO>) { return nullptr; }
    // Shares its record type with evaluationFind, so the operation chosen, not the record, tells
    // the server call apart.
    virtual ServiceCallPtr evaluationOpen(In<vo::evaluation::OpenRequestVO>) { return nullptr; }
    // Has a record type of its own and cannot stand in for evaluationOpen without building a new
    // record.
    virtual ServiceCallPtr evaluationOpen64(In<vo::evaluation::Open64RequestVO>) { return nullptr; }
    virtual ServiceCallPtr evaluationNext(In<vo::evaluation::NextAndCloseRequestVO>) { return nullptr; }
    virtual ServiceCallPtr evaluationAnswer(In<vo::evaluation::AnswerRequestVO>) { return nullptr; }
    // Shares NextAndCloseRequestVO with evaluationNext; calling the wrong one of the two compiles
    // without complaint.
    virtual ServiceCallPtr evaluationClose(In<vo::evaluation::NextAndCloseRequestVO>) { return nullptr; }
    virtual ServiceCallPtr questionFind(In<vo::evaluation::QuestionFindRequestVO>) { return nullptr; }

    // ---- Notifications, tasks, modules ---------------------------------------------------------
    virtual ServiceCallPtr notifications() { return nullptr; }
    virtual ServiceCallPtr tasks(In<vo::apps::task::ListTasksRequestVO>) { return nullptr; }
    // Takes no record, so an implementation has to find out whose session ends from its own state.
    virtual ServiceCallPtr logout() { return nullptr; }
    virtual ServiceCallPtr moduleOpen(In<vo::navigation::ModuloRequisicaoVO>) { return nullptr; }
    virtual ServiceCallPtr moduleReset(In<vo::navigation::RestartModuleRequestVO>) { return nullptr; }
    virtual ServiceCallPtr reviewOpen(In<vo::evaluation::QuestionsRequestVO>) { return nullptr; }
    virtual ServiceCallPtr contentOpen(In<vo::navigation::ConteudoRequisicaoVO>) { return nullptr; }
    // Opening and closing a content take the same record type, so the two are told apart by the
    // method alone.
    virtual ServiceCallPtr contentClose(In<vo::navigation::ConteudoRequisicaoVO>) { return nullptr; }
    virtual ServiceCallPtr notificationVisualized(In<vo::apps::notification::NotificationUserViewedRequestVO>) {
        return nullptr;
    }
    virtual ServiceCallPtr taskVisualized(In<vo::apps::task::TaskUserViewedRequestVO>) { return nullptr; }
    // The two counts take no record, unlike tasks(), which needs a list request.
    virtual ServiceCallPtr notificationCount() { return nullptr; }
    virtual ServiceCallPtr taskCount() { return nullptr; }
    virtual ServiceCallPtr evaluation(In<vo::evaluation::AvaliacaoRequisicaoVO>) { return nullptr; }

    // ---- Achievements and indexes --------------------------------------------------------------
    virtual ServiceCallPtr achievements(In<vo::apps::achievements::ListAchievementRequestVO>) { return nullptr; }
    virtual ServiceCallPtr achievementVisualized(In<vo::apps::achievements::AchievementUserViewedRequestVO>) {
        return nullptr;
    }
    virtual ServiceCallPtr achievementDetails(In<vo::apps::achievements::AchievementRequestVO>) { return nullptr; }
    virtual ServiceCallPtr indexVindel(In<vo::apps::index::ClientIndexRequestVO>) { return nullptr; }
    virtual ServiceCallPtr indexSchool(In<vo::apps::index::ClientIndexRequestVO>) { return nullptr; }
    // The three index operations share ClientIndexRequestVO; the method decides which index is
    // meant.
    virtual ServiceCallPtr checkIndexSchool(In<vo::apps::index::ClientIndexRequestVO>) { return nullptr; }

    // ---- Reports, monitoring, questions --------------------------------------------------------
    virtual ServiceCallPtr listPerformance(In<vo::apps::performance::PerformanceRequestVO>) { return nullptr; }
    virtual ServiceCallPtr listPerformanceStrengths(In<vo::apps::performance::PerformanceRequestVO>) {
        return nullptr;
    }
    virtual ServiceCallPtr listPerformanceWeaknesses(In<vo::apps::performance::PerformanceRequestVO>) {
        return nullptr;
    }
    virtual ServiceCallPtr listPerformanceDetails(In<vo::apps::performance::PerformanceRequestVO>) {
        return nullptr;
    }
    // The performance operations share one record type, which HTTPService::_request recognises in
    // the body when it picks the idle time.
    virtual ServiceCallPtr listTeachersPerformance(In<vo::apps::performance::PerformanceRequestVO>) {
        return nullptr;
    }
    virtual ServiceCallPtr getQuestion(In<vo::report::QuestionViewRequestVO>) { return nullptr; }
    virtual ServiceCallPtr monitoringListClasses(In<vo::apps::monitoring::MonitoringListRequestVO>) {
        return nullptr;
    }
    virtual ServiceCallPtr monitoringVisualizeStudentTrack(In<vo::apps::monitoring::MonitoringRequestVO>) {
        return nullptr;
    }
    // Takes the same record type as getQuestion; ReportDelegate uses this one for its question
    // monitoring.
    virtual ServiceCallPtr monitoringGetQuestion(In<vo::report::QuestionViewRequestVO>) { return nullptr; }

    // ---- Content, caches, indications, practices, lists, cubes ---------------------------------
    virtual ServiceCallPtr getContentURL(In<vo::navigation::ProtectedUrlRequestVO>) { return nullptr; }
    // Called by both NavigationDelegate and ReportDelegate without arguments, so the call itself
    // does not show which of them asked.
    virtual ServiceCallPtr offlineCache() { return nullptr; }
    virtual ServiceCallPtr indication(In<vo::navigation::IndicationRequestVO>) { return nullptr; }
    virtual ServiceCallPtr practices(In<vo::apps::academy::PracticeRequestVO>) { return nullptr; }
    virtual ServiceCallPtr evaluationList(In<vo::report::MenuContentAchievementsRequestVO>) { return nullptr; }
    virtual ServiceCallPtr cube(In<vo::bi::BICubeRequestVO>) { return nullptr; }
    // Takes a record type of its own, separate from the one for cube.
    virtual ServiceCallPtr customCube(In<vo::bi::BICustomCubeRequestVO>) { return nullptr; }
};

using ConnectorPtr = std::shared_ptr<Connector>;

}  // namespace vindel::business::service
