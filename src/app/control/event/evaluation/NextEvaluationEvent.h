#pragma once
// The next question.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::evaluation {

class NextEvaluationEvent final : public RequestEvent<NextEvaluationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "NextEvaluationEvent";
    static inline const std::string ID = "korvel.vindel.control.event.evaluation.NextEvaluationEvent";

    explicit NextEvaluationEvent(int evaluationId, ServiceResponderPtr responder = nullptr)
        : RequestEvent<NextEvaluationEvent>(ID, std::move(responder), false, {}) {
        this->evaluationId = evaluationId;
    }

    int evaluationId = 0;

    static const std::vector<EventField<NextEvaluationEvent>>& fields() {
        static const std::vector<EventField<NextEvaluationEvent>> table = {
            field<NextEvaluationEvent>("evaluationId", &NextEvaluationEvent::evaluationId)};
        return table;
    }
};

}  // namespace vindel::control::event::evaluation
