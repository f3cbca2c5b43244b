#pragma once
// Depths 2..3, or 2..2 when postAppNavigationToModule. `node` is the DisciplinaVO.

#include <string>

#include "app/control/event/navigation/GetNavigationEvent.h"
#include "app/control/event/navigation/NavigationNode.h"

namespace vindel::control::event::navigation {

class GetLevelsEvent final : public RequestEvent<GetLevelsEvent, GetNavigationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetLevelsEvent";
    static inline const std::string ID = "VDL1.NAVIGATION_GET_LEVELS_EVENT";

    GetLevelsEvent(bool indicated, NodePtr node, bool postAppNavigationToModule = false,
                   ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetLevelsEvent, GetNavigationEvent>(ID, 2, postAppNavigationToModule ? 2 : 3, indicated,
                                                           std::move(node), std::move(responder)) {}

    static const std::vector<EventField<GetLevelsEvent>>& fields() {
        static const std::vector<EventField<GetLevelsEvent>> table = GetNavigationEvent::baseFields<GetLevelsEvent>();
        return table;
    }
};

}  // namespace vindel::control::event::navigation
