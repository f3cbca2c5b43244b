#pragma once
// The pupil's weekly score evolution.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::bi {

class GetStudentWeeklyScoreEvent final : public RequestEvent<GetStudentWeeklyScoreEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetStudentWeeklyScoreEvent";
    static inline const std::string ID = "korvel.vindel.control.event.bi.GetStudentWeeklyScore";

    explicit GetStudentWeeklyScoreEvent(ServiceResponderPtr responder = nullptr, bool bubbles = false)
        : RequestEvent<GetStudentWeeklyScoreEvent>(ID, std::move(responder), bubbles, {}) {}

    static const std::vector<EventField<GetStudentWeeklyScoreEvent>>& fields() {
        static const std::vector<EventField<GetStudentWeeklyScoreEvent>> table = {};
        return table;
    }
};

}  // namespace vindel::control::event::bi
