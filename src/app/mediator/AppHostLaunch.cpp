/*
 * Opens content in an external app by its catalogue id, either directly or after the server has
 * turned a launch text into an evaluation. The second path ends in the first: openViewerApp sends
 * the text, keeps the answer as a record in the model and then calls openExternalApp for app 14.
 * The launch data travels through the shared model, so it has to be there before the OpenAppEvent
 * goes out, and it is dropped when the catalogue lacks the app.
 */
#include "app/mediator/AppHostLaunch.h"

#include "app/error/ServiceFault.h"
#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/viewer/vo/ViewerVO.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/control/event/OpenAppEvent.h"
#include "app/control/event/evaluation/Open64EvaluationEvent.h"
#include "app/mediator/AppHostSupport.h"
#include "app/model/Model.h"

namespace vindel::mediator {

using business::service::ServiceFault;
using control::error::VDLError;

// The text is built at once and copied into the returned function, which can then run after
// `operation` is gone. For "openExternalApp" and 14 it reads "[AppMediator.openExternalApp] app 14
// ausente do catálogo".
std::function<void()> AppHostLaunch::missingApp(const char* operation, int id) {
    return [text = std::string("[AppMediator.") + operation + "] app " + std::to_string(id) + " ausente do catálogo"] {
        throw VDLError(text, std::string(control::error::ErrorCodes::OPEN_CONTENT));
    };
}

void AppHostLaunch::openExternalApp(int id) {
    const auto& m = model();
    // A catalogue that is not loaded counts as a missing app. Past this test at() is reached with
    // an id that exists.
    if (!m->apps || !m->apps->count(id)) {
        // Nothing to launch: its launch data may not wait for another launch.
        m->clearPendingLaunch();
        m->currentViewerEvalVO.reset();
        raiseLater(missingApp("openExternalApp", id));
        return;
    }
    control::event::OpenAppEvent open(m->apps->at(id), {0, 0});
    send(open);
}

void AppHostLaunch::openViewerApp(const std::string& b64, int indicationType) {
    showBusy();
    control::event::evaluation::Open64EvaluationEvent request(
        b64, guarded<business::service::vo::evaluation::Open64ResponseVO>(
                 [this, indicationType](const std::shared_ptr<business::service::vo::evaluation::Open64ResponseVO>& answer) {
                     if (!answer) {
                         raiseAfterBusy([] {
                             throw VDLError(std::string("[AppMediator.openViewerApp] ") + kNullAnswer,
                                            std::string(control::error::ErrorCodes::OPEN_CONTENT));
                         });
                         return;
                     }
                     // The answer brings the evaluation and indication ids but the level and
                     // module identifiers stay empty. The record goes into the model before
                     // openExternalApp runs, which clears it again if app 14 is missing.
                     auto record = std::make_shared<business::viewer::vo::ViewerEvaluationVO>();
                     record->ContentTypeId = 29;
                     record->EvaluationId = answer->EvaluationId;
                     record->EvaluationTypeId = 3;
                     record->LevelIdentifier = std::string();
                     record->ModuleIdentifier = std::string();
                     record->indicationType = indicationType;
                     record->UserIndicationNodeId = answer->UserIndicationNodeId;
                     model()->currentViewerEvalVO = record;
                     removeBusy([this] { openExternalApp(14); });
                 },
                 [this](const ServiceFault& f) {
                     raiseAfterBusy([message = f.message] { throw std::runtime_error(message); });
                 }));
    send(request);
}

}  // namespace vindel::mediator
