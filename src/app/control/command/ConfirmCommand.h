#pragma once
// Yes/no popups for five fixed situations. The sender supplies what the buttons do (run after the
// popup's box has gone); the command supplies the popup, its "locale" texts and its host. Any
// other event type shows nothing.

#include <memory>

#include "app/control/command/Popups.h"
#include "platform/ioc/Command.h"

namespace vindel::brevio::utils { class LocaleManager; }
namespace vindel::platform::display { class Stage; }
namespace vindel::control::event { class ConfirmEvent; }

namespace vindel::control::command {

class ConfirmCommand : public platform::ioc::Command {
public:
    void inject(platform::ioc::Container& c) override;
    void execute(platform::events::Event& event) override;

    std::shared_ptr<brevio::utils::LocaleManager> locale;

private:
    void confirmExit(event::ConfirmEvent& e);
    void confirmModuleReset(event::ConfirmEvent& e);
    void confirmQuestionRetry(event::ConfirmEvent& e);
    void confirmQuestionRedirect(event::ConfirmEvent& e);
    void confirmDiagnosticOpening(event::ConfirmEvent& e);
    void open(Popups::ConfirmKind kind, event::ConfirmEvent& e, const char* titleKey, const char* messageKey);

    platform::display::Stage* stage_ = nullptr;
    std::shared_ptr<Popups> popups_;
};

}  // namespace vindel::control::command
