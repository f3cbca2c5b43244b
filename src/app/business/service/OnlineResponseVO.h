#pragma once
// The answer of every service's ping: the server side's version, its migration number and data.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service {

struct OnlineResponseVO : vo::AbstractVO {
    vo::Text Version;
    vo::Text Migration;
    vo::Text Data;

    VINDEL_RECORD(OnlineResponseVO, vo::AbstractVO,
        field("Version", &OnlineResponseVO::Version),
        field("Migration", &OnlineResponseVO::Migration),
        field("Data", &OnlineResponseVO::Data))
};

}  // namespace vindel::business::service
