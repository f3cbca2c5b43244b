#pragma once
// The achievement operations of the "User" service.

#include "app/business/delegate/AbstractDelegate.h"

namespace vindel::business::delegate {

class AchievementDelegate : public AbstractDelegate {
public:
    AchievementDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : AbstractDelegate(services, std::move(server), std::move(command)) {}

    void moduleAchievement(In<service::vo::apps::achievements::ModuleAchievementRequestVO> record) {
        send([&](service::Connector& c) { return c.moduleAchievement(record); });
    }
    void achievements(In<service::vo::apps::achievements::ListAchievementRequestVO> record) {
        send([&](service::Connector& c) { return c.achievements(record); });
    }
    void visualized(In<service::vo::apps::achievements::AchievementUserViewedRequestVO> record) {
        send([&](service::Connector& c) { return c.achievementVisualized(record); });
    }
    void details(In<service::vo::apps::achievements::AchievementRequestVO> record) {
        send([&](service::Connector& c) { return c.achievementDetails(record); });
    }
};

}  // namespace vindel::business::delegate
