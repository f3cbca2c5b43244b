#pragma once
// The evaluation of the module on the contents screen: its start from the evaluation card (opened
// on the server first when it must be), the re-check of its state when the window comes back from
// an outside content or an outside evaluation ends (with the alert that tries again or leads back),
// the module's reset, the review of its questions and, on a module card, its proficiency charts.

#include <memory>

#include "app/mediator/MenuRole.h"
#include "app/view/panels/ProficiencyChartCallout.h"
#include "platform/events/Subscription.h"

namespace vindel::business::service::vo::navigation { class ModuloVO; }
namespace vindel::control::event { class MenuEvent; }
namespace vindel::platform::display { class DelayedCall; }

namespace vindel::mediator {

class MenuEvaluation : public MenuRole {
public:
    using MenuRole::MenuRole;

    // The evaluation type of a module's requests (by its level).
    static int typeOf(const business::service::vo::navigation::ModuloVO& module);

    void onMenuContentEvaluationStartTriggered(std::shared_ptr<control::event::MenuEvent> prepared);
    // EvaluationRecheck, as the menu mediator passes it on.
    void addActiveEvent();
    void outsideEvaluationEnded();
    void checkEvaluation();
    void onEvaluationClosed();
    // The wait for the window's return ends unanswered (an opening's time-out, the session's end).
    void forgetReactivation() { reactivateSub_ = {}; }

    void unblockAndResetModule(std::shared_ptr<business::service::vo::navigation::ModuloVO> module);
    void resetModule(std::shared_ptr<business::service::vo::navigation::ModuloVO> module);
    void onMenuModuleReviewTriggered();
    // The callout (a display object that offers the charts) is held weakly while the request runs.
    void onMenuModuleProficiencyChartRequest(ProficiencyChartCallout* callout,
                                             std::shared_ptr<business::service::vo::navigation::ModuloVO> module);

private:
    void onEngineReactivate();
    void showRecheckAlert();
    void leaveRecheck();

    platform::events::Subscription reactivateSub_;  // "engine.REACTIVATE" while armed
    std::shared_ptr<platform::display::DelayedCall> recheckDelay_;
};

}  // namespace vindel::mediator
