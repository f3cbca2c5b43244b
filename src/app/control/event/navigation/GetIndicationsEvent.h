#pragma once
// The user's indications in one discipline.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::navigation {

class GetIndicationsEvent final : public RequestEvent<GetIndicationsEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetIndicationsEvent";
    static inline const std::string ID = "korvel.vindel.control.event.navigation.GetIndicationsEvent";

    explicit GetIndicationsEvent(std::string disciplineCode, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetIndicationsEvent>(ID, std::move(responder), false, {}) {
        this->disciplineCode = std::move(disciplineCode);
    }

    std::string disciplineCode;

    static const std::vector<EventField<GetIndicationsEvent>>& fields() {
        static const std::vector<EventField<GetIndicationsEvent>> table = {
            field<GetIndicationsEvent>("disciplineCode", &GetIndicationsEvent::disciplineCode)};
        return table;
    }
};

}  // namespace vindel::control::event::navigation
