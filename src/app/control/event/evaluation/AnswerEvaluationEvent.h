#pragma once
// Sends one answer. The constructor takes the fields in the reverse of their declaration order.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::evaluation {

class AnswerEvaluationEvent final : public RequestEvent<AnswerEvaluationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "AnswerEvaluationEvent";
    static inline const std::string ID = "korvel.vindel.control.event.evaluation.AnswerEvaluationEvent";

    AnswerEvaluationEvent(int evaluationId, std::string answer, int time, ServiceResponderPtr responder = nullptr)
        : RequestEvent<AnswerEvaluationEvent>(ID, std::move(responder), false, {}) {
        this->evaluationId = evaluationId;
        this->answer = std::move(answer);
        this->time = time;
    }

    int time = 0;
    std::string answer;
    int evaluationId = 0;

    static const std::vector<EventField<AnswerEvaluationEvent>>& fields() {
        static const std::vector<EventField<AnswerEvaluationEvent>> table = {
            field<AnswerEvaluationEvent>("time", &AnswerEvaluationEvent::time),
            field<AnswerEvaluationEvent>("answer", &AnswerEvaluationEvent::answer),
            field<AnswerEvaluationEvent>("evaluationId", &AnswerEvaluationEvent::evaluationId)};
        return table;
    }
};

}  // namespace vindel::control::event::evaluation
