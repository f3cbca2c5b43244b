/*
 * Answers an endpoint check by pinging the service found for its command class, or with a deferred
 * fault when there is none. The ping's outcome goes into the server entry's connection flag, so a
 * caller has to read that flag to tell success from failure.
 */
#include "EndpointCheckStandIn.h"

#include <memory>

#include "app/business/service/ServerRouter.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/Services.h"
#include "app/control/event/CheckEndpointStatusEvent.h"
#include "app/model/Model.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::apptest {

using business::service::ServiceFault;
using business::service::ServiceResponder;

void answerEndpointCheck(control::event::CheckEndpointStatusEvent& check, model::Model& model,
                         business::service::Services& services, platform::runtime::EventLoop& loop) {
    // Copied out of the event because the lambdas below can run after this call has returned, when
    // check may be gone.
    auto responder = check.responder;
    auto served = check.commandClass ? model.serverRouter->getServerByClass(*check.commandClass) : nullptr;
    if (!served) {
        loop.defer([responder] { responder->callFault(ServiceFault{"20", "NoServer"}); });
        return;
    }
    auto pinger = std::make_shared<ServiceResponder>();
    pinger->result = [served, responder](const business::service::ServiceResult&) {
        served->connection = true;
        responder->callResult();
    };
    pinger->fault = [served, responder](const ServiceFault&) {
        served->connection = false;
        responder->callResult();
    };
    services.service(served)->online()->addResponder(pinger);
}

}  // namespace vindel::apptest
