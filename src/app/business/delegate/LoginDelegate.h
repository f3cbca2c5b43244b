#pragma once
// Login (on "authV1" or a school server's "User"), the app catalogue, and the "User" ping.

#include "app/business/delegate/AbstractDelegate.h"

namespace vindel::business::delegate {

class LoginDelegate : public AbstractDelegate {
public:
    LoginDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : AbstractDelegate(services, std::move(server), std::move(command)) {}

    void online(int timeOutMs = 0) override {
        send([&](service::Connector& c) { return c.online(timeOutMs); });
    }
    void authorization(In<service::vo::user::AuthenticationRequestVO> record) {
        send([&](service::Connector& c) { return c.authorization(record); });
    }
    void login(In<service::vo::user::LoginRequestVO> record) {
        send([&](service::Connector& c) { return c.login(record); });
    }
    void apps(In<service::vo::user::AppRequestVO> record) {
        send([&](service::Connector& c) { return c.apps(record); });
    }
    void logout() {
        send([](service::Connector& c) { return c.logout(); });
    }
};

}  // namespace vindel::business::delegate
