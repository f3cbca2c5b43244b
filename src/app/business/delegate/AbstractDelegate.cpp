#include "app/business/delegate/AbstractDelegate.h"

#include "platform/runtime/EventLoop.h"

namespace vindel::business::delegate {

void AbstractDelegate::reportNoOperation() {
    if (!command) return;
    services_.transport().loop.defer([responder = command] {
        service::ServiceFault fault;
        fault.faultString = service::ServiceFault::SEND_SUCCESS;
        fault.faultDetail = kNoOperationDetail;
        fault.message = "Fault code=\"\" kind=\"" + fault.faultString + "\" detail=\"" + kNoOperationDetail + "\"";
        responder->callFault(fault);
    });
}

}  // namespace vindel::business::delegate
