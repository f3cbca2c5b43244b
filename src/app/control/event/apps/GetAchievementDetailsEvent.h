/*
 * Requests data about a single achievement, chosen by its numeric id, under a fixed event type and
 * with an optional responder.
 */
#pragma once
// Details of one achievement.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::apps {

class GetAchievementDetailsEvent final : public RequestEvent<GetAchievementDetailsEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetAchievementDetailsEvent";
    static inline const std::string ID = "korvel.vindel.control.event.apps.GetAchievementDetailsEvent";

    explicit GetAchievementDetailsEvent(int achievementId, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetAchievementDetailsEvent>(ID, std::move(responder), false, {}) {
        this->achievementId = achievementId;
    }

    // Stored without a range check. As request text, 0 counts as empty: requestText(0) gives "",
    // while requestText(15) gives "15".
    int achievementId = 0;

    static const std::vector<EventField<GetAchievementDetailsEvent>>& fields() {
        static const std::vector<EventField<GetAchievementDetailsEvent>> table = {
            field<GetAchievementDetailsEvent>("achievementId", &GetAchievementDetailsEvent::achievementId)};
        return table;
    }
};

}  // namespace vindel::control::event::apps
