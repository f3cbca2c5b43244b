#pragma once
// Pings servers; `commandClass` names the command whose service is pinged (a type tag).

#include <optional>
#include <string>
#include <typeindex>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class CheckEndpointStatusEvent final : public RequestEvent<CheckEndpointStatusEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "CheckEndpointStatusEvent";
    static inline const std::string CHECK_ALL_ENDPOINTS_EVENT = "VDL1.CHECK_ALL_ENDPOINTS_EVENT";
    static inline const std::string CHECK_VIEW_ENDPOINT_EVENT = "VDL1.CHECK_VIEW_ENDPOINT_EVENT";
    static inline const std::string GET_SERVICES_VERSION_INFO = "VDL1.GET_SERVICES_VERSION_INFO";

    explicit CheckEndpointStatusEvent(std::string type, bool onLoad = false,
                                      std::optional<std::type_index> commandClass = std::nullopt,
                                      ServiceResponderPtr responder = nullptr)
        : RequestEvent<CheckEndpointStatusEvent>(std::move(type), std::move(responder), false, {}) {
        this->onLoad = onLoad;
        this->commandClass = std::move(commandClass);
    }

    bool onLoad = false;
    std::optional<std::type_index> commandClass;

    static const std::vector<EventField<CheckEndpointStatusEvent>>& fields() {
        static const std::vector<EventField<CheckEndpointStatusEvent>> table = {
            field<CheckEndpointStatusEvent>("onLoad", &CheckEndpointStatusEvent::onLoad),
            field<CheckEndpointStatusEvent>("commandClass", &CheckEndpointStatusEvent::commandClass)};
        return table;
    }
};

}  // namespace vindel::control::event
