#pragma once
// The app host's role for the achievements app (app 4): the pupil's birds of the discipline's
// levels, a bird's information popup (asked of the server, shown by the achievement command through
// the host) and the deep link from a bird to its module. A bird won in a question session opens its
// popup once the list has slid in (Model.showAchievementPopup).

#include <memory>
#include <string>

#include "app/mediator/AppHostRole.h"
#include "platform/events/EventDispatcher.h"

namespace vindel::apps::achievement { class AppAchievement; }
namespace vindel::business::service::vo::apps::achievements {
struct AchievementVO;
struct ListAchievementResponseVO;
}  // namespace vindel::business::service::vo::apps::achievements

namespace vindel::mediator {

class AppHostAchievements : public AppHostRole {
public:
    using AppHostRole::AppHostRole;

    // Takes `app` when it is an achievements app: wires its events.
    bool initialize(brevio::core::BrevioControl* app);
    // When `app` is an achievements app: the menu re-checks first, and the app's close-ready event
    // (its list slid out) calls `ready`, a listener named `key`.
    bool closeWithHandshake(brevio::core::BrevioControl* app, const std::string& key, platform::events::Listener ready);

    void onAppAchievementRequestData(platform::events::Event& event);
    void onAppAchievementRequestResult(
        const std::shared_ptr<business::service::vo::apps::achievements::ListAchievementResponseVO>& result);
    void onAppAchievementListAnimationFinished(platform::events::Event& event);
    void onAppAchievementInformationTriggered(
        const std::shared_ptr<business::service::vo::apps::achievements::AchievementVO>& achievement);
    void onAppAchievementShowModule(const std::shared_ptr<business::service::vo::apps::achievements::AchievementVO>& achievement);
};

}  // namespace vindel::mediator
