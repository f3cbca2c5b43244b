#pragma once
// One achievement (a bird, a trophy or stars) of a module or a level.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::apps::achievements {

struct AchievementVO : AbstractVO {
    static constexpr int UNLOCKED = 1;
    static constexpr int UNLOCKEDMAX = 2;
    static constexpr int LOCKED = 3;
    static constexpr int BIRD = 1;
    static constexpr int TROPHY = 2;
    static constexpr int STARS = 3;
    static constexpr int STAR1 = 104;
    static constexpr int STAR2 = 105;
    static constexpr int STAR3 = 106;

    int AchievementId = 0;
    int AchievementTypeId = 0;          // picks picture, animation and sound
    Text AchievementTypeName;           // the achievement's title
    int CategoryAchievementTypeId = 0;  // BIRD, TROPHY or STARS
    int AchievementStateTypeId = 0;     // UNLOCKED, UNLOCKEDMAX or LOCKED
    Text LevelCode;
    Text ObjectCode;
    bool CanNavigate = false;
    bool IsViewed = false;

    VINDEL_RECORD(AchievementVO, AbstractVO,
        field("AchievementId", &AchievementVO::AchievementId),
        field("AchievementTypeId", &AchievementVO::AchievementTypeId),
        field("AchievementTypeName", &AchievementVO::AchievementTypeName),
        field("CategoryAchievementTypeId", &AchievementVO::CategoryAchievementTypeId),
        field("AchievementStateTypeId", &AchievementVO::AchievementStateTypeId),
        field("LevelCode", &AchievementVO::LevelCode),
        field("ObjectCode", &AchievementVO::ObjectCode),
        field("CanNavigate", &AchievementVO::CanNavigate),
        field("IsViewed", &AchievementVO::IsViewed))
};

}  // namespace vindel::business::service::vo::apps::achievements
