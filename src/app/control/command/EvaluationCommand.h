#pragma once
// A module's evaluation on the "Evaluation" service, chosen by the event type. An answer request
// marks the app busy at once; a next-question request clears the flag 2000 ms after its send (the
// delay is never cancelled).

#include <memory>

#include "app/control/command/AbstractCommand.h"
#include "app/control/command/AppBusy.h"

namespace vindel::control::command {

class EvaluationCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "EvaluationCommand";
    static constexpr int BUSY_CLEAR_DELAY_MS = 2000;
    EvaluationCommand();
    std::string_view commandName() const override { return CLASS_NAME; }
    void inject(platform::ioc::Container& c) override;

protected:
    void executeRequest() override;

private:
    // The app host's busy flag, when the container has one; weak: the delayed clear may outlive it.
    std::weak_ptr<AppBusy> appBusy_;
};

}  // namespace vindel::control::command
