#pragma once
// Asks one service for its version (its ping) and answers the decoded ping record.
//
// It replaces the base's gate: no endpoint check first, no session check, no request id (its
// request's "GUID" header goes empty) and no change to any connection flag or to the
// connectivity level. Failures still go through the base: a transport failure ends, after the
// base's endpoint check (which no service serves for this class), in the no-connection fault; any
// other fault reaches the caller as it came.

#include <string>

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class ServicesInformationCommand : public AbstractCommand {
public:
    std::string_view commandName() const override { return "ServicesInformationCommand"; }
    void execute(platform::events::Event& event) override;

    // The service a version event asks; "" for another type.
    static std::string serviceNameFor(std::string_view eventType);

protected:
    void executeRequest() override;
};

}  // namespace vindel::control::command
