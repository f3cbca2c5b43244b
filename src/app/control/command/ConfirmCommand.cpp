/*
 * Maps five confirm event types to a popup kind and a pair of locale keys, then builds and opens
 * the popup through the shared open() step. It derives straight from the platform Command, so the
 * request gate, retries and answer relay of AbstractCommand play no part. inject() has to run
 * before execute(), since the popup service, the stage and the texts come from the container.
 */
#include "app/control/command/ConfirmCommand.h"

#include "app/brevio/core/BrevioControl.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/control/command/Popups.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/model/Constants.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"

namespace vindel::control::command {

using event::ConfirmEvent;
using Kind = Popups::ConfirmKind;

// A lookup may find nothing; the member then stays null and open() handles each absence
// separately.
void ConfirmCommand::inject(platform::ioc::Container& c) {
    locale = c.find<brevio::utils::LocaleManager>();
    if (auto stage = c.find<platform::display::Stage>()) stage_ = stage.get();
    popups_ = c.find<Popups>();
}

void ConfirmCommand::execute(platform::events::Event& event) {
    auto* e = dynamic_cast<ConfirmEvent*>(&event);
    if (!e) return;
    const std::string& type = e->type();
    if (type == ConfirmEvent::CONFIRM_EXIT_EVENT) confirmExit(*e);
    else if (type == ConfirmEvent::CONFIRM_MODULE_RESET_EVENT) confirmModuleReset(*e);
    else if (type == ConfirmEvent::CONFIRM_QUESTION_RETRY_EVENT) confirmQuestionRetry(*e);
    else if (type == ConfirmEvent::CONFIRM_QUESTION_REDIRECT_EVENT) confirmQuestionRedirect(*e);
    else if (type == ConfirmEvent::CONFIRM_DIGNOSTIC_OPENING) confirmDiagnosticOpening(*e);
}

void ConfirmCommand::confirmExit(ConfirmEvent& e) {
    open(Kind::Plain, e, "popup_confirm_title", "popup_confirm_msg");
}

void ConfirmCommand::confirmModuleReset(ConfirmEvent& e) {
    // While set, the menu does not re-check an open module on reactivation; both handlers clear it.
    model::Constants::ADD_ACTIVATE_EVENT_BLOCKED = true;
    open(Kind::RestartModule, e, "popup_module_reset_title", "popup_module_reset_msg");
}

void ConfirmCommand::confirmQuestionRetry(ConfirmEvent& e) {
    open(Kind::RestartModule, e, "popup_retry_question_title", "popup_question_retry_msg");
}

// Shares its title key with the retry question; only the message differs.
void ConfirmCommand::confirmQuestionRedirect(ConfirmEvent& e) {
    open(Kind::RestartModule, e, "popup_retry_question_title",
         "popup_question_redirect_msg");
}

void ConfirmCommand::confirmDiagnosticOpening(ConfirmEvent& e) {
    open(Kind::Plain, e, "popup_diagnostic_opening_title", "popup_diagnostic_opening_msg");
}

// Without popups_ nothing happens. Without locale the title and message keep the request's
// defaults, and without a stage the popup is built but not opened.
void ConfirmCommand::open(Popups::ConfirmKind kind, ConfirmEvent& e, const char* titleKey, const char* messageKey) {
    if (!popups_) return;
    Popups::Confirm request;
    request.kind = kind;
    // The handlers are copied out of the event, so the popup does not depend on the event to run
    // them.
    request.ok = e.okHandler;
    request.cancel = e.cancelHandler;
    if (locale) {
        request.title = locale->getString("locale", titleKey);
        request.message = locale->getString("locale", messageKey);
    }
    auto popup = popups_->confirm(std::move(request));
    if (stage_) popups_->open(*stage_, std::move(popup));
}

}  // namespace vindel::control::command
