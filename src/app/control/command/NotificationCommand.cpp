/*
 * Picks one call of the user service by the class of the event that started the command, and sends
 * it through callService. An event of another class sends nothing. Answers are relayed unchanged,
 * while a fault is first tested for the invalid-session code and then goes on to the base class.
 */
#include "app/control/command/NotificationCommand.h"

#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/apps/notification/NotificationRecords.h"
#include "app/control/event/apps/CountNotificationEvent.h"
#include "app/control/event/apps/GetNotificationEvent.h"
#include "app/control/event/apps/ViewNotificationEvent.h"
#include "app/tracker/TrackerEvent.h"

namespace vindel::control::command {

using business::service::Connector;
using business::service::ServerRouter;

NotificationCommand::NotificationCommand() { action_ = std::string(tracker::TrackerEvent::CAT_NOTIFICATION); }

void NotificationCommand::executeRequest() {
    const std::string& service = ServerRouter::USER_SERVER;
    if (eventAs<event::apps::GetNotificationEvent>()) {
        callService(service, [](Connector& c) { return c.notifications(); });
        markSent();
    } else if (auto* e = eventAs<event::apps::ViewNotificationEvent>()) {
        // The request takes both keys from the event, so the event must carry the notification's
        // id and its object code.
        auto r = std::make_shared<business::service::vo::apps::notification::NotificationUserViewedRequestVO>();
        r->NotificationId = e->notificationId;
        r->ObjectCode = e->objectCode;
        callService(service, [&](Connector& c) { return c.notificationVisualized(r); });
    } else if (eventAs<event::apps::CountNotificationEvent>()) {
        callService(service, [](Connector& c) { return c.notificationCount(); });
        markSent();
    }
}

void NotificationCommand::result(const ServiceResult& answer) {
    plainRelay(answer);
}

void NotificationCommand::fault(const ServiceFault& f) {
    // rfind with start 0 matches at the beginning only: "0041" counts, "1004" does not. A disposed
    // command or a fault without detail skips the test.
    if (!isDisposed() && f.faultDetail && f.faultDetail->rfind("004", 0) == 0) raiseInvalidSession(f);
    AbstractCommand::fault(f);
}

}  // namespace vindel::control::command
