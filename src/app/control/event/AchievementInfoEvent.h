#pragma once
// Shows the achievement information popup of a module's achievement; no service call and no
// responder.

#include <functional>
#include <memory>
#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::business::service::vo::apps::achievements { class ModuleAchievementResponseVO; }

namespace vindel::control::event {

class AchievementInfoEvent final : public RequestEvent<AchievementInfoEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "AchievementInfoEvent";
    static inline const std::string ID = "VDL1.ACHIEVEMENT_INFO_EVENT";

    explicit AchievementInfoEvent(
        std::shared_ptr<business::service::vo::apps::achievements::ModuleAchievementResponseVO> achievementInfo = nullptr,
        bool allowModuleNavigation = true, std::function<void()> callbackHandler = {})
        : RequestEvent<AchievementInfoEvent>(ID, nullptr, false, {}) {
        this->achievementInfo = std::move(achievementInfo);
        this->allowModuleNavigation = allowModuleNavigation;
        this->callbackHandler = std::move(callbackHandler);
    }

    std::function<void()> callbackHandler;
    std::string disciplineCode;
    std::shared_ptr<business::service::vo::apps::achievements::ModuleAchievementResponseVO> achievementInfo;
    bool allowModuleNavigation = true;

    static const std::vector<EventField<AchievementInfoEvent>>& fields() {
        static const std::vector<EventField<AchievementInfoEvent>> table = {
            field<AchievementInfoEvent>("callbackHandler", &AchievementInfoEvent::callbackHandler),
            field<AchievementInfoEvent>("disciplineCode", &AchievementInfoEvent::disciplineCode),
            field<AchievementInfoEvent>("achievementInfo", &AchievementInfoEvent::achievementInfo),
            field<AchievementInfoEvent>("allowModuleNavigation", &AchievementInfoEvent::allowModuleNavigation)};
        return table;
    }
};

}  // namespace vindel::control::event
