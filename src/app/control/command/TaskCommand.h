#pragma once
// The user's tasks on the "User" service, chosen by the event's class; plain relay of answers.

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class TaskCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "TaskCommand";
    TaskCommand();
    void result(const ServiceResult& answer) override;
    std::string_view commandName() const override { return CLASS_NAME; }

protected:
    void executeRequest() override;
};

}  // namespace vindel::control::command
