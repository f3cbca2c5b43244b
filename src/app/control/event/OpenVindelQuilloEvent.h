/*
 * Sends a request with an app descriptor as its single payload field. As the constructor takes the
 * event type as an argument, a sender that wants ID must pass it.
 */
#pragma once
// Launches the external practice app, given by its descriptor.

#include <memory>
#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::view::apps { class ExternalApp; }

namespace vindel::control::event {

class OpenVindelQuilloEvent final : public RequestEvent<OpenVindelQuilloEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "OpenVindelQuilloEvent";
    static inline const std::string ID = "VDL.OPEN.QUILLO";

    OpenVindelQuilloEvent(std::string type, std::shared_ptr<view::apps::ExternalApp> appInfo, ServiceResponderPtr responder = nullptr)
        : RequestEvent<OpenVindelQuilloEvent>(std::move(type), std::move(responder), false, {}) {
        this->appInfo = std::move(appInfo);
    }

    // May be null, as the constructor does not check it. requestText has no overload for this
    // pointer type, so its template gives "{}" for one descriptor as for another, and for null
    // too.
    std::shared_ptr<view::apps::ExternalApp> appInfo;

    static const std::vector<EventField<OpenVindelQuilloEvent>>& fields() {
        static const std::vector<EventField<OpenVindelQuilloEvent>> table = {
            field<OpenVindelQuilloEvent>("appInfo", &OpenVindelQuilloEvent::appInfo)};
        return table;
    }
};

}  // namespace vindel::control::event
