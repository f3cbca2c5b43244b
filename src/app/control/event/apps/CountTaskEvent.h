#pragma once
// Counts the tasks.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::apps {

// Requests a count under its own fixed type, with no payload fields; the responder, if given, is
// moved to the base.
class CountTaskEvent final : public RequestEvent<CountTaskEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "CountTaskEvent";
    static inline const std::string ID = "korvel.vindel.control.event.apps.CountTaskEvent";

    explicit CountTaskEvent(ServiceResponderPtr responder = nullptr)
        : RequestEvent<CountTaskEvent>(ID, std::move(responder), false, {}) {}

    static const std::vector<EventField<CountTaskEvent>>& fields() {
        // Built once, on the first call, and then shared, so the returned reference stays valid.
        static const std::vector<EventField<CountTaskEvent>> table = {};
        return table;
    }
};

}  // namespace vindel::control::event::apps
