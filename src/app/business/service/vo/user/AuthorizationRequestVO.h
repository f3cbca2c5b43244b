#pragma once
// The client descriptor that the login carries as text (`jds` of LoginRequestVO). The client id is
// fixed when the record is made: a later change of the chosen endpoint does not change it.

#include "app/business/service/vo/AbstractVO.h"
#include "app/model/Constants.h"

namespace vindel::business::service::vo::user {

struct AuthorizationRequestVO : Record {
    Text Version;  // the app's version label
    int ClientId = model::Constants::OFFLINE ? model::Constants::OFFLINE_CLIENT_ID : model::Constants::ONLINE_CLIENT_ID;

    VINDEL_RECORD(AuthorizationRequestVO, Record,
        field("Version", &AuthorizationRequestVO::Version),
        field("ClientId", &AuthorizationRequestVO::ClientId))
};

}  // namespace vindel::business::service::vo::user
