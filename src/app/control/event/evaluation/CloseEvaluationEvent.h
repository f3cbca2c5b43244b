#pragma once
// Closes an evaluation.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::evaluation {

class CloseEvaluationEvent final : public RequestEvent<CloseEvaluationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "CloseEvaluationEvent";
    static inline const std::string ID = "korvel.vindel.control.event.evaluation.CloseEvaluationEvent";

    explicit CloseEvaluationEvent(int evaluationId, ServiceResponderPtr responder = nullptr)
        : RequestEvent<CloseEvaluationEvent>(ID, std::move(responder), false, {}) {
        this->evaluationId = evaluationId;
    }

    int evaluationId = 0;

    static const std::vector<EventField<CloseEvaluationEvent>>& fields() {
        static const std::vector<EventField<CloseEvaluationEvent>> table = {
            field<CloseEvaluationEvent>("evaluationId", &CloseEvaluationEvent::evaluationId)};
        return table;
    }
};

}  // namespace vindel::control::event::evaluation
