#pragma once
// The node itself inside a node's identity block; also kept by the menu-recovery store.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::navigation {

struct NodeVO : AbstractVO {
    static constexpr int NODE_TYPE_MODULE = 2;

    Text Code;         // the code that requests and launches send
    Text Description;  // level title for levels, skill text for skills
    Text Name;
    int NodeId = 0;    // start node of requests; compared by the find-by-id lookups
    int NodeTypeId = 0;

    VINDEL_RECORD(NodeVO, AbstractVO,
        field("Code", &NodeVO::Code),
        field("Description", &NodeVO::Description),
        field("Name", &NodeVO::Name),
        field("NodeId", &NodeVO::NodeId),
        field("NodeTypeId", &NodeVO::NodeTypeId))
};

}  // namespace vindel::business::service::vo::navigation
