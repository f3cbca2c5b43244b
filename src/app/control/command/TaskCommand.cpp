/*
 * Turns a task event into one call on the user server: the event's class picks the branch, the
 * branch fills a request record where the call needs one, and callService() sends it. An event of
 * another class sends nothing. Answers arrive in result(), which hands them to plainRelay().
 */
#include "app/control/command/TaskCommand.h"

#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "app/control/event/apps/CountTaskEvent.h"
#include "app/control/event/apps/GetTaskEvent.h"
#include "app/control/event/apps/ViewTaskEvent.h"
#include "app/tracker/TrackerEvent.h"

namespace vindel::control::command {

namespace task = business::service::vo::apps::task;
using business::service::Connector;
using business::service::ServerRouter;

TaskCommand::TaskCommand() { action_ = std::string(tracker::TrackerEvent::CAT_TASK); }

void TaskCommand::executeRequest() {
    const std::string& service = ServerRouter::USER_SERVER;
    // The casts are tried in this order, so an event that fitted two of the classes would take the
    // first branch.
    if (auto* e = eventAs<event::apps::GetTaskEvent>()) {
        auto r = std::make_shared<task::ListTasksRequestVO>();
        r->history = e->history;
        r->StartDateObject(e->startDate);
        r->DeliveryDateObject(e->deliveryDate);
        callService(service, [&](Connector& c) { return c.tasks(r); });
        markSent();
    } else if (auto* e = eventAs<event::apps::ViewTaskEvent>()) {
        auto r = std::make_shared<task::TaskUserViewedRequestVO>();
        r->NotificationId = e->taskId;
        r->ObjectCode = e->objectCode;
        callService(service, [&](Connector& c) { return c.taskVisualized(r); });
    } else if (eventAs<event::apps::CountTaskEvent>()) {
        // The count takes no request record: nothing is read from the event but its class.
        callService(service, [](Connector& c) { return c.taskCount(); });
        markSent();
    }
}

void TaskCommand::result(const ServiceResult& answer) {
    plainRelay(answer);
}

}  // namespace vindel::control::command
