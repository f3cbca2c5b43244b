/*
 * Names one notification by its numeric id together with an object code, under a fixed event type.
 * Both values are stored as given, and the responder is optional.
 */
#pragma once
// Marks a notification as seen.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::apps {

class ViewNotificationEvent final : public RequestEvent<ViewNotificationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ViewNotificationEvent";
    static inline const std::string ID = "korvel.vindel.control.event.apps.ViewNotificationEvent";

    // The id comes first here, but the table lists objectCode first: (42, "A1") is published as
    // "A1", then 42. Reordering the table changes what code that walks it in sequence reads.
    ViewNotificationEvent(int notificationId, std::string objectCode, ServiceResponderPtr responder = nullptr)
        : RequestEvent<ViewNotificationEvent>(ID, std::move(responder), false, {}) {
        this->notificationId = notificationId;
        this->objectCode = std::move(objectCode);
    }

    std::string objectCode;
    int notificationId = 0;

    static const std::vector<EventField<ViewNotificationEvent>>& fields() {
        static const std::vector<EventField<ViewNotificationEvent>> table = {
            field<ViewNotificationEvent>("objectCode", &ViewNotificationEvent::objectCode),
            field<ViewNotificationEvent>("notificationId", &ViewNotificationEvent::notificationId)};
        return table;
    }
};

}  // namespace vindel::control::event::apps
