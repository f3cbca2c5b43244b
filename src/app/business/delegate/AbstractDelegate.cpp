#include "app/business/delegate/AbstractDelegate.h"

#include "platform/runtime/EventLoop.h"

namespace vindel::business::delegate {

namespace {

void reportLater(service::Services& services, const ServiceResponderPtr& command, const std::string& detail) {
    if (!command) return;
    services.transport().loop.defer([responder = command, detail] {
        service::ServiceFault fault;
        fault.faultString = service::ServiceFault::SEND_SUCCESS;
        fault.faultDetail = detail;
        fault.message = "Fault code=\"\" kind=\"" + fault.faultString + "\" detail=\"" + detail + "\"";
        responder->callFault(fault);
    });
}

}  // namespace

void AbstractDelegate::reportNoOperation() { reportLater(services_, command, kNoOperationDetail); }

void AbstractDelegate::reportNoEndpoint() { reportLater(services_, command, kNoEndpointDetail); }

}  // namespace vindel::business::delegate
