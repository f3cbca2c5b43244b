#pragma once
// What the legacy gateway answers, as the remoting connector hands it on: a truth value, a login
// record (or an authorization one when the gateway names that class), or any other value as it
// came. The cache stores and replays exactly these.

#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <variant>

#include "app/business/service/vo/user/AuthorizationResponseVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "platform/remoting/Value.h"

namespace vindel::business::cache {

using GatewayAnswer = std::variant<bool, std::shared_ptr<service::vo::user::LoginResponseVO>,
                                   std::shared_ptr<service::vo::user::AuthorizationResponseVO>,
                                   std::shared_ptr<platform::remoting::Value>>;

// Results and stored objects travel type-erased (one result type serves every connector, and the
// store's codecs work by class alias): these convert at those two boundaries.
inline std::any erased(const GatewayAnswer& answer) {
    return std::visit([](const auto& value) { return std::any(value); }, answer);
}
// The answer a type-erased value holds; none for an empty value or one of another kind.
template <std::size_t I = 0>
std::optional<GatewayAnswer> gatewayAnswerIn(const std::any& value) {
    if constexpr (I == std::variant_size_v<GatewayAnswer>) {
        return std::nullopt;
    } else {
        using T = std::variant_alternative_t<I, GatewayAnswer>;
        if (const auto* p = std::any_cast<T>(&value)) return GatewayAnswer(std::in_place_index<I>, *p);
        return gatewayAnswerIn<I + 1>(value);
    }
}

}  // namespace vindel::business::cache
