#pragma once
// Curriculum tree requests on the "Navigation" service, chosen by the event's class. Keeps the
// total score of every tree answer in Model; a fault whose detail begins with "004" becomes a
// ServerError for the global handler (no retry, no relay).

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class NavigationCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "NavigationCommand";

    std::string_view commandName() const override { return CLASS_NAME; }

protected:
    void executeRequest() override;

public:
    void result(const ServiceResult& answer) override;
    void fault(const ServiceFault& fault) override;
};

}  // namespace vindel::control::command
