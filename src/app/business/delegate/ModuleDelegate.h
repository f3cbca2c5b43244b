#pragma once
// Module opening and reset on "Navigation", review questions on "Evaluation".

#include "app/business/delegate/AbstractDelegate.h"

namespace vindel::business::delegate {

class ModuleDelegate : public AbstractDelegate {
public:
    ModuleDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : AbstractDelegate(services, std::move(server), std::move(command)) {}

    void moduleOpen(In<service::vo::navigation::ModuloRequisicaoVO> record) {
        send([&](service::Connector& c) { return c.moduleOpen(record); });
    }
    void moduleReset(In<service::vo::navigation::RestartModuleRequestVO> record) {
        send([&](service::Connector& c) { return c.moduleReset(record); });
    }
    void reviewOpen(In<service::vo::evaluation::QuestionsRequestVO> record) {
        send([&](service::Connector& c) { return c.reviewOpen(record); });
    }
};

}  // namespace vindel::business::delegate
