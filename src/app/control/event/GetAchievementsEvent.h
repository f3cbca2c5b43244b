#pragma once
// The achievements of a list of level codes.

#include <string>
#include <vector>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class GetAchievementsEvent final : public RequestEvent<GetAchievementsEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetAchievementsEvent";
    static inline const std::string ID = "korvel.vindel.control.event.GetAchievementsEvent";

    explicit GetAchievementsEvent(std::vector<std::string> levels, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetAchievementsEvent>(ID, std::move(responder), false, {}) {
        this->levels = std::move(levels);
    }

    std::vector<std::string> levels;

    static const std::vector<EventField<GetAchievementsEvent>>& fields() {
        static const std::vector<EventField<GetAchievementsEvent>> table = {
            field<GetAchievementsEvent>("levels", &GetAchievementsEvent::levels)};
        return table;
    }
};

}  // namespace vindel::control::event
