#pragma once
// A stand-in for the server command's view-endpoint check, for rigs that run the app's commands
// without discovery: it pings the service that serves the check's command class and answers the
// check's responder with an empty result whatever the ping found (setting the entry's connection
// flag from it); with no service for the class, a fault "20" "NoServer" on the next loop turn.

namespace vindel::business::service { class Services; }
namespace vindel::control::event { class CheckEndpointStatusEvent; }
namespace vindel::model { class Model; }
namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::apptest {

void answerEndpointCheck(control::event::CheckEndpointStatusEvent& check, model::Model& model,
                         business::service::Services& services, platform::runtime::EventLoop& loop);

}  // namespace vindel::apptest
