#pragma once
// Depths 1..1. No node.

#include <string>

#include "app/control/event/navigation/GetNavigationEvent.h"

namespace vindel::control::event::navigation {

class GetDisciplinesEvent final : public RequestEvent<GetDisciplinesEvent, GetNavigationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetDisciplinesEvent";
    static inline const std::string ID = "VDL1.NAVIGATION_GET_DISCIPLINES_EVENT";

    explicit GetDisciplinesEvent(bool indicated, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetDisciplinesEvent, GetNavigationEvent>(ID, 1, 1, indicated, nullptr, std::move(responder)) {}

    static const std::vector<EventField<GetDisciplinesEvent>>& fields() {
        static const std::vector<EventField<GetDisciplinesEvent>> table =
            GetNavigationEvent::baseFields<GetDisciplinesEvent>();
        return table;
    }
};

}  // namespace vindel::control::event::navigation
