#pragma once
// Module open, reset and review requests, chosen by the event type; gated on "Navigation".

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class ModuleCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "ModuleCommand";
    ModuleCommand();
    std::string_view commandName() const override { return CLASS_NAME; }

protected:
    void executeRequest() override;
};

}  // namespace vindel::control::command
