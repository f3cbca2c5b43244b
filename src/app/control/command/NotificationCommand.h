#pragma once
// The user's notifications on the "User" service, chosen by the event's class. Plain relay of
// answers; a fault whose detail begins with "004" becomes a ServerError for the global handler.

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class NotificationCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "NotificationCommand";
    NotificationCommand();
    void result(const ServiceResult& answer) override;
    void fault(const ServiceFault& fault) override;
    std::string_view commandName() const override { return CLASS_NAME; }

protected:
    void executeRequest() override;
};

}  // namespace vindel::control::command
