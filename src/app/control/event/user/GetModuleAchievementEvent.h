#pragma once
// Score, trophy and bird of one module.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::user {

class GetModuleAchievementEvent final : public RequestEvent<GetModuleAchievementEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetModuleAchievementEvent";
    static inline const std::string ID = "korvel.vindel.control.event.user.GetModuleAchievementEvent";

    explicit GetModuleAchievementEvent(std::string nodeCode, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetModuleAchievementEvent>(ID, std::move(responder), false, {}) {
        this->nodeCode = std::move(nodeCode);
    }

    std::string nodeCode;

    static const std::vector<EventField<GetModuleAchievementEvent>>& fields() {
        static const std::vector<EventField<GetModuleAchievementEvent>> table = {
            field<GetModuleAchievementEvent>("nodeCode", &GetModuleAchievementEvent::nodeCode)};
        return table;
    }
};

}  // namespace vindel::control::event::user
