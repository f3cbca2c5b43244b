/*
 * Serves three teacher follow-up events, each with its own request record: the class list, one
 * student's track and the page of a question. The first two go to the report service and the third
 * to the viewer service. The class list also draws on the logged-in user's record in the Model;
 * the other two use only what their event carries.
 */
#include "app/control/command/MonitoringCommand.h"

#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/apps/monitoring/MonitoringRecords.h"
#include "app/business/service/vo/report/AttemptRecords.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/event/follow/GetFollowQuestionEvent.h"
#include "app/control/event/follow/ListClassesEvent.h"
#include "app/control/event/follow/VisualizeStudentTrackEvent.h"
#include "app/model/Model.h"
#include "app/tracker/TrackerEvent.h"

namespace vindel::control::command {

namespace ev = event::follow;
namespace mon = business::service::vo::apps::monitoring;
using business::service::Connector;
using business::service::ServerRouter;

MonitoringCommand::MonitoringCommand() { action_ = std::string(tracker::TrackerEvent::CAT_REPORT); }

void MonitoringCommand::executeRequest() {
    const std::string& type = event()->type();
    if (type == ev::ListClassesEvent::LIST_CLASSES_EVENT) {
        auto r = std::make_shared<mon::MonitoringListRequestVO>();
        r->Interval = eventAs<ev::ListClassesEvent>()->range;
        // Login data, its jds record and the user in it can each be absent, so the chain ends in
        // null instead of dereferencing a missing link.
        const auto* user = model_->loginData && model_->loginData->jds ? model_->loginData->jds->User.get() : nullptr;
        if (user) {
            // With no user these two fields keep the record's own defaults, and the class list is
            // still requested with its interval.
            r->SelectiveAccess = user->SelectiveAccess;
            r->BaseProductClientId = user->BaseProductClientId;
        }
        callService(ServerRouter::REPORT_SERVER, [&](Connector& c) { return c.monitoringListClasses(r); });
    } else if (type == ev::VisualizeStudentTrackEvent::VISUALIZE_STUDENT_TRACK_EVENT) {
        auto* e = eventAs<ev::VisualizeStudentTrackEvent>();
        auto r = std::make_shared<mon::MonitoringRequestVO>();
        r->StudentId = e->idAluno;
        r->UserId = e->idUsuario;
        r->Interval = e->range;
        callService(ServerRouter::REPORT_SERVER, [&](Connector& c) { return c.monitoringVisualizeStudentTrack(r); });
    } else if (type == ev::GetFollowQuestionEvent::GET_QUESTION_EVENT) {
        auto* e = eventAs<ev::GetFollowQuestionEvent>();
        auto r = std::make_shared<business::service::vo::report::QuestionViewRequestVO>();
        r->id = e->idQuestion;
        r->width = e->width;
        r->height = e->height;
        callService(ServerRouter::VIEWER_SERVER, [&](Connector& c) { return c.monitoringGetQuestion(r); });
    } else {
        // An unknown event type ends here with no service called, so markSent() must not be
        // reached.
        return;
    }
    markSent();
}

}  // namespace vindel::control::command
