#include "app/provider/CommandProvider.h"

#include "app/control/command/ConfirmCommand.h"
#include "app/control/command/ConnectionPopupCommand.h"
#include "app/control/command/ContentCommand.h"
#include "app/control/command/ErrorCommand.h"
#include "app/control/command/FindEndpointCommand.h"
#include "app/control/command/InitApplicationCommand.h"
#include "app/control/command/LoginCommand.h"
#include "app/control/command/OpenAppCommand.h"
#include "app/control/command/OpenContentCommand.h"
#include "app/control/command/OpenVindelQuilloCommand.h"
#include "app/control/command/RequestCommands.h"
#include "app/control/command/ServerCommand.h"
#include "app/control/command/ServerStatusCommand.h"
#include "app/control/command/ServicesInformationCommand.h"
#include "app/control/command/TokenCommand.h"
#include "app/control/event/CheckEndpointStatusEvent.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/control/event/ContentEvent.h"
#include "app/control/event/FindEndpointEvent.h"
#include "app/control/event/InitApplicationEvent.h"
#include "app/control/event/OpenAppEvent.h"
#include "app/control/event/OpenContentEvent.h"
#include "app/control/event/OpenVindelLumetEvent.h"
#include "app/control/event/OpenVindelQuilloEvent.h"
#include "app/control/event/RequestContentURLEvent.h"
#include "app/control/event/ServiceInformationEvent.h"
#include "app/control/event/ShowConnectionPopupEvent.h"
#include "app/control/event/ShowUncaughtErrorEvent.h"
#include "app/control/event/UpdateServerStatusEvent.h"
#include "platform/ioc/Container.h"

namespace vindel::provider {

namespace cmd = control::command;
namespace ev = control::event;

void CommandProvider::provide(platform::ioc::Container& c) {
    using platform::ioc::OneShot;
    c.mapCommand<cmd::InitApplicationCommand>(ev::InitApplicationEvent::INIT_EVENT, OneShot::Yes);
    cmd::registerLoginCommands(c);  // LoginCommand and TokenCommand rows
    cmd::registerRequestCommands(c);
    c.mapCommand<cmd::ErrorCommand>(ev::ShowUncaughtErrorEvent::UNCAUGHT_EVENT);
    for (const auto* type : {&ev::ConfirmEvent::CONFIRM_EXIT_EVENT, &ev::ConfirmEvent::CONFIRM_MODULE_RESET_EVENT,
                             &ev::ConfirmEvent::CONFIRM_QUESTION_RETRY_EVENT,
                             &ev::ConfirmEvent::CONFIRM_QUESTION_REDIRECT_EVENT, &ev::ConfirmEvent::CONFIRM_DIGNOSTIC_OPENING})
        c.mapCommand<cmd::ConfirmCommand>(*type);
    // The endpoint: the search, the settings popup and the failure notice of a ping.
    c.mapCommand<cmd::FindEndpointCommand>(ev::FindEndpointEvent::ID);
    c.mapCommand<cmd::ConnectionPopupCommand>(ev::ShowConnectionPopupEvent::ID);
    c.mapCommand<cmd::ServerStatusCommand>(ev::UpdateServerStatusEvent::ID);
    for (const auto* type : {&ev::CheckEndpointStatusEvent::CHECK_ALL_ENDPOINTS_EVENT,
                             &ev::CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT,
                             &ev::CheckEndpointStatusEvent::GET_SERVICES_VERSION_INFO})
        c.mapCommand<cmd::ServerCommand>(*type);
    for (const auto* type : {&ev::ServiceInformationEvent::GET_USER_SERVICE_VERSION_EVENT,
                             &ev::ServiceInformationEvent::GET_NAVIGATION_SERVICE_VERSION_EVENT,
                             &ev::ServiceInformationEvent::GET_EVALUATION_SERVICE_VERSION_EVENT,
                             &ev::ServiceInformationEvent::GET_VIEWER_SERVICE_VERSION_EVENT,
                             &ev::ServiceInformationEvent::GET_BI_SERVICE_VERSION_EVENT})
        c.mapCommand<cmd::ServicesInformationCommand>(*type);
    // Content and app opening.
    c.mapCommand<cmd::ContentCommand>(ev::ContentEvent::CONTENT_OPEN_EVENT);
    c.mapCommand<cmd::ContentCommand>(ev::ContentEvent::CONTENT_OPEN_FROM_INTERNAL_APP_EVENT);
    c.mapCommand<cmd::OpenContentCommand>(ev::RequestContentURLEvent::ID);
    for (const auto* type : {&ev::OpenContentEvent::OPEN_CONTENT_EVENT, &ev::OpenContentEvent::OPEN_CONTENT_DOC_EVENT,
                             &ev::OpenContentEvent::OPEN_CONTENT_LINK, &ev::OpenContentEvent::OPEN_CONTENT_EVALUATION_EVENT,
                             &ev::OpenContentEvent::OPEN_CONTENT_MULTIMEDIA_EVENT,
                             &ev::OpenContentEvent::OPEN_CONTENT_YOUTUBE_EVENT})
        c.mapCommand<cmd::OpenContentCommand>(*type);
    c.mapCommand<cmd::OpenAppCommand>(ev::OpenAppEvent::OPEN_APP_EVENT);
    c.mapCommand<cmd::OpenVindelQuilloCommand>(ev::OpenVindelQuilloEvent::ID);
    c.mapCommand<cmd::OpenVindelLumetCommand>(ev::OpenVindelLumetEvent::ID);
}

}  // namespace vindel::provider
