#pragma once
// The attempt history of the selected module ("Evaluation" service, operation evaluationList).

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class MenuContentAchievementsCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "MenuContentAchievementsCommand";

    std::string_view commandName() const override { return CLASS_NAME; }

protected:
    void executeRequest() override;
};

}  // namespace vindel::control::command
