/*
 * Hands the notification operations of service::Connector to the inherited send, one lambda per
 * method, and adds no state to its base.
 */
#pragma once
// Notifications of the "User" service.

#include "app/business/delegate/AbstractDelegate.h"

namespace vindel::business::delegate {

class NotificationDelegate : public AbstractDelegate {
public:
    NotificationDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : AbstractDelegate(services, std::move(server), std::move(command)) {}

    void notifications() {
        send([](service::Connector& c) { return c.notifications(); });
    }
    // The connector has a separate taskVisualized for tasks, so this has to stay on
    // notificationVisualized, which takes the notification record.
    void visualized(In<service::vo::apps::notification::NotificationUserViewedRequestVO> record) {
        send([&](service::Connector& c) { return c.notificationVisualized(record); });
    }
    void count() {
        send([](service::Connector& c) { return c.notificationCount(); });
    }
};

}  // namespace vindel::business::delegate
