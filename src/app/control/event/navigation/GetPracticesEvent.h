#pragma once
// The practice list of the practices app.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::navigation {

class GetPracticesEvent final : public RequestEvent<GetPracticesEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetPracticesEvent";
    static inline const std::string ID = "korvel.vindel.control.event.navigation.GetPracticesEvent";

    explicit GetPracticesEvent(ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetPracticesEvent>(ID, std::move(responder), false, {}) {}

    static const std::vector<EventField<GetPracticesEvent>>& fields() {
        static const std::vector<EventField<GetPracticesEvent>> table = {};
        return table;
    }
};

}  // namespace vindel::control::event::navigation
