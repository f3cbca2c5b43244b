#pragma once
// Token validation ("VDL1.VALIDATE_EVENT") and content-token renewal ("VDL1.REFRESH_EVENT") on
// "TokenSabiota". No service lists this command, so a transport failure ends with the base's
// no-connection fault. Nothing in the app sends these events.

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class TokenCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "TokenCommand";

    TokenCommand();

    std::string_view commandName() const override { return CLASS_NAME; }

protected:
    void executeRequest() override;
};

}  // namespace vindel::control::command
