#pragma once
// The curriculum indexes of the "Navigation" service.

#include "app/business/delegate/AbstractDelegate.h"

namespace vindel::business::delegate {

class IndexDelegate : public AbstractDelegate {
public:
    IndexDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : AbstractDelegate(services, std::move(server), std::move(command)) {}

    void indexVindel(In<service::vo::apps::index::ClientIndexRequestVO> record) {
        send([&](service::Connector& c) { return c.indexVindel(record); });
    }
    void indexSchool(In<service::vo::apps::index::ClientIndexRequestVO> record) {
        send([&](service::Connector& c) { return c.indexSchool(record); });
    }
    void checkIndexSchool(In<service::vo::apps::index::ClientIndexRequestVO> record) {
        send([&](service::Connector& c) { return c.checkIndexSchool(record); });
    }
};

}  // namespace vindel::business::delegate
