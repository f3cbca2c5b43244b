#pragma once
// The request-command rows of the command table, and the command classes each service serves
// (what Model's registry fill takes).
//
// Rows not registered here (their commands live elsewhere): "VN2.INIT_EVENT" InitApplicationCommand;
// "VDL1.LOGIN_EVENT", "VDL1.LOGOUT_EVENT" LoginCommand; "VDL1.VALIDATE_EVENT", "VDL1.REFRESH_EVENT"
// TokenCommand; "VDL.OPEN.QUILLO", "VDL.OPEN.LUMET"; "VDL1.UNCAUGHT_EVENT" ErrorCommand; the
// ConfirmCommand, ContentCommand, OpenContentCommand and OpenAppCommand rows (CommandProvider); FindEndpointCommand,
// ConnectionPopupCommand, ServerStatusCommand, ServerCommand and ServicesInformationCommand rows.

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/model/Model.h"

namespace vindel::platform::ioc { class Container; }

namespace vindel::control::command {

// Maps every request event type served by the commands of this folder.
void registerRequestCommands(platform::ioc::Container& container);

// The event types registerRequestCommands maps, with their command class (tests, diagnostics).
const std::vector<std::pair<std::string, std::type_index>>& requestCommandRows();

// Per service name, the request command classes of this folder that it serves and the ping
// delegate of each pinged service; the caller adds the other commands (LoginCommand).
model::ServiceBindings requestServiceBindings();

}  // namespace vindel::control::command
