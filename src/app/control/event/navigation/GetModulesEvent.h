#pragma once
// Depths 5..5. `node` is the HabilidadeVO.

#include <string>

#include "app/control/event/navigation/GetNavigationEvent.h"
#include "app/control/event/navigation/NavigationNode.h"

namespace vindel::control::event::navigation {

class GetModulesEvent final : public RequestEvent<GetModulesEvent, GetNavigationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetModulesEvent";
    static inline const std::string ID = "VDL1.NAVIGATION_GET_MODULES_EVENT";

    GetModulesEvent(bool indicated, NodePtr node, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetModulesEvent, GetNavigationEvent>(ID, 5, 5, indicated, std::move(node),
                                                            std::move(responder)) {}

    static const std::vector<EventField<GetModulesEvent>>& fields() {
        static const std::vector<EventField<GetModulesEvent>> table = GetNavigationEvent::baseFields<GetModulesEvent>();
        return table;
    }
};

}  // namespace vindel::control::event::navigation
