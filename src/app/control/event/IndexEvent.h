#pragma once
// The index tree of a discipline (navigationTypeId 1: the product's index, else the school's).

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class IndexEvent final : public RequestEvent<IndexEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "IndexEvent";
    static inline const std::string ID = "korvel.vindel.control.event.IndexEvent";

    IndexEvent(std::string nodeCode, int navigationTypeId, ServiceResponderPtr responder = nullptr)
        : RequestEvent<IndexEvent>(ID, std::move(responder), false, {}) {
        this->nodeCode = std::move(nodeCode);
        this->navigationTypeId = navigationTypeId;
    }

    std::string nodeCode;
    int navigationTypeId = 0;

    static const std::vector<EventField<IndexEvent>>& fields() {
        static const std::vector<EventField<IndexEvent>> table = {
            field<IndexEvent>("nodeCode", &IndexEvent::nodeCode),
            field<IndexEvent>("navigationTypeId", &IndexEvent::navigationTypeId)};
        return table;
    }
};

}  // namespace vindel::control::event
