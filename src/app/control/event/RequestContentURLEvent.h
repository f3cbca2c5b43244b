/*
 * Asks for a value with a fixed event type and an optional responder, and declares no payload of
 * its own.
 */
#pragma once
// The selected content's address, answered inside the dispatch.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class RequestContentURLEvent final : public RequestEvent<RequestContentURLEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "RequestContentURLEvent";
    static inline const std::string ID = "VDL1.REQUEST_CONTENT_URL_EVENT";

    explicit RequestContentURLEvent(ServiceResponderPtr responder = nullptr)
        : RequestEvent<RequestContentURLEvent>(ID, std::move(responder), false, {}) {}

    static const std::vector<EventField<RequestContentURLEvent>>& fields() {
        // An empty table keeps the same form as the events with payload, so code that loops over
        // fields() simply finds nothing to read here.
        static const std::vector<EventField<RequestContentURLEvent>> table = {};
        return table;
    }
};

}  // namespace vindel::control::event
