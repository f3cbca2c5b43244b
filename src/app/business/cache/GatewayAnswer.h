#pragma once
// What the legacy gateway answers, as the remoting connector hands it on: a truth value, a login
// record (or an authorization one when the gateway names that class), or any other value as it
// came. The cache stores and replays exactly these.

#include <memory>
#include <optional>
#include <variant>

#include "app/business/service/ServiceResult.h"
#include "app/business/service/vo/user/AuthorizationResponseVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "platform/remoting/Value.h"

namespace vindel::business::cache {

using GatewayAnswer = std::variant<bool, std::shared_ptr<service::vo::user::LoginResponseVO>,
                                   std::shared_ptr<service::vo::user::AuthorizationResponseVO>,
                                   std::shared_ptr<platform::remoting::Value>>;

// The same answer as every responder takes it.
inline service::ServiceAnswer serviceAnswer(const GatewayAnswer& answer) {
    return std::visit([](const auto& value) { return service::ServiceAnswer(value); }, answer);
}

// The gateway answer a responder's answer holds; none for no value or one of another kind.
inline std::optional<GatewayAnswer> gatewayAnswerIn(const service::ServiceAnswer& answer) {
    using service::vo::user::AuthorizationResponseVO;
    using service::vo::user::LoginResponseVO;
    if (const auto* b = std::get_if<bool>(&answer)) return GatewayAnswer(*b);
    if (const auto* v = std::get_if<std::shared_ptr<platform::remoting::Value>>(&answer)) return GatewayAnswer(*v);
    if (const auto* r = std::get_if<std::shared_ptr<platform::json::Record>>(&answer)) {
        if (auto login = std::dynamic_pointer_cast<LoginResponseVO>(*r)) return GatewayAnswer(std::move(login));
        if (auto authorization = std::dynamic_pointer_cast<AuthorizationResponseVO>(*r)) return GatewayAnswer(std::move(authorization));
    }
    return std::nullopt;
}

}  // namespace vindel::business::cache
