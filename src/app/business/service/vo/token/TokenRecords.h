#pragma once
// Records of the token service: validation and refresh requests and their common answer.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::token {

struct ValidateTokenVO : AbstractVO {
    Text token;

    VINDEL_RECORD(ValidateTokenVO, AbstractVO, field("token", &ValidateTokenVO::token))
};

struct RefreshTokenVO : AbstractVO {
    Text tkr;  // refresh token of the login answer

    VINDEL_RECORD(RefreshTokenVO, AbstractVO, field("tkr", &RefreshTokenVO::tkr))
};

struct TokenResponseVO : Record {
    Text sta;
    Text tipo;
    Text token;
    Text msg;
    Text tka;  // a refresh's content token replaces that of the login data

    VINDEL_RECORD(TokenResponseVO, Record,
        field("sta", &TokenResponseVO::sta),
        field("tipo", &TokenResponseVO::tipo),
        field("token", &TokenResponseVO::token),
        field("msg", &TokenResponseVO::msg),
        field("tka", &TokenResponseVO::tka))
};

}  // namespace vindel::business::service::vo::token
