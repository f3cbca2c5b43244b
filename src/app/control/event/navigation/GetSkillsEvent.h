#pragma once
// Depths 4..5. `node` is the DisciplinaSerieEixoVO.

#include <string>

#include "app/control/event/navigation/GetNavigationEvent.h"
#include "app/control/event/navigation/NavigationNode.h"

namespace vindel::control::event::navigation {

class GetSkillsEvent final : public RequestEvent<GetSkillsEvent, GetNavigationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetSkillsEvent";
    static inline const std::string ID = "VDL1.NAVIGATION_GET_SKILLS_EVENT";

    GetSkillsEvent(bool indicated, NodePtr node, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetSkillsEvent, GetNavigationEvent>(ID, 4, 5, indicated, std::move(node), std::move(responder)) {
    }

    static const std::vector<EventField<GetSkillsEvent>>& fields() {
        static const std::vector<EventField<GetSkillsEvent>> table = GetNavigationEvent::baseFields<GetSkillsEvent>();
        return table;
    }
};

}  // namespace vindel::control::event::navigation
