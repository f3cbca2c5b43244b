#pragma once
// The ancestors of one module: by code (a text key) or by node id (an integer key).

#include <string>
#include <variant>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::navigation {

class GetModuleAncestryEvent final : public RequestEvent<GetModuleAncestryEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetModuleAncestryEvent";
    static inline const std::string TYPE_BY_CODE =
        "korvel.vindel.control.event.navigation.GetModuleAncestryEvent.TYPE_BY_CODE";
    static inline const std::string TYPE_BY_ID =
        "korvel.vindel.control.event.navigation.GetModuleAncestryEvent.TYPE_BY_ID";

    // `moduleCode`: the module's code text (TYPE_BY_CODE) or its id (TYPE_BY_ID).
    GetModuleAncestryEvent(std::string type, std::variant<std::string, int> moduleCode, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetModuleAncestryEvent>(std::move(type), std::move(responder), false, {}) {
        this->moduleCode = std::move(moduleCode);
    }

    std::variant<std::string, int> moduleCode;

    static const std::vector<EventField<GetModuleAncestryEvent>>& fields() {
        static const std::vector<EventField<GetModuleAncestryEvent>> table = {
            field<GetModuleAncestryEvent>("moduleCode", &GetModuleAncestryEvent::moduleCode)};
        return table;
    }
};

}  // namespace vindel::control::event::navigation
