#pragma once
// The state of a module's evaluation.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::evaluation {

class FindEvaluationEvent final : public RequestEvent<FindEvaluationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "FindEvaluationEvent";
    static inline const std::string ID = "korvel.vindel.control.event.evaluation.FindEvaluationEvent";

    FindEvaluationEvent(int userId, int evaluationTypeId, std::string levelIdentifier, std::string moduleIdentifier,
                        int moduleId, ServiceResponderPtr responder = nullptr)
        : RequestEvent<FindEvaluationEvent>(ID, std::move(responder), false, {}) {
        this->userId = userId;
        this->evaluationTypeId = evaluationTypeId;
        this->levelIdentifier = std::move(levelIdentifier);
        this->moduleIdentifier = std::move(moduleIdentifier);
        this->moduleId = moduleId;
    }

    int userId = 0;
    int evaluationTypeId = 0;
    std::string levelIdentifier;
    std::string moduleIdentifier;
    int moduleId = 0;

    static const std::vector<EventField<FindEvaluationEvent>>& fields() {
        static const std::vector<EventField<FindEvaluationEvent>> table = {
            field<FindEvaluationEvent>("userId", &FindEvaluationEvent::userId),
            field<FindEvaluationEvent>("evaluationTypeId", &FindEvaluationEvent::evaluationTypeId),
            field<FindEvaluationEvent>("levelIdentifier", &FindEvaluationEvent::levelIdentifier),
            field<FindEvaluationEvent>("moduleIdentifier", &FindEvaluationEvent::moduleIdentifier),
            field<FindEvaluationEvent>("moduleId", &FindEvaluationEvent::moduleId)};
        return table;
    }
};

}  // namespace vindel::control::event::evaluation
