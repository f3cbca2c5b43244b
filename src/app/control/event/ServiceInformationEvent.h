/*
 * Serves several messages with one class: the type string passed by the sender is all that tells
 * them apart, as no payload is declared. The responder is optional and goes straight to the base.
 */
#pragma once
// Service version requests and the refresh notice of the service list.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class ServiceInformationEvent final : public RequestEvent<ServiceInformationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ServiceInformationEvent";
    static inline const std::string GET_USER_SERVICE_VERSION_EVENT = "VDL1.GET_USER_SERVICE_VERSION_EVENT";
    static inline const std::string GET_NAVIGATION_SERVICE_VERSION_EVENT = "VDL1.GET_NAVIGATION_SERVICE_VERSION_EVENT";
    static inline const std::string GET_EVALUATION_SERVICE_VERSION_EVENT = "VDL1.GET_EVALUATION_SERVICE_VERSION_EVENT";
    static inline const std::string GET_VIEWER_SERVICE_VERSION_EVENT = "VDL1.GET_VIEWER_SERVICE_VERSION_EVENT";
    static inline const std::string GET_BI_SERVICE_VERSION_EVENT = "VDL1.GET_BI_SERVICE_VERSION_EVENT";
    // The prefix differs from the "VDL1." of the other types, so a filter on that prefix would
    // miss this one.
    static inline const std::string REFRESH_SERVICE_LIST = "ServiceInformationEvent.REFRESH_SERVICE_LIST";

    // The type is taken as given, without a check against the constants above; a misspelt string
    // still builds an event, but under a type that listeners for the constants do not match.
    explicit ServiceInformationEvent(std::string type, ServiceResponderPtr responder = nullptr)
        : RequestEvent<ServiceInformationEvent>(std::move(type), std::move(responder), false, {}) {}

    static const std::vector<EventField<ServiceInformationEvent>>& fields() {
        static const std::vector<EventField<ServiceInformationEvent>> table = {};
        return table;
    }
};

}  // namespace vindel::control::event
