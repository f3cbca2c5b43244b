#pragma once
// Asks one service for its version (its ping) and answers the decoded ping record. Failures go
// through the command base: a transport failure ends, after the base's endpoint check, in the
// no-connection fault; any other fault reaches the caller as it came. Touches no connection flag.
//
// It runs through the base's send step with priority 1, which the request gate never drops.

#include <string>

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class ServicesInformationCommand : public AbstractCommand {
public:
    ServicesInformationCommand();

    std::string_view commandName() const override { return "ServicesInformationCommand"; }

    // The service a version event asks; "" for another type.
    static std::string serviceNameFor(std::string_view eventType);

protected:
    void executeRequest() override;
};

}  // namespace vindel::control::command
