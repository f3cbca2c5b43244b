/*
 * Connects a content viewer to the host, from its request for an address to the moment its content
 * shows. The address comes from the selected content or from a server request, and both ways end
 * in onAppURLResult, which starts the load. The busy sign raised at the request stays up during
 * the load, until the ready signal or an error takes it down. The timeout and ready handlers share
 * the slow-load prompt through a weak reference, so that late content can remove a prompt still on
 * screen.
 */
#include "app/mediator/AppHostViewer.h"

#include "app/apps/contentviewer/AppContentViewer.h"
#include "app/apps/contentviewer/AppContentViewerEvent.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/error/VDLError.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/control/event/RequestContentURLEvent.h"
#include "app/base/EventPayload.h"
#include "app/model/Model.h"
#include "app/view/apps/AppPopup.h"
#include "app/view/popups/ConfirmPopup.h"
#include "app/view/popups/PopupBox.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/ioc/EventMap.h"

namespace vindel::mediator {

using apps::contentviewer::AppContentViewer;
using apps::contentviewer::AppContentViewerEvent;
using business::service::ServiceFault;
using control::error::ContentViewerError;
using control::error::VDLError;

namespace {

// The main app wins over the top popup. The result is null when neither holds a viewer, so callers
// test it.
AppContentViewer* viewerOf(brevio::core::BrevioControl* main, view::apps::AppPopup* top) {
    if (auto* viewer = dynamic_cast<AppContentViewer*>(main)) return viewer;
    return top ? dynamic_cast<AppContentViewer*>(top->appControl()) : nullptr;
}

}  // namespace

bool AppHostViewer::owns(const brevio::core::BrevioControl* app) {
    return dynamic_cast<const AppContentViewer*>(app) != nullptr;
}

bool AppHostViewer::initialize(brevio::core::BrevioControl* app) {
    auto* viewer = dynamic_cast<AppContentViewer*>(app);
    if (!viewer) return false;
    auto& map = listeners();
    map.addMap(*viewer, AppContentViewerEvent::REQUEST_URL_EVENT, this, &AppHostViewer::onAppContentViewerRequestURL);
    map.addMap(*viewer, AppContentViewerEvent::CONTENT_READY_EVENT, this, &AppHostViewer::onAppContentViewerContentReady);
    map.addMap(*viewer, AppContentViewerEvent::ERROR_EVENT, this, &AppHostViewer::onAppContentViewerError);
    map.addMap(*viewer, AppContentViewerEvent::ERROR_TIMEOUT_EVENT, this, &AppHostViewer::onAppContentViewerTimeoutTryError);
    map.addMap(*viewer, AppContentViewerEvent::CANCEL_CONFIRM_USER_EVENT, this, &AppHostViewer::onAppContentCloseByUser);
    const auto& content = model() ? model()->selectedContent() : nullptr;
    // With no model or no selected content the switch runs on 0 and falls to the web type.
    switch (content ? content->IdTipoMidia() : 0) {
        case 19: viewer->type = AppContentViewer::VIDEO_TYPE; break;
        case 21: viewer->type = AppContentViewer::AUDIO_TYPE; break;
        case 20: viewer->type = AppContentViewer::IMAGE_TYPE; break;
        default: viewer->type = AppContentViewer::WEB_TYPE; break;
    }
    return true;
}

bool AppHostViewer::closeWithHandshake(brevio::core::BrevioControl* app, const std::string& key,
                                       platform::events::Listener ready) {
    auto* viewer = dynamic_cast<AppContentViewer*>(app);
    // On false, `ready` has not been registered and will not be called, so the caller must carry
    // on with the close itself.
    if (!viewer) return false;
    // The listener goes in before deactivate, so a close-ready event sent from within that call is
    // still caught.
    listeners().addMap(*viewer, AppContentViewerEvent::CLOSE_READY_EVENT, key, std::move(ready));
    viewer->deactivate();
    return true;
}

void AppHostViewer::onAppContentViewerRequestURL(platform::events::Event&) {
    showBusy();
    try {
        const auto& content = model() ? model()->selectedContent() : nullptr;
        const std::string known = content ? content->urlPath() : std::string();
        // A stored address skips the server and goes straight to the load, within this same call.
        if (!known.empty()) {
            onAppURLResult(known);
            return;
        }
        // An error raised while handling the answer comes back as the request's fault.
        control::event::RequestContentURLEvent request(business::service::makeResponder(
            platform::events::whileAlive(*this, [this](const business::service::ServiceResult& v) {
                // An answer without a string value turns into an empty address and so takes the
                // error branch of onAppURLResult.
                onAppURLResult(business::service::answerValue<std::string>(v).value_or(std::string()));
            }),
            platform::events::whileAlive(*this, [this](const ServiceFault& f) { onAppURLFault(f); })));
        send(request);
    } catch (const std::exception& e) {
        // The text is copied because the exception object is gone once this handler ends, while
        // the lambda may run later. closeOnAlert is evaluated now, not when the error is raised.
        raiseAfterBusy([message = std::string(e.what()), close = closeOnAlert()] {
            throw ContentViewerError("[AppMediator.onAppContentViewerRequestURL] " + message, "ContentRequestURL", close);
        });
    }
}

void AppHostViewer::onAppURLResult(const std::string& url) {
    if (url.empty()) {
        raiseAfterBusy([] { throw VDLError("[AppMediator.onAppURLResult] VO de retorno está nulo", 30); });
        return;
    }
    // The viewer is looked up at this point because it may have closed while the server was
    // answering; then the address is dropped.
    if (auto* viewer = viewerOf(mainApp(), host_.topAppPopup())) viewer->load(url);
}

void AppHostViewer::onAppURLFault(const ServiceFault& fault) {
    raiseAfterBusy([message = fault.message, close = closeOnAlert()] {
        throw ContentViewerError("[AppMediator.onAppURLFault] " + message, "ContentRequestURL", close);
    });
}

void AppHostViewer::onAppContentViewerContentReady(platform::events::Event&) {
    // The pupil has not answered the slow-load prompt yet: it goes at once, running neither answer.
    if (auto* box = popAlertTimeout.get(); box && box->panel()) {
        // Holds the popup after it leaves the stage, so the object is still alive for the dispose
        // call below. It is freed at the end of this block.
        std::unique_ptr<platform::display::DisplayObject> owned;
        if (platform::display::Stage* s = host_.stage()) owned = platform::controls::PopUpManager::forStage(*s).removePopUp(*box);
        box->dispose();
    }
    popAlertTimeout = nullptr;
    // The try block sits inside the callback because a catch around removeBusy would not reach an
    // error thrown after this handler has returned. The unlock comes before the content is shown,
    // so an error in showContent does not leave the host locked.
    removeBusy([this] {
        try {
            unlock();
            if (auto* viewer = viewerOf(mainApp(), host_.topAppPopup())) viewer->showContent();
        } catch (const std::exception& e) {
            raiseLater([message = std::string(e.what())] {
                throw ContentViewerError("[AppMediator.onAppContentViewerContentReady] " + message, "ContentReady");
            });
        }
    });
}

void AppHostViewer::onAppContentViewerError(platform::events::Event& event) {
    std::string message;
    // With any other payload the message stays empty, and the error is still raised with its
    // prefix alone.
    if (auto* error = payloadAs<VDLError>(event.data)) message = error->message;
    raiseAfterBusy([message, close = closeOnAlert()] {
        throw ContentViewerError("[AppMediator.onAppContentViewerError] " + message, "ContentInternal", close);
    });
}

void AppHostViewer::onAppContentViewerTimeoutTryError(platform::events::Event& event) {
    platform::display::Stage* s = host_.stage();
    auto confirm = recordIn<control::event::ConfirmEvent>(event.data);
    // The prompt needs a stage to open on and the event's two handlers; without either, nothing
    // opens.
    if (!s || !confirm) return;
    auto popup = std::make_unique<view::popups::ConfirmPopup>();
    popup->title = text("popup_confirm_loading_title");
    popup->message = text("popup_confirm_loading_msg");
    // The popup gets the handlers that came with the event, so the pupil's choice goes back to the
    // sender without passing through this role.
    popup->okCallback = confirm->okHandler;
    popup->cancelCallback = confirm->cancelHandler;
    // Ownership moves to openPopup. Only a weak reference stays here, which the ready handler
    // checks before it touches the prompt.
    popAlertTimeout = &view::popups::openPopup(*s, std::move(popup), 0.3);
}

// The close goes through the host's own closeApp instead of acting on the viewer directly.
void AppHostViewer::onAppContentCloseByUser(platform::events::Event&) { host_.closeApp(); }

}  // namespace vindel::mediator
