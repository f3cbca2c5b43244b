#pragma once
// The identity block of a node; also what the menu-recovery store keeps per selected node.

#include "app/business/service/vo/navigation/NodeVO.h"

namespace vindel::business::service::vo::navigation {

struct NavigationVO : AbstractVO {
    int Level = 0;  // school level (year) of the node
    Ptr<NodeVO> ChildNode;
    Text DisciplineCode;
    bool Enable = false;

    // The level identifier: discipline code, "_N", level number ("MAT_N3").
    std::string levelIdentifier() const { return textOf(DisciplineCode) + "_N" + std::to_string(Level); }

    VINDEL_RECORD(NavigationVO, AbstractVO,
        field("Level", &NavigationVO::Level),
        field("ChildNode", &NavigationVO::ChildNode),
        field("DisciplineCode", &NavigationVO::DisciplineCode),
        field("Enable", &NavigationVO::Enable))
};

}  // namespace vindel::business::service::vo::navigation
