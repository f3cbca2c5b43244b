#pragma once
// The pupil's indications for a discipline.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::navigation {

struct IndicationRequestVO : AbstractVO {
    Text codDiscipline;  // Codigo of the selected discipline

    VINDEL_RECORD(IndicationRequestVO, AbstractVO, field("codDiscipline", &IndicationRequestVO::codDiscipline))
};

struct IndicationVO : AbstractVO {
    int UserIndicationNodeId = 0;
    int UserId = 0;
    int NodeId = 0;          // the indicated module
    Text NodeCode;
    Text NodeName;
    Text DisciplineName;
    int HomeworkId = 0;
    int SkillNodeId = 0;
    Text SkillDescription;
    Text AxisName;
    int AxisIconId = 0;
    int AxisNodeId = 0;
    int LevelNodeId = 0;
    int IndicationTypeId = 0;    // indication codes of NavigationNodeResponseVO
    int NavigationTypeId = 0;
    Text CreationDate;
    int WhoIndicatesId = 0;
    int MotivationID = 0;
    int EvaluationTypeToOpen = 0;  // 3: the type of school years 1 and 2
    Text Base64;                   // opaque launch data of the external practice app

    VINDEL_RECORD(IndicationVO, AbstractVO,
        field("UserIndicationNodeId", &IndicationVO::UserIndicationNodeId),
        field("UserId", &IndicationVO::UserId),
        field("NodeId", &IndicationVO::NodeId),
        field("NodeCode", &IndicationVO::NodeCode),
        field("NodeName", &IndicationVO::NodeName),
        field("DisciplineName", &IndicationVO::DisciplineName),
        field("HomeworkId", &IndicationVO::HomeworkId),
        field("SkillNodeId", &IndicationVO::SkillNodeId),
        field("SkillDescription", &IndicationVO::SkillDescription),
        field("AxisName", &IndicationVO::AxisName),
        field("AxisIconId", &IndicationVO::AxisIconId),
        field("AxisNodeId", &IndicationVO::AxisNodeId),
        field("LevelNodeId", &IndicationVO::LevelNodeId),
        field("IndicationTypeId", &IndicationVO::IndicationTypeId),
        field("NavigationTypeId", &IndicationVO::NavigationTypeId),
        field("CreationDate", &IndicationVO::CreationDate),
        field("WhoIndicatesId", &IndicationVO::WhoIndicatesId),
        field("MotivationID", &IndicationVO::MotivationID),
        field("EvaluationTypeToOpen", &IndicationVO::EvaluationTypeToOpen),
        field("Base64", &IndicationVO::Base64))
};

// ListIndication (write-only) keeps the indications behind IndicationsGetter; null gives an empty
// collection, a missing key leaves the getter none.
class IndicationResponseVO : public AbstractVO {
public:
    using Items = std::optional<std::vector<Ptr<IndicationVO>>>;

    void setListIndication(Items value) {
        _Indications = std::move(value);
        _IndicationsArray = collectionOf(_Indications);
    }
    const Collection<Ptr<IndicationVO>>& IndicationsGetter() const { return _IndicationsArray; }

    VINDEL_RECORD(IndicationResponseVO, AbstractVO,
        setter("ListIndication", &IndicationResponseVO::setListIndication, Required),
        getter("IndicationsGetter", &IndicationResponseVO::IndicationsGetter))

protected:
    Items _Indications;
    Collection<Ptr<IndicationVO>> _IndicationsArray;
};

}  // namespace vindel::business::service::vo::navigation
