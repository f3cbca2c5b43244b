#pragma once
// The options a content carries in its Configuration text (JSON).

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::navigation {

struct ContentConfigurationVO : AbstractVO {
    bool isKhan = false;  // show the timed notice before the content opens

    VINDEL_RECORD(ContentConfigurationVO, AbstractVO, field("isKhan", &ContentConfigurationVO::isKhan))
};

}  // namespace vindel::business::service::vo::navigation
