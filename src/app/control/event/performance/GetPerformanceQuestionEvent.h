#pragma once
// A question view for the report.

#include <string>

#include "app/control/event/performance/GetQuestionEvent.h"

namespace vindel::control::event::performance {

class GetPerformanceQuestionEvent final
    : public RequestEvent<GetPerformanceQuestionEvent, performance::GetQuestionEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetPerformanceQuestionEvent";
    static inline const std::string GET_QUESTION_EVENT =
        "korvel.vindel.control.event.performance.GetFollowQuestionEvent";

    GetPerformanceQuestionEvent(int idQuestion, int width, int height, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetPerformanceQuestionEvent, performance::GetQuestionEvent>(
              GET_QUESTION_EVENT, idQuestion, width, height, std::move(responder)) {}

    static const std::vector<EventField<GetPerformanceQuestionEvent>>& fields() {
        static const std::vector<EventField<GetPerformanceQuestionEvent>> table =
            performance::GetQuestionEvent::baseFields<GetPerformanceQuestionEvent>();
        return table;
    }
};

}  // namespace vindel::control::event::performance
