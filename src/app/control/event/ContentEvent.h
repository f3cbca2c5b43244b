#pragma once
// Open the selected content; answered with an OpenContentEvent (or null).

#include <functional>
#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class ContentEvent final : public RequestEvent<ContentEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ContentEvent";
    static inline const std::string CONTENT_OPEN_EVENT = "VDL1.CONTENT_OPEN_EVENT";
    static inline const std::string CONTENT_OPEN_FROM_INTERNAL_APP_EVENT = "VDL1.CONTENT_OPEN_FROM_INTERNAL_APP_EVENT";

    explicit ContentEvent(std::string type, Point anchorPoint = {}, std::function<void()> errorCallbackHandler = {},
                          ServiceResponderPtr responder = nullptr)
        : RequestEvent<ContentEvent>(std::move(type), std::move(responder), false, {}) {
        this->anchorPoint = std::move(anchorPoint);
        this->errorCallbackHandler = std::move(errorCallbackHandler);
    }

    Point anchorPoint;
    std::function<void()> errorCallbackHandler;

    static const std::vector<EventField<ContentEvent>>& fields() {
        static const std::vector<EventField<ContentEvent>> table = {
            field<ContentEvent>("anchorPoint", &ContentEvent::anchorPoint),
            field<ContentEvent>("errorCallbackHandler", &ContentEvent::errorCallbackHandler)};
        return table;
    }
};

}  // namespace vindel::control::event
