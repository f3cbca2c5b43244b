#include "app/control/command/IndexCommand.h"

#include "app/business/service/ServerRouter.h"
#include "app/business/service/ServiceCall.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/control/event/CheckIndexEvent.h"
#include "app/control/event/IndexEvent.h"
#include "app/tracker/TrackerEvent.h"

namespace vindel::control::command {

namespace idx = business::service::vo::apps::index;
using business::service::Connector;
using business::service::ServerRouter;

void IndexCommand::executeRequest() {
    auto r = std::make_shared<idx::ClientIndexRequestVO>();
    if (event()->type() == event::IndexEvent::ID) {
        auto* e = eventAs<event::IndexEvent>();
        r->Discipline = e->nodeCode;
        vindelIndex_ = e->navigationTypeId == idx::ClientIndexRequestVO::VINDEL_INDEX_TYPE_ID;
        callService(ServerRouter::NAVIGATION_SERVER,
                    [&](Connector& c) { return vindelIndex_ ? c.indexVindel(r) : c.indexSchool(r); });
    } else if (event()->type() == event::CheckIndexEvent::ID) {
        r->Discipline = eventAs<event::CheckIndexEvent>()->nodeCode;
        callService(ServerRouter::NAVIGATION_SERVER, [&](Connector& c) { return c.checkIndexSchool(r); });
    } else {
        return;
    }
    markSent();
}

void IndexCommand::result(const ServiceResult& answer) {
    relayResult(answer);
    if (!business::service::answerRecord<idx::ClientIndexResponseVO>(answer.result)) return;
    // The product index's operation path is "listIndexVindelClient"; without the call, the
    // operation this command chose tells.
    bool product = vindelIndex_;
    if (auto call = answer.call.lock()) {
        const std::string& label = call->operation;
        product = label.size() > 1 && label.find("Vindel", 1) != std::string::npos;
    }
    trackTiming(std::string(product ? tracker::TrackerEvent::ACT_INDEX_VINDEL : tracker::TrackerEvent::ACT_INDEX_SCHOOL));
}

}  // namespace vindel::control::command
