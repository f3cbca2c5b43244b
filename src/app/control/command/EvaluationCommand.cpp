/*
 * Turns one evaluation event into one request on the evaluation server. executeRequest compares
 * the event's type with the known IDs, copies the event's fields into a new request object and
 * gives callService a lambda that makes the matching Connector call; every recognised type then
 * ends in markSent. Apart from the event, the branches share only the busy flag that inject looks
 * up, which may be missing.
 */
#include "app/control/command/EvaluationCommand.h"

#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/evaluation/EvaluationRequests.h"
#include "app/control/event/evaluation/AnswerEvaluationEvent.h"
#include "app/control/event/evaluation/CloseEvaluationEvent.h"
#include "app/control/event/evaluation/FindEvaluationEvent.h"
#include "app/control/event/evaluation/NextEvaluationEvent.h"
#include "app/control/event/evaluation/OfflineCacheEvaluationEvent.h"
#include "app/control/event/evaluation/Open64EvaluationEvent.h"
#include "app/control/event/evaluation/OpenEvaluationEvent.h"
#include "app/tracker/TrackerEvent.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::control::command {

namespace ev = event::evaluation;
namespace eval = business::service::vo::evaluation;
using business::service::Connector;
using business::service::ServerRouter;

// Stored in the inherited action_ before any event arrives, so all event types handled here share
// one category.
EvaluationCommand::EvaluationCommand() { action_ = std::string(tracker::TrackerEvent::CAT_EVALUATION); }

namespace {

// Find and open share these four parameters. The result stays modifiable so that the open branch
// can add its own field before sending.
std::shared_ptr<eval::OpenRequestVO> openRequest(const std::string& level, int typeId, const std::string& module,
                                                 int moduleId) {
    auto parameters = std::make_shared<eval::ParameterVO>();
    parameters->LevelIdentifier = level;
    parameters->EvaluationTypeId = typeId;
    parameters->ModuleIdentifier = module;
    parameters->ModuleId = moduleId;
    auto r = std::make_shared<eval::OpenRequestVO>();
    r->Parameters = std::move(parameters);
    return r;
}

}  // namespace

// Only a weak reference is kept. If the container has no busy flag, lock() gives null later and
// the branches skip the flag.
void EvaluationCommand::inject(platform::ioc::Container& c) {
    AbstractCommand::inject(c);
    appBusy_ = c.find<AppBusy>();
}

void EvaluationCommand::executeRequest() {
    const std::string& type = event()->type();
    const std::string& service = ServerRouter::EVALUATION_SERVER;
    if (type == ev::FindEvaluationEvent::ID) {
        auto* e = eventAs<ev::FindEvaluationEvent>();
        auto r = openRequest(e->levelIdentifier, e->evaluationTypeId, e->moduleIdentifier, e->moduleId);
        // The lambda refers to the local r, so it is valid only until this branch ends.
        callService(service, [&](Connector& c) { return c.evaluationFind(r); });
    } else if (type == ev::OpenEvaluationEvent::ID) {
        auto* e = eventAs<ev::OpenEvaluationEvent>();
        auto r = openRequest(e->levelIdentifier, e->evaluationTypeId, e->moduleIdentifier, e->moduleId);
        // Only an open request carries this value; a find leaves the field at its default.
        r->Parameters->UserIndicationNodeId = e->useridentificationnodeid;
        callService(service, [&](Connector& c) { return c.evaluationOpen(r); });
    } else if (type == ev::Open64EvaluationEvent::ID) {
        auto r = std::make_shared<eval::Open64RequestVO>();
        r->b64 = eventAs<ev::Open64EvaluationEvent>()->b64;
        callService(service, [&](Connector& c) { return c.evaluationOpen64(r); });
    } else if (type == ev::NextEvaluationEvent::ID) {
        // Armed before the request goes out, so the delay does not depend on the reply. The
        // callback copies the weak pointer and not this, so it can run after the command has gone.
        if (loop_) {
            loop_->setTimeout(BUSY_CLEAR_DELAY_MS, [busy = appBusy_] {
                if (auto flag = busy.lock()) flag->setAppBusy(false);
            });
        }
        auto r = std::make_shared<eval::NextAndCloseRequestVO>();
        r->EvaluationId = eventAs<ev::NextEvaluationEvent>()->evaluationId;
        callService(service, [&](Connector& c) { return c.evaluationNext(r); });
    } else if (type == ev::AnswerEvaluationEvent::ID) {
        // Raised before the send. No reply handling here lowers it: the clear comes from the timer
        // of a next event.
        if (auto flag = appBusy_.lock()) flag->setAppBusy(true);
        auto* e = eventAs<ev::AnswerEvaluationEvent>();
        auto r = std::make_shared<eval::AnswerRequestVO>();
        r->Time = e->time;
        r->Answer = e->answer;
        r->EvaluationId = e->evaluationId;
        callService(service, [&](Connector& c) { return c.evaluationAnswer(r); });
    } else if (type == ev::CloseEvaluationEvent::ID) {
        auto r = std::make_shared<eval::NextAndCloseRequestVO>();
        r->EvaluationId = eventAs<ev::CloseEvaluationEvent>()->evaluationId;
        callService(service, [&](Connector& c) { return c.evaluationClose(r); });
    } else if (type == ev::OfflineCacheEvaluationEvent::ID) {
        callService(service, [](Connector& c) { return c.offlineCache(); });
    } else {
        // An unknown type leaves before markSent, so nothing is sent or marked.
        return;
    }
    markSent();
}

}  // namespace vindel::control::command
