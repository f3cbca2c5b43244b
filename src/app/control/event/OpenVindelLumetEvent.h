/*
 * Pairs an app descriptor with a finished parameter string in one request. The sender passes the
 * event type, since the constructor does not apply ID by itself. Both payload values are moved
 * into the event and stored as given, with no encoding or check here.
 */
#pragma once
// Launches the external viewer app with its Base64 parameter block.

#include <memory>
#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::view::apps { class ExternalApp; }

namespace vindel::control::event {

class OpenVindelLumetEvent final : public RequestEvent<OpenVindelLumetEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "OpenVindelLumetEvent";
    static inline const std::string ID = "VDL.OPEN.LUMET";

    OpenVindelLumetEvent(std::string type, std::shared_ptr<view::apps::ExternalApp> appInfo, std::string base64Params,
                         ServiceResponderPtr responder = nullptr)
        : RequestEvent<OpenVindelLumetEvent>(std::move(type), std::move(responder), false, {}) {
        this->appInfo = std::move(appInfo);
        this->base64Params = std::move(base64Params);
    }

    // Shared ownership keeps the descriptor alive as long as the event. The forward declaration is
    // enough to hold the pointer, but code that looks inside needs the full ExternalApp type.
    std::shared_ptr<view::apps::ExternalApp> appInfo;
    std::string base64Params;

    static const std::vector<EventField<OpenVindelLumetEvent>>& fields() {
        static const std::vector<EventField<OpenVindelLumetEvent>> table = {
            field<OpenVindelLumetEvent>("appInfo", &OpenVindelLumetEvent::appInfo),
            field<OpenVindelLumetEvent>("base64Params", &OpenVindelLumetEvent::base64Params)};
        return table;
    }
};

}  // namespace vindel::control::event
