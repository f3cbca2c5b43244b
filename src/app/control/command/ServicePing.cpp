#include "app/control/command/ServicePing.h"

#include "app/business/delegate/IServerDelegate.h"
#include "app/business/service/Services.h"

namespace vindel::control::command {

bool pingService(business::service::Services& services, const business::service::ServerPtr& entry, int timeOutMs,
                 const business::service::ServiceResponderPtr& responder) {
    if (!entry) return false;
    if (entry->OnlineDelegateClass) {
        if (auto delegate = entry->OnlineDelegateClass.make(services, entry, responder)) {
            delegate->online(timeOutMs);
            return true;
        }
    }
    auto connector = services.service(entry);
    auto call = connector ? connector->online(timeOutMs) : nullptr;
    if (!call) return false;
    call->addResponder(responder);
    return true;
}

}  // namespace vindel::control::command
