#pragma once
// The achievements app's notices, raised on the app itself, not bubbling, without data.

#include <any>
#include <string>

#include "platform/events/Event.h"

namespace vindel::apps::achievement {

class AppAchievementsEvent : public platform::events::Event {
public:
    static inline const std::string REQUEST_ACHIEVEMENTS_EVENT = "apps.achievements.REQUEST_ACHIEVEMENTS_EVENT";
    static inline const std::string LIST_ANIMATION_FINISHED_EVENT = "apps.achievements.LIST_ANIMATION_FINISHED_EVENT";
    static inline const std::string CLOSE_READY_EVENT = "apps.achievements.CLOSE_READY_EVENT";

    explicit AppAchievementsEvent(std::string type, bool bubbles = false, std::any data = {})  // the platform Event carries its payload untyped
        : Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace vindel::apps::achievement
