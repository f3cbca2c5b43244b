#pragma once
// Chooses the server endpoint, listening for local servers when needed; not gated.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class FindEndpointEvent final : public RequestEvent<FindEndpointEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "FindEndpointEvent";
    static inline const std::string ID = "udp.FIND_SERVER_EVENT";

    FindEndpointEvent(int portIn, int portOut, bool onLoad = false, ServiceResponderPtr responder = nullptr)
        : RequestEvent<FindEndpointEvent>(ID, std::move(responder), false, {}) {
        this->portIn = portIn;
        this->portOut = portOut;
        this->onLoad = onLoad;
    }

    int portIn = 0;
    int portOut = 0;
    bool onLoad = false;

    static const std::vector<EventField<FindEndpointEvent>>& fields() {
        static const std::vector<EventField<FindEndpointEvent>> table = {
            field<FindEndpointEvent>("portIn", &FindEndpointEvent::portIn),
            field<FindEndpointEvent>("portOut", &FindEndpointEvent::portOut),
            field<FindEndpointEvent>("onLoad", &FindEndpointEvent::onLoad)};
        return table;
    }
};

}  // namespace vindel::control::event
