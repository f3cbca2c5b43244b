#pragma once
// The progress of a module's evaluation (ResultData of the find, next, answer and close answers).
// `GraphicData` (write-only) holds one step per inner list; `GraphicDataGetter` is rebuilt from it
// on every assignment, empty for null, none before the first.

#include "app/business/service/vo/evaluation/GraphicItemDataVO.h"

namespace vindel::business::service::vo::evaluation {

class NextResultDataVO : public AbstractVO {
public:
    bool LastExecution = false;
    double Score = 0;
    double ModuleScore = 0;
    int ProficiencyId = 0;
    int BirdId = 0;
    bool Trophy = false;
    double Grade = 0;
    int NumStars = 0;
    Text TryDate;
    Text Base64;  // opaque block for the practice app's launch; never decoded

    void setGraphicData(std::optional<std::vector<GraphicStep>> steps) { _GraphicData = collectionOf(steps); }
    const Collection<GraphicStep>& GraphicDataGetter() const { return _GraphicData; }

    VINDEL_RECORD(NextResultDataVO, AbstractVO,
        field("LastExecution", &NextResultDataVO::LastExecution),
        field("Score", &NextResultDataVO::Score),
        field("ModuleScore", &NextResultDataVO::ModuleScore),
        field("ProficiencyId", &NextResultDataVO::ProficiencyId),
        field("BirdId", &NextResultDataVO::BirdId),
        field("Trophy", &NextResultDataVO::Trophy),
        field("Grade", &NextResultDataVO::Grade),
        field("NumStars", &NextResultDataVO::NumStars),
        field("TryDate", &NextResultDataVO::TryDate),
        field("Base64", &NextResultDataVO::Base64),
        setter("GraphicData", &NextResultDataVO::setGraphicData),
        getter("GraphicDataGetter", &NextResultDataVO::GraphicDataGetter))

private:
    Collection<GraphicStep> _GraphicData;
};

class AnswerResultDataVO : public NextResultDataVO {
public:
    bool MustShowContent = false;  // end the question to show the contents

    VINDEL_RECORD(AnswerResultDataVO, NextResultDataVO, field("MustShowContent", &AnswerResultDataVO::MustShowContent))
};

struct CloseResultDataVO : AbstractVO {
    int AchievementId = 0;
    bool AchievementUnlocked = false;  // the module's bird was unlocked
    int TrophyId = 0;
    bool TrophyUnlocked = false;
    bool HaveGreaterScore = false;     // a new best score

    VINDEL_RECORD(CloseResultDataVO, AbstractVO,
        field("AchievementId", &CloseResultDataVO::AchievementId),
        field("AchievementUnlocked", &CloseResultDataVO::AchievementUnlocked),
        field("TrophyId", &CloseResultDataVO::TrophyId),
        field("TrophyUnlocked", &CloseResultDataVO::TrophyUnlocked),
        field("HaveGreaterScore", &CloseResultDataVO::HaveGreaterScore))
};

}  // namespace vindel::business::service::vo::evaluation
