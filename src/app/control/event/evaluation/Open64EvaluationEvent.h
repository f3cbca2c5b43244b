#pragma once
// Opens an evaluation described by a Base64 text; bubbles and data are dropped.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::evaluation {

class Open64EvaluationEvent final : public RequestEvent<Open64EvaluationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "Open64EvaluationEvent";
    static inline const std::string ID = "korvel.vindel.control.event.evaluation.Open64EvaluationEvent";

    explicit Open64EvaluationEvent(std::string b64, ServiceResponderPtr responder = nullptr, bool bubbles = false)
        : RequestEvent<Open64EvaluationEvent>(ID, std::move(responder), false, {}) {
        this->b64 = std::move(b64);
        (void)bubbles;
        (void)data;  // dropped
    }

    std::string b64;

    static const std::vector<EventField<Open64EvaluationEvent>>& fields() {
        static const std::vector<EventField<Open64EvaluationEvent>> table = {
            field<Open64EvaluationEvent>("b64", &Open64EvaluationEvent::b64)};
        return table;
    }
};

}  // namespace vindel::control::event::evaluation
