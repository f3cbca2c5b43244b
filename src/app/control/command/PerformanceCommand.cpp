/*
 * Turns one performance event into one service call and records that it went out. The event
 * decides both the server and the connector method: the list reports and the offline cache go to
 * the report server, the question requests to the viewer and evaluation servers. The request
 * object is either the event's own or built here from the event's fields.
 */
#include "app/control/command/PerformanceCommand.h"

#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/apps/performance/PerformanceRequestVO.h"
#include "app/business/service/vo/evaluation/EvaluationRequests.h"
#include "app/business/service/vo/report/AttemptRecords.h"
#include "app/control/event/performance/FindPerformanceQuestionEvent.h"
#include "app/control/event/performance/GetListDetailsEvent.h"
#include "app/control/event/performance/GetListEvent.h"
#include "app/control/event/performance/GetListStrengthsEvent.h"
#include "app/control/event/performance/GetListWeaknessesEvent.h"
#include "app/control/event/performance/GetPerformanceQuestionEvent.h"
#include "app/control/event/performance/GetTeachersListEvent.h"
#include "app/control/event/performance/OfflineCacheReportEvent.h"

namespace vindel::control::command {

namespace ev = event::performance;
using business::service::Connector;
using business::service::ServerRouter;

void PerformanceCommand::executeRequest() {
    const std::string& type = event()->type();
    const std::string& report = ServerRouter::REPORT_SERVER;
    // The list events are told apart by type string and the cast result is then dereferenced
    // directly, so an event sent under one of these types has to be of the matching class.
    if (type == ev::GetListEvent::EVENT_ID) {
        auto vo = eventAs<ev::GetListEvent>()->vo;
        // The lambda holds vo by reference, so it may run only while this branch's locals exist.
        callService(report, [&](Connector& c) { return c.listPerformance(vo); });
    } else if (type == ev::GetListStrengthsEvent::EVENT_ID) {
        auto vo = eventAs<ev::GetListStrengthsEvent>()->vo;
        callService(report, [&](Connector& c) { return c.listPerformanceStrengths(vo); });
    } else if (type == ev::GetListWeaknessesEvent::EVENT_ID) {
        auto vo = eventAs<ev::GetListWeaknessesEvent>()->vo;
        callService(report, [&](Connector& c) { return c.listPerformanceWeaknesses(vo); });
    } else if (type == ev::GetListDetailsEvent::EVENT_ID) {
        auto vo = eventAs<ev::GetListDetailsEvent>()->vo;
        callService(report, [&](Connector& c) { return c.listPerformanceDetails(vo); });
    } else if (type == ev::GetTeachersListEvent::EVENT_ID) {
        auto vo = eventAs<ev::GetTeachersListEvent>()->vo;
        callService(report, [&](Connector& c) { return c.listTeachersPerformance(vo); });
    } else if (auto* e = eventAs<ev::GetPerformanceQuestionEvent>()) {
        // This event is recognised by its class, not by its type string, and e is non-null here.
        auto r = std::make_shared<business::service::vo::report::QuestionViewRequestVO>();
        r->id = e->idQuestion;
        r->width = e->width;
        r->height = e->height;
        callService(ServerRouter::VIEWER_SERVER, [&](Connector& c) { return c.getQuestion(r); });
    } else if (eventAs<ev::OfflineCacheReportEvent>()) {
        callService(report, [](Connector& c) { return c.offlineCache(); });
    } else if (auto* e = eventAs<ev::FindPerformanceQuestionEvent>()) {
        auto r = std::make_shared<business::service::vo::evaluation::QuestionFindRequestVO>();
        r->idQuestion = e->idQuestion;
        callService(ServerRouter::EVALUATION_SERVER, [&](Connector& c) { return c.questionFind(r); });
    } else {
        // An event that matches no branch makes no call, and markSent below is skipped.
        return;
    }
    markSent();
}

}  // namespace vindel::control::command
