#pragma once
// Requests and answers of the achievement operations.

#include "app/business/service/vo/apps/achievements/AchievementVO.h"

namespace vindel::business::service::vo::apps::achievements {

struct ModuleAchievementRequestVO : AbstractVO {
    Text objectCode;      // the module's code
    Text disciplineCode;  // the selected discipline's code

    VINDEL_RECORD(ModuleAchievementRequestVO, AbstractVO,
        field("objectCode", &ModuleAchievementRequestVO::objectCode),
        field("disciplineCode", &ModuleAchievementRequestVO::disciplineCode))
};

// The achievements of one module. `Achievements` is not kept: it is split into the last bird and the
// last trophy of the list, other categories ignored. Bird, Trophy and StarsCount are never written.
class ModuleAchievementResponseVO : public AbstractVO {
public:
    int Score = 0;
    int NumStars = 0;
    Text ModuleName;
    Text AxisName;
    bool ModuleBlocked = false;

    void setAchievements(std::optional<std::vector<Ptr<AchievementVO>>> list) {
        bird_.reset();
        trophy_.reset();
        if (!list) return;
        for (const auto& a : *list) {
            if (!a) continue;
            if (a->CategoryAchievementTypeId == AchievementVO::BIRD) bird_ = a;
            else if (a->CategoryAchievementTypeId == AchievementVO::TROPHY) trophy_ = a;
        }
    }
    int StarsCount() const { return NumStars; }
    const Ptr<AchievementVO>& Bird() const { return bird_; }
    const Ptr<AchievementVO>& Trophy() const { return trophy_; }

    VINDEL_RECORD(ModuleAchievementResponseVO, AbstractVO,
        field("Score", &ModuleAchievementResponseVO::Score),
        field("NumStars", &ModuleAchievementResponseVO::NumStars),
        field("ModuleName", &ModuleAchievementResponseVO::ModuleName),
        field("AxisName", &ModuleAchievementResponseVO::AxisName),
        field("ModuleBlocked", &ModuleAchievementResponseVO::ModuleBlocked),
        setter("Achievements", &ModuleAchievementResponseVO::setAchievements),
        getter("StarsCount", &ModuleAchievementResponseVO::StarsCount, Transient),
        getter("Bird", &ModuleAchievementResponseVO::Bird, Transient),
        getter("Trophy", &ModuleAchievementResponseVO::Trophy, Transient))

private:
    Ptr<AchievementVO> bird_;
    Ptr<AchievementVO> trophy_;
};

struct ListAchievementRequestVO : AbstractVO {
    std::vector<Text> LevelsCodes;  // codes of the school levels whose achievements are wanted

    VINDEL_RECORD(ListAchievementRequestVO, AbstractVO, list("LevelsCodes", &ListAchievementRequestVO::LevelsCodes))
};

// One level tab of the achievements app.
class AchievementsLevelVO : public AbstractVO {
public:
    Text LevelCode;
    Text LevelName;
    int AchievementUnlockedCount = 0;

    void setAchievements(std::optional<std::vector<Ptr<AchievementVO>>> list) {
        _Achievements = std::move(list);
        _AchievementsArray = collectionOf(_Achievements);
    }
    const Collection<Ptr<AchievementVO>>& AchievementsGetter() const { return _AchievementsArray; }

    VINDEL_RECORD(AchievementsLevelVO, AbstractVO,
        field("LevelCode", &AchievementsLevelVO::LevelCode),
        field("LevelName", &AchievementsLevelVO::LevelName),
        field("AchievementUnlockedCount", &AchievementsLevelVO::AchievementUnlockedCount),
        setter("Achievements", &AchievementsLevelVO::setAchievements),
        getter("AchievementsGetter", &AchievementsLevelVO::AchievementsGetter))

private:
    std::optional<std::vector<Ptr<AchievementVO>>> _Achievements;
    Collection<Ptr<AchievementVO>> _AchievementsArray;
};

struct ListAchievementResponseVO : AbstractVO {
    std::vector<Ptr<AchievementsLevelVO>> AchievementsLevels;
    int NotificationCount = 0;

    VINDEL_RECORD(ListAchievementResponseVO, AbstractVO,
        list("AchievementsLevels", &ListAchievementResponseVO::AchievementsLevels, Required),
        field("NotificationCount", &ListAchievementResponseVO::NotificationCount))
};

struct AchievementRequestVO : AbstractVO {
    int AchievementId = 0;

    VINDEL_RECORD(AchievementRequestVO, AbstractVO, field("AchievementId", &AchievementRequestVO::AchievementId))
};

struct AchievementResponseVO : AbstractVO {
    Ptr<AchievementVO> Achievement;
    int Score = 0;
    Text AxisName;
    Text ModuleName;
    Text ModuleCode;

    VINDEL_RECORD(AchievementResponseVO, AbstractVO,
        field("Achievement", &AchievementResponseVO::Achievement),
        field("Score", &AchievementResponseVO::Score),
        field("AxisName", &AchievementResponseVO::AxisName),
        field("ModuleName", &AchievementResponseVO::ModuleName),
        field("ModuleCode", &AchievementResponseVO::ModuleCode))
};

struct AchievementUserViewedRequestVO : Record {
    int achievementId = 0;

    VINDEL_RECORD(AchievementUserViewedRequestVO, Record,
        field("achievementId", &AchievementUserViewedRequestVO::achievementId))
};

}  // namespace vindel::business::service::vo::apps::achievements
