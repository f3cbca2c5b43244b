/*
 * Sends one token request to the token server, chosen by the event's type, with the event's `tk`
 * as the token in either record.
 */
#include "app/control/command/TokenCommand.h"

#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/token/TokenRecords.h"
#include "app/control/event/TokenEvent.h"
#include "app/tracker/TrackerEvent.h"

namespace vindel::control::command {

namespace token = business::service::vo::token;
using business::service::Connector;
using business::service::ServerRouter;

TokenCommand::TokenCommand() { action_ = std::string(tracker::TrackerEvent::ACT_TOKEN_VALIDADE); }

void TokenCommand::executeRequest() {
    auto* e = eventAs<event::TokenEvent>();
    // An event of another class ends here: no call is made and markSent() is not reached.
    if (!e) return;
    if (e->type() == event::TokenEvent::VALIDATE_EVENT) {
        auto r = std::make_shared<token::ValidateTokenVO>();
        r->token = e->tk;
        callService(ServerRouter::TOKEN_SERVER, [&](Connector& c) { return c.validateToken(r); });
    } else {
        // Reached by any type but VALIDATE_EVENT, so a new event type counts as a renewal until it
        // gets its own branch.
        auto r = std::make_shared<token::RefreshTokenVO>();
        r->tkr = e->tk;
        callService(ServerRouter::TOKEN_SERVER, [&](Connector& c) { return c.refreshToken(r); });
    }
    markSent();
}

}  // namespace vindel::control::command
