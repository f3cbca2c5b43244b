#pragma once
// A generic node with child nodes (built as base nodes): the node of the index navigation answer.

#include "app/business/service/vo/navigation/NavigationNodeResponseVO.h"

namespace vindel::business::service::vo::navigation {

class NavigationNodeResponseChildrenVO : public NavigationNodeResponseVO {
public:
    std::vector<Ptr<NavigationNodeResponseVO>> Children;

    VINDEL_RECORD(NavigationNodeResponseChildrenVO, NavigationNodeResponseVO,
        list("Children", &NavigationNodeResponseChildrenVO::Children))
};

}  // namespace vindel::business::service::vo::navigation
