#pragma once
// A module's proficiency chart; `moduleCode` holds the module's numeric id.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::bi {

class GetModuleProficiency final : public RequestEvent<GetModuleProficiency> {
public:
    static constexpr std::string_view CLASS_NAME = "GetModuleProficiency";
    static inline const std::string ID = "korvel.vindel.control.event.bi.GetModuleProficiency";

    explicit GetModuleProficiency(int moduleCode, ServiceResponderPtr responder = nullptr, bool bubbles = false)
        : RequestEvent<GetModuleProficiency>(ID, std::move(responder), bubbles, {}) {
        this->moduleCode = moduleCode;
    }

    int moduleCode = 0;

    static const std::vector<EventField<GetModuleProficiency>>& fields() {
        static const std::vector<EventField<GetModuleProficiency>> table = {
            field<GetModuleProficiency>("moduleCode", &GetModuleProficiency::moduleCode)};
        return table;
    }
};

}  // namespace vindel::control::event::bi
