#pragma once
// Who shows the achievement information popup, as the achievement command reaches it through the
// container: the app host, which also pushes the box on its popup stack.

#include <functional>
#include <memory>
#include <string>

namespace vindel::business::service::vo::apps::achievements { class ModuleAchievementResponseVO; }

namespace vindel::control::command {

// What the information popup is built from.
struct AchievementInfoPopup {
    std::string styleName;
    std::function<void()> callback;
    std::shared_ptr<business::service::vo::apps::achievements::ModuleAchievementResponseVO> data;  // the event's achievementInfo
    bool allowModuleNavigation = false;
    double animationDuraction = 0.3;  // s
};

class AchievementInfoHost {
public:
    virtual ~AchievementInfoHost() = default;
    virtual void showAchievementInfo(const AchievementInfoPopup& popup) = 0;
};

}  // namespace vindel::control::command
