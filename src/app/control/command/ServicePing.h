#pragma once
// The ping of one registry entry as the discovery commands send it: through the entry's ping
// delegate when it builds one, else straight through the connector that serves the entry now.
// The answer reaches `responder` on a later loop turn: a ServiceResult holding the decoded
// OnlineResponseVO, or a ServiceFault. Answers false when nothing could send the ping. A server
// whose identity could not be verified is also told to the pupil, through the error presenter on
// `presenter` (the container's root view or bus).

#include "app/business/service/ServerVO.h"
#include "app/business/service/ServiceResponder.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/WeakRef.h"

namespace vindel::business::service { class Services; }

namespace vindel::control::command {

bool pingService(business::service::Services& services, const business::service::ServerPtr& entry, int timeOutMs,
                 const business::service::ServiceResponderPtr& responder,
                 platform::events::WeakRef<platform::events::EventDispatcher> presenter);

}  // namespace vindel::control::command
