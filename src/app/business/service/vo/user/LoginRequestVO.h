#pragma once
// JSON body of the login call: exactly the four keys lgn, snh, ipb and jds.

#include "app/business/service/vo/user/AuthorizationRequestVO.h"

namespace vindel::business::service::vo::user {

struct LoginRequestVO : AbstractVO {
    Text lgn;             // user name as typed
    Text snh;             // password as typed
    Text ipb = "2";
    Text jds;             // stringify of the client descriptor

    void jdsSetter(const AuthorizationRequestVO& descriptor) { jds = stringify(&descriptor); }

    VINDEL_RECORD(LoginRequestVO, AbstractVO,
        field("lgn", &LoginRequestVO::lgn),
        field("snh", &LoginRequestVO::snh),
        field("ipb", &LoginRequestVO::ipb),
        field("jds", &LoginRequestVO::jds))
};

}  // namespace vindel::business::service::vo::user
