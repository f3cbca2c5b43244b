/*
 * Asks for the attempt history of the module selected in the Model when the request runs, so the
 * selection must be in place before then.
 */
#include "app/control/command/MenuContentAchievementsCommand.h"

#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/business/service/vo/report/AttemptRecords.h"
#include "app/model/Model.h"

namespace vindel::control::command {

void MenuContentAchievementsCommand::executeRequest() {
    auto r = std::make_shared<business::service::vo::report::MenuContentAchievementsRequestVO>();
    const auto& module = model_->selectedModule();
    // With no module selected the request still goes out, carrying node 0.
    r->NodeId = module ? module->Id() : 0;
    callService(business::service::ServerRouter::EVALUATION_SERVER,
                [&](business::service::Connector& c) { return c.evaluationList(r); });
    markSent();
}

}  // namespace vindel::control::command
