// The host's handlers of the content viewer: the address, the ready and error signals and the
// slow-load prompt. The viewer is the frame's main app, else the app of the top app popup.

#include "app/apps/contentviewer/AppContentViewer.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/ServiceFault.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/control/error/VDLError.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/control/event/RequestContentURLEvent.h"
#include "app/mediator/AppMediator.h"
#include "app/mediator/EventPayload.h"
#include "app/model/Model.h"
#include "app/view/App.h"
#include "app/view/apps/AppPopup.h"
#include "app/view/popups/ConfirmPopup.h"
#include "app/view/popups/PopupBox.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/events/LifeGuard.h"

namespace vindel::mediator {

using apps::contentviewer::AppContentViewer;
using business::service::ServiceFault;
using control::error::ContentViewerError;
using control::error::VDLError;

namespace {

// The main app wins when it is a viewer itself; the popup's app is looked at only after that. The
// result is null when neither is a viewer, and callers have to check for it.
AppContentViewer* viewerOf(brevio::core::BrevioControl* main, view::apps::AppPopup* top) {
    if (auto* viewer = dynamic_cast<AppContentViewer*>(main)) return viewer;
    return top ? dynamic_cast<AppContentViewer*>(top->appControl()) : nullptr;
}

}  // namespace

// The busy display raised here stays up on success, through the address lookup and the load, until
// onAppContentViewerContentReady removes it. The failure paths go through raiseAfterBusy instead.
void AppMediator::onAppContentViewerRequestURL(platform::events::Event&) {
    showBusy();
    try {
        const auto& content = model ? model->selectedContent() : nullptr;
        const std::string known = content ? content->urlPath() : std::string();
        // When the selected content already carries its address, the viewer loads it directly and
        // no request is sent.
        if (!known.empty()) {
            onAppURLResult(known);
            return;
        }
        // An error raised while handling the answer comes back as the request's fault.
        control::event::RequestContentURLEvent request(business::service::makeResponder(
            whileAlive(*this, [this](const business::service::ServiceResult& v) {
                // An answer that holds no string becomes an empty address, so it ends in the same
                // error as an empty one in onAppURLResult.
                onAppURLResult(business::service::answerValue<std::string>(v).value_or(std::string()));
            }),
            whileAlive(*this, [this](const ServiceFault& f) { onAppURLFault(f); })));
        send(request);
    } catch (const std::exception& e) {
        // The text is copied out of the exception because the lambda can run after this catch
        // block has ended, when e no longer exists. The close action is wrapped in whileAlive so
        // that it does not reach a mediator that is gone.
        raiseAfterBusy([message = std::string(e.what()), close = whileAlive(*this, [this] { onPopupClose(); })] {
            throw ContentViewerError("[AppMediator.onAppContentViewerRequestURL] " + message, "ContentRequestURL", close);
        });
    }
}

void AppMediator::onAppURLResult(const std::string& url) {
    if (url.empty()) {
        raiseAfterBusy([] { throw VDLError("[AppMediator.onAppURLResult] VO de retorno está nulo", 30); });
        return;
    }
    // The viewer is looked up when the address arrives, not when it was requested. If it was
    // closed in between, the address is dropped without an error.
    if (auto* viewer = viewerOf(mainApp(), topAppPopup())) viewer->load(url);
}

void AppMediator::onAppURLFault(const ServiceFault& fault) {
    raiseAfterBusy([message = fault.message, close = whileAlive(*this, [this] { onPopupClose(); })] {
        throw ContentViewerError("[AppMediator.onAppURLFault] " + message, "ContentRequestURL", close);
    });
}

void AppMediator::onAppContentViewerContentReady(platform::events::Event&) {
    // The pupil has not answered the slow-load prompt yet: it goes at once, running neither answer.
    if (auto* box = popAlertTimeout.get(); box && box->panel()) {
        // Removing the box from the manager hands over its ownership; holding it here keeps the
        // box valid for the dispose() call below.
        std::unique_ptr<platform::display::DisplayObject> owned;
        if (platform::display::Stage* s = stage()) owned = platform::controls::PopUpManager::forStage(*s).removePopUp(*box);
        box->dispose();
    }
    popAlertTimeout = nullptr;
    // Unlocking and showing the content wait in the callback until the busy display is gone. An
    // exception in there is caught and raised again through raiseLater, so it does not escape into
    // the code that runs the callback.
    removeBusy([this] {
        try {
            unlock();
            if (auto* viewer = viewerOf(mainApp(), topAppPopup())) viewer->showContent();
        } catch (const std::exception& e) {
            raiseLater([message = std::string(e.what())] {
                throw ContentViewerError("[AppMediator.onAppContentViewerContentReady] " + message, "ContentReady");
            });
        }
    });
}

void AppMediator::onAppContentViewerError(platform::events::Event& event) {
    std::string message;
    // A payload of another type leaves the message empty; the error is still raised, with just the
    // method prefix as its text.
    if (auto* error = payloadAs<VDLError>(event.data)) message = error->message;
    raiseAfterBusy([message, close = whileAlive(*this, [this] { onPopupClose(); })] {
        throw ContentViewerError("[AppMediator.onAppContentViewerError] " + message, "ContentInternal", close);
    });
}

void AppMediator::onAppContentViewerTimeoutTryError(platform::events::Event& event) {
    platform::display::Stage* s = stage();
    // The event brings the two answers to the prompt. They are handed to the popup as they are, so
    // this mediator does not learn which one was chosen. Without a stage or such a payload no
    // prompt opens.
    auto confirm = recordIn<control::event::ConfirmEvent>(event.data);
    if (!s || !confirm) return;
    auto popup = std::make_unique<view::popups::ConfirmPopup>();
    popup->title = text("popup_confirm_loading_title");
    popup->message = text("popup_confirm_loading_msg");
    popup->okCallback = confirm->okHandler;
    popup->cancelCallback = confirm->cancelHandler;
    // The popup is moved into openPopup and only a reference to it is kept, so that
    // onAppContentViewerContentReady can take the prompt down if the content arrives first.
    popAlertTimeout = &view::popups::openPopup(*s, std::move(popup), 0.3);
}

void AppMediator::onAppContentCloseByUser(platform::events::Event&) { onBtnCloseTriggered(); }

}  // namespace vindel::mediator
