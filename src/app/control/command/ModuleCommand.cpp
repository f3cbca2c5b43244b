/*
 * Turns one of three module events into a service request, picking the record, the service and the
 * connector operation by the event's type string. Open and reset go to the navigation service,
 * review to the evaluation service. The module comes from the event in all three cases, while the
 * login token for an open is read from the Model.
 */
#include "app/control/command/ModuleCommand.h"

#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/evaluation/EvaluationRequests.h"
#include "app/business/service/vo/navigation/ContentRecords.h"
#include "app/business/service/vo/navigation/LegacyRecords.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/event/ModuleOpenEvent.h"
#include "app/control/event/ModuleResetEvent.h"
#include "app/control/event/ModuleReviewEvent.h"
#include "app/model/Model.h"
#include "app/tracker/TrackerEvent.h"

namespace vindel::control::command {

namespace nav = business::service::vo::navigation;
using business::service::Connector;
using business::service::ServerRouter;

ModuleCommand::ModuleCommand() { action_ = std::string(tracker::TrackerEvent::ACT_CONTENT); }

void ModuleCommand::executeRequest() {
    const std::string& type = event()->type();
    if (type == event::ModuleOpenEvent::MODULE_OPEN_EVENT) {
        auto* e = eventAs<event::ModuleOpenEvent>();
        auto r = std::make_shared<nav::ModuloRequisicaoVO>();
        r->IdUsuario = e->idUsuario;
        r->IdModulo = e->idModulo;
        r->IdEscola = e->idEscola;
        // Without login data the token is left as nullopt, and the open request is still made.
        r->Token = model_->loginData ? model_->loginData->Token() : std::nullopt;
        // Served by the legacy connectors only; the HTTP one answers "not served".
        callService(ServerRouter::NAVIGATION_SERVER, [&](Connector& c) { return c.moduleOpen(r); });
    } else if (type == event::ModuleResetEvent::MODULE_RESET_EVENT) {
        auto* e = eventAs<event::ModuleResetEvent>();
        auto r = std::make_shared<nav::RestartModuleRequestVO>();
        // The module the pupil confirmed, also on a resend after the selection moved on.
        r->NodeCode = e->codigoModulo;
        callService(ServerRouter::NAVIGATION_SERVER, [&](Connector& c) { return c.moduleReset(r); });
    } else if (type == event::ModuleReviewEvent::MODULE_REVIEW_EVENT) {
        auto* e = eventAs<event::ModuleReviewEvent>();
        auto r = std::make_shared<business::service::vo::evaluation::QuestionsRequestVO>();
        // Review passes the module's code in the general Identifier field of a questions request,
        // where reset uses NodeCode.
        r->Identifier = e->codigoModulo;
        callService(ServerRouter::EVALUATION_SERVER, [&](Connector& c) { return c.reviewOpen(r); });
    } else {
        // An event of another type leaves here, before markSent(), so a command that called no
        // service is not marked as sent.
        return;
    }
    markSent();
}

}  // namespace vindel::control::command
