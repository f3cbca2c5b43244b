#pragma once
// Teacher follow-up requests ("Report" service; the question page on "Viewer"), by event type.

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class MonitoringCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "MonitoringCommand";
    MonitoringCommand();
    std::string_view commandName() const override { return CLASS_NAME; }

protected:
    void executeRequest() override;
};

}  // namespace vindel::control::command
