/*
 * Requests a list with no filter or paging field: the event consists of its fixed type and an
 * optional responder.
 */
#pragma once
// Lists the notifications.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::apps {

class GetNotificationEvent final : public RequestEvent<GetNotificationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetNotificationEvent";
    static inline const std::string ID = "korvel.vindel.control.event.apps.GetNotificationEvent";

    explicit GetNotificationEvent(ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetNotificationEvent>(ID, std::move(responder), false, {}) {}

    static const std::vector<EventField<GetNotificationEvent>>& fields() {
        // With no entries here, two of these events do not differ in any declared payload.
        static const std::vector<EventField<GetNotificationEvent>> table = {};
        return table;
    }
};

}  // namespace vindel::control::event::apps
