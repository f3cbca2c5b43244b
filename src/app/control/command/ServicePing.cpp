#include "app/control/command/ServicePing.h"

#include "app/business/delegate/AbstractDelegate.h"
#include "app/business/delegate/IServerDelegate.h"
#include "app/business/service/CodedMessage.h"
#include "app/business/service/Services.h"
#include "app/control/command/PresentError.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/model/Constants.h"
#include "platform/http/HttpClient.h"

namespace vindel::control::command {

namespace {

// A server whose certificate could not be verified is not an absent one. The search that pinged
// goes on as after any failed ping, the pupil is told what happened on top of it, and the
// settings popup says it instead of "no server" until a check gets an answer or meets no server.
business::service::ServiceResponderPtr tellingUnverifiedIdentity(const business::service::ServiceResponderPtr& responder,
                                                                  platform::events::WeakRef<platform::events::EventDispatcher> presenter) {
    using business::service::ServiceFault;
    auto told = std::make_shared<business::service::ServiceResponder>();
    told->result = [responder](const business::service::ServiceResult& answer) {
        model::Constants::SERVER_IDENTITY_UNVERIFIED = false;
        if (responder) responder->callResult(answer);
    };
    told->fault = [responder, presenter](const ServiceFault& fault) {
        const std::string detail = fault.faultDetail.value_or("");
        const bool unverified = business::service::CodedMessage::code(detail) == error::ErrorCodes::SERVER_IDENTITY_UNVERIFIED;
        // A ping that could not even be sent (no address yet) says nothing of any server.
        const bool unsent = fault.faultCode == std::to_string(platform::http::kGenericErrorNumber) ||
                            detail == business::delegate::AbstractDelegate::kNoEndpointDetail;
        if (unverified || !unsent)
            model::Constants::SERVER_IDENTITY_UNVERIFIED = unverified;
        auto tell = [&] {
            if (!unverified) return;
            const error::VDLError news("[ServicePing] " + detail, std::string(error::ErrorCodes::SERVER_IDENTITY_UNVERIFIED));
            if (auto* to = presenter.get()) presentError(*to, news);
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
                 const business::service::ServiceResponderPtr& responder,
                 platform::events::WeakRef<platform::events::EventDispatcher> presenter) {
    if (!entry) return false;
    auto told = tellingUnverifiedIdentity(responder, std::move(presenter));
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
