/*
 * Hands token validation and token refresh to service::Connector through the inherited send, and
 * adds no state to its base.
 */
#pragma once
// Token validation and refresh on "TokenSabiota".

#include "app/business/delegate/AbstractDelegate.h"

namespace vindel::business::delegate {

class TokenDelegate : public AbstractDelegate {
public:
    TokenDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : AbstractDelegate(services, std::move(server), std::move(command)) {}

    void validate(In<service::vo::token::ValidateTokenVO> record) {
        send([&](service::Connector& c) { return c.validateToken(record); });
    }
    // Takes its own record type, so a validation record cannot be passed here by mistake.
    void refresh(In<service::vo::token::RefreshTokenVO> record) {
        send([&](service::Connector& c) { return c.refreshToken(record); });
    }
};

}  // namespace vindel::business::delegate
