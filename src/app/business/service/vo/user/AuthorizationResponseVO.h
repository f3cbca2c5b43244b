#pragma once
// The `jds` part of the login answer: the profile and the session token.

#include "app/business/service/vo/user/UserVO.h"

namespace vindel::business::service::vo::user {

struct AuthorizationResponseVO : Record {
    Ptr<UserVO> User;
    Text Token;  // session token, sent later as the "Token" header

    VINDEL_RECORD(AuthorizationResponseVO, Record,
        field("User", &AuthorizationResponseVO::User),
        field("Token", &AuthorizationResponseVO::Token))
};

}  // namespace vindel::business::service::vo::user
