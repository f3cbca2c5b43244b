#pragma once
// Marks a task as seen.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::apps {

class ViewTaskEvent final : public RequestEvent<ViewTaskEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ViewTaskEvent";
    static inline const std::string ID = "korvel.vindel.control.event.apps.ViewTaskEvent";

    ViewTaskEvent(int taskId, std::string objectCode, ServiceResponderPtr responder = nullptr)
        : RequestEvent<ViewTaskEvent>(ID, std::move(responder), false, {}) {
        this->taskId = taskId;
        this->objectCode = std::move(objectCode);
    }

    std::string objectCode;
    int taskId = 0;

    static const std::vector<EventField<ViewTaskEvent>>& fields() {
        static const std::vector<EventField<ViewTaskEvent>> table = {
            field<ViewTaskEvent>("objectCode", &ViewTaskEvent::objectCode),
            field<ViewTaskEvent>("taskId", &ViewTaskEvent::taskId)};
        return table;
    }
};

}  // namespace vindel::control::event::apps
