/*
 * Turns the content selected in the Model into an open order and relays it to the caller,
 * registering the opening with the navigation service first when the event asks for it. Both roads
 * meet in onOpenResult: executeRequest calls it directly with no record, while a registered
 * opening reaches it through result. The choice of event type, mode and busy flag lies in
 * openOrder, which depends only on its arguments, the platform and the feature flags. Exceptions
 * thrown while the order is made go to _onError on both roads.
 */
#include "app/control/command/ContentCommand.h"

#include "app/brevio/utils/Information.h"
#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/navigation/ContentRecords.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/control/event/ContentEvent.h"
#include "app/model/Features.h"
#include "app/model/Model.h"
#include "app/tracker/TrackerEvent.h"

namespace vindel::control::command {

namespace nav = business::service::vo::navigation;
using brevio::utils::Information;
using business::service::Connector;
using business::service::ServerRouter;
using error::ErrorCodes;
using error::VDLError;
using event::ContentEvent;
using event::OpenContentEvent;
using model::Features;

ContentCommand::ContentCommand() { action_ = std::string(tracker::TrackerEvent::ACT_CONTENT); }

void ContentCommand::executeRequest() {
    if (event()->type() != ContentEvent::CONTENT_OPEN_EVENT) {
        // Opened from an internal app: nothing to register.
        try {
            onOpenResult(nullptr);
        } catch (...) {
            _onError(std::current_exception());
        }
        return;
    }
    auto r = std::make_shared<nav::ContentRequestVO>();
    // Each code is set only if that level of the navigation is selected; otherwise the request
    // keeps the record's default.
    if (const auto& d = model_->selectedDiscipline()) r->DisciplineCode = d->Codigo();
    if (const auto& m = model_->selectedModule()) {
        r->ParentNodeCode = m->Codigo();
        // The number of contents in the module, or 0 when it has no list.
        r->ContentNum = m->Conteudos() ? static_cast<int>(m->Conteudos()->size()) : 0;
    }
    if (const auto& c = model_->selectedContent()) r->NodeCode = c->Codigo();
    callService(ServerRouter::NAVIGATION_SERVER, [&](Connector& c) { return c.openContent(r); });
    markSent();
}

void ContentCommand::result(const ServiceResult& answer) {
    // The answer may come after the command has been disposed of, and is then dropped.
    if (isDisposed()) return;
    try {
        onOpenResult(business::service::answerRecord<nav::ContentResponseVO>(answer.result));
    } catch (...) {
        _onError(std::current_exception());
    }
}

// The media type first sets an event type and a default mode; the feature flags and the content's
// level may then replace the mode. A text on a desktop starts with mode 3, for example, and ends
// with TYPE_VIEWER when the viewer flag for its level is on.
std::unique_ptr<OpenContentEvent> ContentCommand::openOrder(const nav::ConteudoVO& content, bool mustUpdate) {
    const bool android = Information::isAndroid(), ios = Information::isIOS();
    const int media = content.IdTipoMidia();
    const int type = content.IdTipoConteudo();
    auto byPlatform = [&](int onAndroid, int onIos, int onDesktop) {
        return android ? onAndroid : ios ? onIos : onDesktop;
    };
    std::string eventType;
    int mode = 0;
    // Android alone starts with the busy overlay; the evaluation case and the viewer rule below
    // can change that.
    bool showBusy = android;
    switch (media) {
        case nav::ConteudoVO::MIDIA_VIDEO:
        case nav::ConteudoVO::MIDIA_IMAGE:
        case nav::ConteudoVO::MIDIA_AUDIO:
            eventType = OpenContentEvent::OPEN_CONTENT_EVENT;
            mode = byPlatform(1, 0, 0);
            break;
        case nav::ConteudoVO::MIDIA_LINK:
        case nav::ConteudoVO::MIDIA_CM_LINK:
        case nav::ConteudoVO::MIDIA_GAME:
            eventType = OpenContentEvent::OPEN_CONTENT_LINK;
            mode = 2;
            break;
        case nav::ConteudoVO::MIDIA_TEXT:
            eventType = OpenContentEvent::OPEN_CONTENT_DOC_EVENT;
            mode = byPlatform(1, 0, 3);
            break;
        case nav::ConteudoVO::MIDIA_OTHERS:
            // This media type has an opening for evaluations only, so any other content type is
            // refused.
            if (type != nav::ConteudoVO::CONTENT_EVALUATION) throw VDLError(OTHERS_MESSAGE, ErrorCodes::TYPE_UNDEFINED);
            eventType = OpenContentEvent::OPEN_CONTENT_EVALUATION_EVENT;
            mode = 0;
            showBusy = false;
            break;
        case nav::ConteudoVO::MIDIA_CM_APP:
            eventType = OpenContentEvent::OPEN_CONTENT_MULTIMEDIA_EVENT;
            mode = byPlatform(1, 3, 3);
            break;
        case nav::ConteudoVO::MIDIA_YOUTUBE:
            eventType = OpenContentEvent::OPEN_CONTENT_YOUTUBE_EVENT;
            mode = byPlatform(1, 3, 3);
            break;
        // Throwing here keeps an order with an empty event type from reaching the caller.
        default: throw VDLError(UNKNOWN_MEDIA_MESSAGE, ErrorCodes::TYPE_UNDEFINED);
    }

    const bool lowLevel = content.IdNivel() <= 2;
    // Level 2 still follows the first flag, and level 3 is the first to follow the second.
    const bool viewerFlag = lowLevel ? Features::OPEN_CONTENT_VIEWER_1AND2() : Features::OPEN_CONTENT_VIEWER_3TO9();
    const bool evaluation = type == nav::ConteudoVO::CONTENT_EVALUATION;
    if (viewerFlag) {
        const bool nativeVideo = android && type == nav::ConteudoVO::MIDIA_VIDEO &&
                                 Features::OPEN_CONTENT_NATIVE_ANDROID_VIDEO_1TO9();
        // An untrusted link keeps mode 2 even when the viewer is on, so it does not open inside
        // the viewer.
        const bool untrustedLink = eventType == OpenContentEvent::OPEN_CONTENT_LINK && !content.isTrustable();
        if (!nativeVideo && !untrustedLink) {
            mode = OpenContentEvent::TYPE_VIEWER;
            // Overrides the false that the evaluation case set above.
            showBusy = true;
        }
    } else if (evaluation && lowLevel) {
        // Evaluations of the two lowest levels open in the viewer or not at all.
        throw VDLError(PERMISSION_MESSAGE, ErrorCodes::PERMISSION);
    }
    // Comes last because it overrides the viewer too: on a mobile device a level 5 evaluation gets
    // TYPE_QUILLO whatever the viewer flag says. The busy flag stays as the rules above left it.
    if (Information::isMobile() && evaluation && !lowLevel) mode = OpenContentEvent::TYPE_QUILLO;
    return std::make_unique<OpenContentEvent>(eventType, mode, showBusy, mustUpdate);
}

void ContentCommand::onOpenResult(const std::shared_ptr<nav::ContentResponseVO>& record) {
    auto* e = eventAs<ContentEvent>();
    bool mustUpdate = false;
    if (e->type() == ContentEvent::CONTENT_OPEN_EVENT) {
        // A registered opening needs its record, while an internal one has none and keeps
        // mustUpdate false.
        if (!record) throw VDLError(REFERENCE_MESSAGE, ErrorCodes::REFERENCE);
        mustUpdate = record->MustUpdate;
    }
    // Read when the order is made, not when the request was sent, so the order follows the
    // selection of that moment.
    const auto& content = model_->selectedContent();
    if (!content) throw VDLError(REFERENCE_MESSAGE, ErrorCodes::REFERENCE);
    auto order = openOrder(*content, mustUpdate);
    order->anchorPoint = e->anchorPoint;
    order->errorCallbackHandler = e->errorCallbackHandler;
    relayResult(ServiceResult(std::shared_ptr<OpenContentEvent>(std::move(order))));
}

}  // namespace vindel::control::command
