#pragma once
// The app-catalogue call: its query and its answer.

#include "app/business/service/vo/user/AppVO.h"

namespace vindel::business::service::vo::user {

struct AppRequestVO : AbstractVO {
    Text Version;  // the app's version label

    VINDEL_RECORD(AppRequestVO, AbstractVO, field("Version", &AppRequestVO::Version))
};

struct ListAppsResponseVO : AbstractVO {
    std::vector<Ptr<AppVO>> Apps;

    VINDEL_RECORD(ListAppsResponseVO, AbstractVO, list("Apps", &ListAppsResponseVO::Apps, Required))
};

}  // namespace vindel::business::service::vo::user
