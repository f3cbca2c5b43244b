/*
 * Hands the task operations of service::Connector to the inherited send, one lambda per method,
 * and adds no state to its base.
 */
#pragma once
// Tasks of the "User" service.

#include "app/business/delegate/AbstractDelegate.h"

namespace vindel::business::delegate {

class TaskDelegate : public AbstractDelegate {
public:
    TaskDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : AbstractDelegate(services, std::move(server), std::move(command)) {}

    void tasks(In<service::vo::apps::task::ListTasksRequestVO> record) {
        send([&](service::Connector& c) { return c.tasks(record); });
    }
    // Goes to taskVisualized with the task record; the notification counterpart is a separate
    // operation with its own record type.
    void visualized(In<service::vo::apps::task::TaskUserViewedRequestVO> record) {
        send([&](service::Connector& c) { return c.taskVisualized(record); });
    }
    void count() {
        send([](service::Connector& c) { return c.taskCount(); });
    }
};

}  // namespace vindel::business::delegate
