/*
 * Requests tasks by a history value and two dates, each optional, under a fixed event type. The
 * constructor stores them unchecked, so the order of the dates is up to the sender.
 */
#pragma once
// The user's tasks; the dates are time values in ms.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::apps {

class GetTaskEvent final : public RequestEvent<GetTaskEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetTaskEvent";
    static inline const std::string ID = "korvel.vindel.control.event.apps.GetTaskEvent";

    // History comes first and is an int: a date passed there by mistake compiles, but a
    // present-day time in ms does not fit in 32 bits.
    explicit GetTaskEvent(int history = 0, double startDate = 0, double deliveryDate = 0,
                          ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetTaskEvent>(ID, std::move(responder), false, {}) {
        this->history = history;
        this->startDate = startDate;
        this->deliveryDate = deliveryDate;
    }

    int history = 0;
    // A double holds whole ms exactly up to 2^53. The default 0 reads as empty request text.
    double startDate = 0;
    double deliveryDate = 0;

    static const std::vector<EventField<GetTaskEvent>>& fields() {
        static const std::vector<EventField<GetTaskEvent>> table = {
            field<GetTaskEvent>("history", &GetTaskEvent::history),
            field<GetTaskEvent>("startDate", &GetTaskEvent::startDate),
            field<GetTaskEvent>("deliveryDate", &GetTaskEvent::deliveryDate)};
        return table;
    }
};

}  // namespace vindel::control::event::apps
