#pragma once
// The attempt history of the selected module.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class MenuContentAchievementsEvent final : public RequestEvent<MenuContentAchievementsEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "MenuContentAchievementsEvent";
    static inline const std::string ID = "korvel.vindel.control.event.MenuContentAchievementsEvent";

    explicit MenuContentAchievementsEvent(ServiceResponderPtr responder = nullptr, bool bubbles = false)
        : RequestEvent<MenuContentAchievementsEvent>(ID, std::move(responder), bubbles, {}) {}

    static const std::vector<EventField<MenuContentAchievementsEvent>>& fields() {
        static const std::vector<EventField<MenuContentAchievementsEvent>> table = {};
        return table;
    }
};

}  // namespace vindel::control::event
