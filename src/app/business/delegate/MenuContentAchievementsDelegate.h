#pragma once
// The attempt list of a menu node on "Evaluation".

#include "app/business/delegate/AbstractDelegate.h"

namespace vindel::business::delegate {

class MenuContentAchievementsDelegate : public AbstractDelegate {
public:
    MenuContentAchievementsDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : AbstractDelegate(services, std::move(server), std::move(command)) {}

    void evaluationList(In<service::vo::report::MenuContentAchievementsRequestVO> record) {
        send([&](service::Connector& c) { return c.evaluationList(record); });
    }
};

}  // namespace vindel::business::delegate
