#pragma once
// The ancestry (path) of a module, asked by code or by id; both get the same answer record.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::navigation {

struct ParentNodeByNodeCodeRequestVO : AbstractVO {
    Text CodeNode;  // the module's code

    VINDEL_RECORD(ParentNodeByNodeCodeRequestVO, AbstractVO, field("CodeNode", &ParentNodeByNodeCodeRequestVO::CodeNode))
};

struct ParentNodeByNodeIdRequestVO : AbstractVO {
    int NodeId = 0;  // the module's node id

    VINDEL_RECORD(ParentNodeByNodeIdRequestVO, AbstractVO, field("NodeId", &ParentNodeByNodeIdRequestVO::NodeId))
};

struct ParentNodeByNodeCodeResponseVO : AbstractVO {
    Text DisciplineName;
    Text DisciplineNodeCode;
    Text AxisNodeCode;
    Text AxisNodeName;
    int AxisNodeId = 0;
    Text LevelName;
    Text LevelNodeCode;
    Text LevelNodeName;
    int LevelNodeId = 0;  // becomes Level of the rebuilt level, axis and module
    Text ModuleNodeCode;
    Text ModuleNodeName;
    int ModuleNodeId = 0;
    int ModuleNodeTypeId = 0;
    Text SkillNodeCode;
    Text SkillNodeName;
    Text SkillNodeDescription;
    int SkillNodeId = 0;

    VINDEL_RECORD(ParentNodeByNodeCodeResponseVO, AbstractVO,
        field("DisciplineName", &ParentNodeByNodeCodeResponseVO::DisciplineName),
        field("DisciplineNodeCode", &ParentNodeByNodeCodeResponseVO::DisciplineNodeCode),
        field("AxisNodeCode", &ParentNodeByNodeCodeResponseVO::AxisNodeCode),
        field("AxisNodeName", &ParentNodeByNodeCodeResponseVO::AxisNodeName),
        field("AxisNodeId", &ParentNodeByNodeCodeResponseVO::AxisNodeId),
        field("LevelName", &ParentNodeByNodeCodeResponseVO::LevelName),
        field("LevelNodeCode", &ParentNodeByNodeCodeResponseVO::LevelNodeCode),
        field("LevelNodeName", &ParentNodeByNodeCodeResponseVO::LevelNodeName),
        field("LevelNodeId", &ParentNodeByNodeCodeResponseVO::LevelNodeId),
        field("ModuleNodeCode", &ParentNodeByNodeCodeResponseVO::ModuleNodeCode),
        field("ModuleNodeName", &ParentNodeByNodeCodeResponseVO::ModuleNodeName),
        field("ModuleNodeId", &ParentNodeByNodeCodeResponseVO::ModuleNodeId),
        field("ModuleNodeTypeId", &ParentNodeByNodeCodeResponseVO::ModuleNodeTypeId),
        field("SkillNodeCode", &ParentNodeByNodeCodeResponseVO::SkillNodeCode),
        field("SkillNodeName", &ParentNodeByNodeCodeResponseVO::SkillNodeName),
        field("SkillNodeDescription", &ParentNodeByNodeCodeResponseVO::SkillNodeDescription),
        field("SkillNodeId", &ParentNodeByNodeCodeResponseVO::SkillNodeId))
};

}  // namespace vindel::business::service::vo::navigation
