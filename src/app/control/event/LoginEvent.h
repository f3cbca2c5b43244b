#pragma once
// Log in (priority 1: passes while requests are blocked) or out (no payload, never answers).

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class LoginEvent final : public RequestEvent<LoginEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "LoginEvent";
    static inline const std::string LOGIN_EVENT = "VDL1.LOGIN_EVENT";
    static inline const std::string LOGOUT_EVENT = "VDL1.LOGOUT_EVENT";

    explicit LoginEvent(std::string type, std::string username = {}, std::string password = {},
                        ServiceResponderPtr responder = nullptr)
        : RequestEvent<LoginEvent>(std::move(type), std::move(responder), false, {}) {
        this->username = std::move(username);
        this->password = std::move(password);
    }

    std::string username;
    std::string password;

    static const std::vector<EventField<LoginEvent>>& fields() {
        static const std::vector<EventField<LoginEvent>> table = {field<LoginEvent>("username", &LoginEvent::username),
                                                                  field<LoginEvent>("password", &LoginEvent::password)};
        return table;
    }
};

}  // namespace vindel::control::event
