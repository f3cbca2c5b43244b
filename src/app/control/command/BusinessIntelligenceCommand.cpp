/*
 * Picks an analytics cube by event type, fills its parameters with the user id from the shared
 * model and sends one customCube request through callService(). The answer needs no handling here,
 * as the base class relays it to the caller.
 */
#include "app/control/command/BusinessIntelligenceCommand.h"

#include <nlohmann/json.hpp>

#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/bi/BIRecords.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/event/bi/GetModuleProficiency.h"
#include "app/control/event/bi/GetStudentWeeklyRankingEvent.h"
#include "app/control/event/bi/GetStudentWeeklyScoreEvent.h"
#include "app/model/Model.h"

namespace vindel::control::command {

namespace ev = event::bi;

void BusinessIntelligenceCommand::executeRequest() {
    const std::string& type = event()->type();
    // Without login data the id falls back to 0 and the request still goes out.
    const int user = model_->loginData ? model_->loginData->IdUsuario() : 0;
    auto r = std::make_shared<business::service::vo::bi::BICustomCubeRequestVO>();
    // The key case differs between the cubes and is sent exactly so.
    if (type == ev::GetModuleProficiency::ID) {
        r->cube = MODULE_PROFICIENCY_CUBE;
        r->parameters = {{"idModule", eventAs<ev::GetModuleProficiency>()->moduleCode}, {"idUser", user}};
    } else if (type == ev::GetStudentWeeklyScoreEvent::ID) {
        r->cube = WEEKLY_SCORE_CUBE;
        r->parameters = {{"iduser", user}};
    } else if (type == ev::GetStudentWeeklyRankingEvent::ID) {
        r->cube = DAILY_RANKING_CUBE;
        r->parameters = {{"iduser", user}};
    } else {
        // An unknown type leaves before callService() and markSent(), so the record built above is
        // dropped unsent.
        return;
    }
    callService(business::service::ServerRouter::BI_SERVER,
                [&](business::service::Connector& c) { return c.customCube(r); });
    markSent();
}

}  // namespace vindel::control::command
