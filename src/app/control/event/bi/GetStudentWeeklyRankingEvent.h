#pragma once
// The pupil's rankings.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::bi {

class GetStudentWeeklyRankingEvent final : public RequestEvent<GetStudentWeeklyRankingEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetStudentWeeklyRankingEvent";
    static inline const std::string ID = "korvel.vindel.control.event.bi.GetStudentWeeklyRankingEvent";

    explicit GetStudentWeeklyRankingEvent(ServiceResponderPtr responder = nullptr, bool bubbles = false)
        : RequestEvent<GetStudentWeeklyRankingEvent>(ID, std::move(responder), bubbles, {}) {}

    static const std::vector<EventField<GetStudentWeeklyRankingEvent>>& fields() {
        static const std::vector<EventField<GetStudentWeeklyRankingEvent>> table = {};
        return table;
    }
};

}  // namespace vindel::control::event::bi
