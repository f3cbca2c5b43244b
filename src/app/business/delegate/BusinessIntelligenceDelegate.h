#pragma once
// The analytics cubes of the "Intelligence" service, and its ping.

#include "app/business/delegate/AbstractDelegate.h"

namespace vindel::business::delegate {

class BusinessIntelligenceDelegate : public AbstractDelegate {
public:
    BusinessIntelligenceDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : AbstractDelegate(services, std::move(server), std::move(command)) {}

    void online(int timeOutMs = 0) override {
        send([&](service::Connector& c) { return c.online(timeOutMs); });
    }
    void cube(In<service::vo::bi::BICubeRequestVO> record) {
        send([&](service::Connector& c) { return c.cube(record); });
    }
    void customCube(In<service::vo::bi::BICustomCubeRequestVO> record) {
        send([&](service::Connector& c) { return c.customCube(record); });
    }
};

}  // namespace vindel::business::delegate
