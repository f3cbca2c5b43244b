#pragma once
// The protected address of one content.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::navigation {

class GetContentProtectedURLEvent final : public RequestEvent<GetContentProtectedURLEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetContentProtectedURLEvent";
    static inline const std::string ID = "korvel.vindel.control.event.navigation.GetContentProtectedURLEvent";

    explicit GetContentProtectedURLEvent(std::string contentId, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetContentProtectedURLEvent>(ID, std::move(responder), false, {}) {
        this->contentId = std::move(contentId);
    }

    std::string contentId;

    static const std::vector<EventField<GetContentProtectedURLEvent>>& fields() {
        static const std::vector<EventField<GetContentProtectedURLEvent>> table = {
            field<GetContentProtectedURLEvent>("contentId", &GetContentProtectedURLEvent::contentId)};
        return table;
    }
};

}  // namespace vindel::control::event::navigation
