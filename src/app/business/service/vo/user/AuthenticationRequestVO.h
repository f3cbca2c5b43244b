#pragma once
// Declared by the authorization call, which has no caller; nothing creates it.

#include "app/business/service/vo/user/AuthorizationRequestVO.h"

namespace vindel::business::service::vo::user {

struct AuthenticationRequestVO : Record {
    int ipb = 2;
    int ius = 0;
    Ptr<AuthorizationRequestVO> jds;

    VINDEL_RECORD(AuthenticationRequestVO, Record,
        field("ipb", &AuthenticationRequestVO::ipb),
        field("ius", &AuthenticationRequestVO::ius),
        field("jds", &AuthenticationRequestVO::jds))
};

}  // namespace vindel::business::service::vo::user
