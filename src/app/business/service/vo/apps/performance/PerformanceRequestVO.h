#pragma once
// Body of every performance operation: the user, the node kind and the level of a report.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::apps::performance {

struct PerformanceRequestVO : Record {
    // Node kinds of a report.
    static constexpr int DISCIPLINE = 1;
    static constexpr int LEVEL = 6;
    static constexpr int AXIS = 9;
    static constexpr int SKILL = 3;
    static constexpr int MODULE = 2;

    int UserId = 0;
    int Node = 0;
    int Level = 0;
    bool SelectiveAccess = false;
    int BaseProductClientId = 0;

    VINDEL_RECORD(PerformanceRequestVO, Record,
        field("UserId", &PerformanceRequestVO::UserId),
        field("Node", &PerformanceRequestVO::Node),
        field("Level", &PerformanceRequestVO::Level),
        field("SelectiveAccess", &PerformanceRequestVO::SelectiveAccess),
        field("BaseProductClientId", &PerformanceRequestVO::BaseProductClientId))
};

}  // namespace vindel::business::service::vo::apps::performance
