#pragma once
// Depths 6..6. `node` is the ModuloVO.

#include <string>

#include "app/control/event/navigation/GetNavigationEvent.h"
#include "app/control/event/navigation/NavigationNode.h"

namespace vindel::control::event::navigation {

class GetContentsEvent final : public RequestEvent<GetContentsEvent, GetNavigationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetContentsEvent";
    static inline const std::string ID = "VDL1.NAVIGATION_GET_CONTENTS_EVENT";

    GetContentsEvent(bool indicated, NodePtr node, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetContentsEvent, GetNavigationEvent>(ID, 6, 6, indicated, std::move(node),
                                                             std::move(responder)) {}

    static const std::vector<EventField<GetContentsEvent>>& fields() {
        static const std::vector<EventField<GetContentsEvent>> table =
            GetNavigationEvent::baseFields<GetContentsEvent>();
        return table;
    }
};

}  // namespace vindel::control::event::navigation
