#pragma once
// Starts a module's evaluation.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::evaluation {

class OpenEvaluationEvent final : public RequestEvent<OpenEvaluationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "OpenEvaluationEvent";
    static inline const std::string ID = "korvel.vindel.control.event.evaluation.OpenEvaluationEvent";

    OpenEvaluationEvent(int userId, int evaluationTypeId, std::string levelIdentifier, std::string moduleIdentifier,
                        int useridentificationnodeid, int moduleId, ServiceResponderPtr responder = nullptr)
        : RequestEvent<OpenEvaluationEvent>(ID, std::move(responder), false, {}) {
        this->userId = userId;
        this->evaluationTypeId = evaluationTypeId;
        this->levelIdentifier = std::move(levelIdentifier);
        this->moduleIdentifier = std::move(moduleIdentifier);
        this->useridentificationnodeid = useridentificationnodeid;
        this->moduleId = moduleId;
    }

    int userId = 0;
    int evaluationTypeId = 0;
    std::string levelIdentifier;
    std::string moduleIdentifier;
    int useridentificationnodeid = 0;
    int moduleId = 0;

    static const std::vector<EventField<OpenEvaluationEvent>>& fields() {
        static const std::vector<EventField<OpenEvaluationEvent>> table = {
            field<OpenEvaluationEvent>("userId", &OpenEvaluationEvent::userId),
            field<OpenEvaluationEvent>("evaluationTypeId", &OpenEvaluationEvent::evaluationTypeId),
            field<OpenEvaluationEvent>("levelIdentifier", &OpenEvaluationEvent::levelIdentifier),
            field<OpenEvaluationEvent>("moduleIdentifier", &OpenEvaluationEvent::moduleIdentifier),
            field<OpenEvaluationEvent>("useridentificationnodeid", &OpenEvaluationEvent::useridentificationnodeid),
            field<OpenEvaluationEvent>("moduleId", &OpenEvaluationEvent::moduleId)};
        return table;
    }
};

}  // namespace vindel::control::event::evaluation
