#pragma once
// Finds a report question.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::performance {

class FindPerformanceQuestionEvent final : public RequestEvent<FindPerformanceQuestionEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "FindPerformanceQuestionEvent";
    static inline const std::string FIND_QUESTION_EVENT =
        "korvel.vindel.control.event.performance.FindReportQuestionEvent";

    explicit FindPerformanceQuestionEvent(int idQuestion, ServiceResponderPtr responder = nullptr)
        : RequestEvent<FindPerformanceQuestionEvent>(FIND_QUESTION_EVENT, std::move(responder), false, {}) {
        this->idQuestion = idQuestion;
    }

    int idQuestion = 0;

    static const std::vector<EventField<FindPerformanceQuestionEvent>>& fields() {
        static const std::vector<EventField<FindPerformanceQuestionEvent>> table = {
            field<FindPerformanceQuestionEvent>("idQuestion", &FindPerformanceQuestionEvent::idQuestion)};
        return table;
    }
};

}  // namespace vindel::control::event::performance
