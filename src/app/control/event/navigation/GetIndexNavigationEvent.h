#pragma once
// A subtree for the curriculum index app.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::navigation {

class GetIndexNavigationEvent final : public RequestEvent<GetIndexNavigationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetIndexNavigationEvent";
    static inline const std::string ID = "korvel.vindel.control.event.navigation.GetIndexNavigationEvent";

    GetIndexNavigationEvent(int startNodeId, int level, std::string nodeCode, int minDepth, int maxDepth,
                            ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetIndexNavigationEvent>(ID, std::move(responder), false, {}) {
        this->startNodeId = startNodeId;
        this->level = level;
        this->nodeCode = std::move(nodeCode);
        this->minDepth = minDepth;
        this->maxDepth = maxDepth;
    }

    int startNodeId = 0;
    int level = 0;
    std::string nodeCode;
    int minDepth = 0;
    int maxDepth = 0;

    static const std::vector<EventField<GetIndexNavigationEvent>>& fields() {
        static const std::vector<EventField<GetIndexNavigationEvent>> table = {
            field<GetIndexNavigationEvent>("startNodeId", &GetIndexNavigationEvent::startNodeId),
            field<GetIndexNavigationEvent>("level", &GetIndexNavigationEvent::level),
            field<GetIndexNavigationEvent>("nodeCode", &GetIndexNavigationEvent::nodeCode),
            field<GetIndexNavigationEvent>("minDepth", &GetIndexNavigationEvent::minDepth),
            field<GetIndexNavigationEvent>("maxDepth", &GetIndexNavigationEvent::maxDepth)};
        return table;
    }
};

}  // namespace vindel::control::event::navigation
