#pragma once
// Does a school index exist for a discipline.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class CheckIndexEvent final : public RequestEvent<CheckIndexEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "CheckIndexEvent";
    static inline const std::string ID = "korvel.vindel.control.event.CheckIndexEvent";

    explicit CheckIndexEvent(std::string nodeCode, ServiceResponderPtr responder = nullptr)
        : RequestEvent<CheckIndexEvent>(ID, std::move(responder), false, {}) {
        this->nodeCode = std::move(nodeCode);
    }

    std::string nodeCode;

    static const std::vector<EventField<CheckIndexEvent>>& fields() {
        static const std::vector<EventField<CheckIndexEvent>> table = {
            field<CheckIndexEvent>("nodeCode", &CheckIndexEvent::nodeCode)};
        return table;
    }
};

}  // namespace vindel::control::event
