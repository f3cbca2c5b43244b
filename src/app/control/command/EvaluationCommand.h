#pragma once
// A module's evaluation on the "Evaluation" service, chosen by the event type. An answer request
// marks the app busy at once; a next-question request clears the flag 2000 ms after its send (the
// delay is never cancelled).

#include <functional>

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class EvaluationCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "EvaluationCommand";
    static constexpr int BUSY_CLEAR_DELAY_MS = 2000;
    // The app host's busy flag (the back key is swallowed while it is true); wired by the app host.
    static inline std::function<void(bool busy)> setAppBusy;

    EvaluationCommand();
    std::string_view commandName() const override { return CLASS_NAME; }

protected:
    void executeRequest() override;
};

}  // namespace vindel::control::command
