#pragma once
// Performance reports ("Report"), report questions ("Viewer", "Evaluation") and the report
// part of the offline cache.

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class PerformanceCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "PerformanceCommand";

    std::string_view commandName() const override { return CLASS_NAME; }

protected:
    void executeRequest() override;
};

}  // namespace vindel::control::command
