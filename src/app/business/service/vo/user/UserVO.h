#pragma once
// The profile of the logged-in user, `User` of the login answer's `jds`. Written whole as JSON
// (all twenty keys) for the external practice app's launch.

#include <limits>

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::user {

struct UserVO : AbstractVO {
    int UserSabiotalId = 0;
    Text UserName;
    int SchoolId = 0;
    Text SchoolName;
    int RoleTypeId = 0;   // role constants of LoginResponseVO
    int ClassId = 0;
    int LevelId = 0;      // 27 first grade, 1 to 8 the grades 2 to 9
    Text LevelCode;       // the login answer does not fill it
    int NotificationCount = 0;
    int TaskCount = 0;
    bool HasManager = false;
    bool SelectiveAccess = false;
    int BaseProductClientId = 0;
    bool Atualizado = false;  // false: the login screen offers the update
    Text fpc;                 // feature pack code
    double ServerDate = std::numeric_limits<double>::quiet_NaN();  // ms; without a value unless sent
    bool Ranking = false;
    bool Eula = false;
    bool AccessMobile = false;
    Text ClientVersion;

    VINDEL_RECORD(UserVO, AbstractVO,
        field("UserSabiotalId", &UserVO::UserSabiotalId),
        field("UserName", &UserVO::UserName),
        field("SchoolId", &UserVO::SchoolId),
        field("SchoolName", &UserVO::SchoolName),
        field("RoleTypeId", &UserVO::RoleTypeId),
        field("ClassId", &UserVO::ClassId),
        field("LevelId", &UserVO::LevelId),
        field("LevelCode", &UserVO::LevelCode),
        field("NotificationCount", &UserVO::NotificationCount),
        field("TaskCount", &UserVO::TaskCount),
        field("HasManager", &UserVO::HasManager),
        field("SelectiveAccess", &UserVO::SelectiveAccess),
        field("BaseProductClientId", &UserVO::BaseProductClientId),
        field("Atualizado", &UserVO::Atualizado),
        field("fpc", &UserVO::fpc),
        field("ServerDate", &UserVO::ServerDate),
        field("Ranking", &UserVO::Ranking),
        field("Eula", &UserVO::Eula),
        field("AccessMobile", &UserVO::AccessMobile),
        field("ClientVersion", &UserVO::ClientVersion))
};

}  // namespace vindel::business::service::vo::user
