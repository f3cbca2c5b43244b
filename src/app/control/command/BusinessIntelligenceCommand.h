/*
 * Declares a command that supplies only its name and its send step, leaving the gate, retries and
 * answer relay to AbstractCommand.
 */
#pragma once
// Three analytics cubes of the logged-in user on the "Intelligence" service.

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class BusinessIntelligenceCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "BusinessIntelligenceCommand";
    static inline const std::string MODULE_PROFICIENCY_CUBE = "ModuleProficiencyAreaByUser";
    static inline const std::string WEEKLY_SCORE_CUBE = "WeeklyScoreEvolutionByStudent";
    // Goes with the weekly ranking event, although the cube's name says daily.
    static inline const std::string DAILY_RANKING_CUBE = "DailyRankingByStudent";
    std::string_view commandName() const override { return CLASS_NAME; }

protected:
    void executeRequest() override;
};

}  // namespace vindel::control::command
