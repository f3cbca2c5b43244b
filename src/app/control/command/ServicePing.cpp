#include "app/control/command/ServicePing.h"

#include "app/business/delegate/IServerDelegate.h"
#include "app/business/service/CodedMessage.h"
#include "app/business/service/Services.h"
#include "app/control/error/ErrorCodes.h"
#include "app/control/error/VDLError.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::control::command {

namespace {

// A server whose certificate could not be verified is not an absent one. The search that pinged
// goes on as after any failed ping, and the pupil is told what happened on top of it.
business::service::ServiceResponderPtr tellingUnverifiedIdentity(const business::service::ServiceResponderPtr& responder) {
    using business::service::ServiceFault;
    auto told = std::make_shared<business::service::ServiceResponder>();
    told->result = [responder](const std::any& value) {
        if (responder) responder->callResult(value);
    };
    told->fault = [responder](const ServiceFault& fault) {
        const std::string detail = fault.faultDetail.value_or("");
        auto tell = [&] {
            if (business::service::CodedMessage::code(detail) != error::ErrorCodes::SERVER_IDENTITY_UNVERIFIED) return;
            const error::VDLError unverified("[ServicePing] " + detail,
                                             std::string(error::ErrorCodes::SERVER_IDENTITY_UNVERIFIED));
            if (auto* loop = platform::runtime::EventLoop::current()) loop->guard([&] { throw unverified; });
        };
        try {
            if (responder) responder->callFault(fault);
        } catch (...) {
            tell();
            throw;
        }
        tell();
    };
    return told;
}

}  // namespace

bool pingService(business::service::Services& services, const business::service::ServerPtr& entry, int timeOutMs,
                 const business::service::ServiceResponderPtr& responder) {
    if (!entry) return false;
    auto told = tellingUnverifiedIdentity(responder);
    if (entry->OnlineDelegateClass) {
        if (auto delegate = entry->OnlineDelegateClass.make(services, entry, told)) {
            delegate->online(timeOutMs);
            return true;
        }
    }
    auto connector = services.service(entry);
    auto call = connector ? connector->online(timeOutMs) : nullptr;
    if (!call) return false;
    call->addResponder(told);
    return true;
}

}  // namespace vindel::control::command
