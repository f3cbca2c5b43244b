/*
 * Turns a version event into an online() call on the matching service, by way of the base's
 * callService. The event type alone picks the service, so execute keeps the event before
 * executeRequest reads it back.
 */
#include "app/control/command/ServicesInformationCommand.h"

#include "app/business/service/ServerRouter.h"
#include "app/control/event/ServiceInformationEvent.h"

namespace vindel::control::command {

using business::service::ServerRouter;
using event::ServiceInformationEvent;

void ServicesInformationCommand::execute(platform::events::Event& e) {
    keepEvent(e);
    executeRequest();
}

// Also maps the viewer type, which ServerCommand's version list does not request. A new version
// event needs a line here, or it falls through to the empty name.
std::string ServicesInformationCommand::serviceNameFor(std::string_view type) {
    if (type == ServiceInformationEvent::GET_USER_SERVICE_VERSION_EVENT) return ServerRouter::USER_SERVER;
    if (type == ServiceInformationEvent::GET_NAVIGATION_SERVICE_VERSION_EVENT) return ServerRouter::NAVIGATION_SERVER;
    if (type == ServiceInformationEvent::GET_EVALUATION_SERVICE_VERSION_EVENT) return ServerRouter::EVALUATION_SERVER;
    if (type == ServiceInformationEvent::GET_VIEWER_SERVICE_VERSION_EVENT) return ServerRouter::VIEWER_SERVER;
    if (type == ServiceInformationEvent::GET_BI_SERVICE_VERSION_EVENT) return ServerRouter::BI_SERVER;
    return {};
}

void ServicesInformationCommand::executeRequest() {
    callService(serviceNameFor(event()->type()),
                [](business::service::Connector& connector) { return connector.online(); });
}

}  // namespace vindel::control::command
