/*
 * Requests a count with nothing but a fixed event type and an optional responder; the event
 * declares no payload.
 */
#pragma once
// Counts the notifications.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::apps {

class CountNotificationEvent final : public RequestEvent<CountNotificationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "CountNotificationEvent";
    static inline const std::string ID = "korvel.vindel.control.event.apps.CountNotificationEvent";

    // The responder may be left out, and explicit keeps a bare responder pointer from turning into
    // an event unnoticed.
    explicit CountNotificationEvent(ServiceResponderPtr responder = nullptr)
        : RequestEvent<CountNotificationEvent>(ID, std::move(responder), false, {}) {}

    static const std::vector<EventField<CountNotificationEvent>>& fields() {
        static const std::vector<EventField<CountNotificationEvent>> table = {};
        return table;
    }
};

}  // namespace vindel::control::event::apps
