#pragma once
// Opening a content on the "Navigation" service.

#include "app/business/delegate/AbstractDelegate.h"

namespace vindel::business::delegate {

class ContentDelegate : public AbstractDelegate {
public:
    ContentDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : AbstractDelegate(services, std::move(server), std::move(command)) {}

    void openContent(In<service::vo::navigation::ContentRequestVO> record) {
        send([&](service::Connector& c) { return c.openContent(record); });
    }
};

}  // namespace vindel::business::delegate
