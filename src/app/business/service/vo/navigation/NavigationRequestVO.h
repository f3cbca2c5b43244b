#pragma once
// The tree request with its depth window. Sent as a JSON body of all thirteen fields, initial values
// included.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::navigation {

struct NavigationRequestVO : Record {
    static constexpr int DEPTH_DISCIPLINE = 1;
    static constexpr int DEPTH_LEVEL = 2;
    static constexpr int DEPTH_AXIS = 3;
    static constexpr int DEPTH_SKILL = 4;
    static constexpr int DEPTH_MODULE = 5;
    static constexpr int DEPTH_CONTENT = 6;

    int MaxDepth = -1;
    bool EnableOnly = false;
    bool Indicated = false;      // the logged-in user is a pupil; true for the index navigation
    int Level = -1;              // school level of the index navigation
    Text NodeCode = "";          // level code of the index navigation
    int MinDepth = -1;
    int NavigationTypeId = 0;
    int StartNode = -1;          // NodeId under which the answer starts; -1 for no node
    Text Discipline;             // code of the selected discipline
    int MinLevel = 1;
    int MaxLevel = 9;
    bool isVindelIndex = false;
    bool isProtectedURL = false;

    VINDEL_RECORD(NavigationRequestVO, Record,
        field("MaxDepth", &NavigationRequestVO::MaxDepth),
        field("EnableOnly", &NavigationRequestVO::EnableOnly),
        field("Indicated", &NavigationRequestVO::Indicated),
        field("Level", &NavigationRequestVO::Level),
        field("NodeCode", &NavigationRequestVO::NodeCode),
        field("MinDepth", &NavigationRequestVO::MinDepth),
        field("NavigationTypeId", &NavigationRequestVO::NavigationTypeId),
        field("StartNode", &NavigationRequestVO::StartNode),
        field("Discipline", &NavigationRequestVO::Discipline),
        field("MinLevel", &NavigationRequestVO::MinLevel),
        field("MaxLevel", &NavigationRequestVO::MaxLevel),
        field("isVindelIndex", &NavigationRequestVO::isVindelIndex),
        field("isProtectedURL", &NavigationRequestVO::isProtectedURL))
};

}  // namespace vindel::business::service::vo::navigation
