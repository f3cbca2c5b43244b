/*
 * Shows a content viewer in a popup on top of a frame, feeds it the selected content's address and
 * turns its failures into thrown errors. Opening starts in addApp, which pushes the popup on the
 * frame's stack; the popup's initialize event then wires up the viewer, whose own request event
 * leads to the load. Closing runs through the viewer first: it is asked to deactivate, and its
 * close-ready event pops the stack. The frame's stack and _appPopup hold weak references, so
 * handlers look the objects up again and return when they are gone.
 */
#include "app/mediator/AbstractInternalAppMediator.h"
#include "app/base/EventPayload.h"

#include "app/apps/contentviewer/AppContentViewer.h"
#include "app/apps/contentviewer/AppContentViewerEvent.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/error/ServerError.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/model/Model.h"
#include "app/view/App.h"
#include "app/view/apps/AppPopup.h"
#include "app/model/apps/InternalApp.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/events/LifeGuard.h"
#include "platform/ioc/EventMap.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::mediator {

// Inside the initialiser list the repeated names mean the parameters. map and loop are kept as
// references and locale and dispatcher as plain pointers, so whoever makes the mediator must keep
// them alive longer than it.
AbstractInternalAppMediator::AbstractInternalAppMediator(platform::display::DisplayObject* view,
                                                         std::shared_ptr<model::Model> model,
                                                         platform::ioc::EventMap& map,
                                                         const brevio::utils::LocaleManager* locale, Operation lock,
                                                         Operation unlock, platform::display::DisplayObject* app,
                                                         Operation showBusy, RemoveBusy removeBusy,
                                                         platform::events::EventDispatcher* dispatcher,
                                                         platform::runtime::EventLoop& loop)
    : model(std::move(model)), map(map), locale(locale), lock(std::move(lock)), unlock(std::move(unlock)),
      showBusy(std::move(showBusy)), removeBusy(std::move(removeBusy)), dispatcher(dispatcher), loop(loop), view_(view),
      app_(app) {}

}  // namespace vindel::mediator

// ---- The content viewer in an app popup -------------------------------------------------------------

namespace vindel::mediator {

using apps::contentviewer::AppContentViewer;
using apps::contentviewer::AppContentViewerEvent;
using control::error::ContentViewerError;
using control::event::AppEvent;
using view::apps::AppPopup;
namespace ControlEvents = platform::controls::ControlEvents;

namespace {

// Gives null both when the view is gone and when it is not a view::App; callers test the result
// for either case.
view::App* frameOf(platform::display::DisplayObject* view) { return dynamic_cast<view::App*>(view); }

// Walks from the newest entry down and skips references whose popup has died, so a stack of a live
// popup A under a dead one yields A. A null frame counts as having no popup.
AppPopup* topOf(view::App* frame) {
    if (!frame) return nullptr;
    for (auto it = frame->stack.rbegin(); it != frame->stack.rend(); ++it)
        if (auto* popup = it->get()) return popup;
    return nullptr;
}

// Returns a text key, not the text itself. A kind without a case, such as the 0 passed when there
// is no content, gets the default title.
std::string titleKeyFor(int mediaType) {
    switch (mediaType) {
        case 27: case 19: return "contentviewer_title_video";
        case 21: return "contentviewer_title_audio";
        case 23: return "contentviewer_title_text";
        case 22: return "contentviewer_title_link";
        case 20: return "contentviewer_title_image";
        case 25: case 26: return "contentviewer_title_game";
        default: return "contentviewer_title_default";
    }
}

}  // namespace

// Errors go up on a later loop turn once the overlay is gone, so the caller finishes first.
void AbstractInternalAppMediator::raiseAfterBusy(std::function<void()> thrower) {
    // Captures the host's loop and not this, because the overlay may finish after the mediator is
    // gone. The error is thrown from the deferred call, so a try block around raiseAfterBusy does
    // not catch it.
    auto later = [&loop = loop, thrower = std::move(thrower)] { loop.defer(thrower); };
    if (removeBusy) removeBusy(later);
    else later();
}

// Expects the popup's control; null or a control that is not a content viewer is left unwired.
void AbstractInternalAppMediator::initializeApp(brevio::core::BrevioControl* control) {
    auto* viewer = dynamic_cast<AppContentViewer*>(control);
    if (!viewer) return;
    map.addMap(*viewer, AppContentViewerEvent::REQUEST_URL_EVENT, this, &AbstractInternalAppMediator::onAppContentViewerRequestURL);
    map.addMap(*viewer, AppContentViewerEvent::CONTENT_READY_EVENT, this, &AbstractInternalAppMediator::onAppContentViewerContentReady);
    map.addMap(*viewer, AppContentViewerEvent::ERROR_EVENT, this, &AbstractInternalAppMediator::onAppContentViewerError);
    const auto& selected = model ? model->selectedContent() : nullptr;
    // Without a selection the kind is 0 and the viewer becomes WEB_TYPE. The kind comes from the
    // model's selection, while addApp takes its title from content, and the two switches group
    // kinds differently: 27 gets the video title but WEB_TYPE here.
    switch (selected ? selected->IdTipoMidia() : 0) {
        case 19: viewer->type = AppContentViewer::VIDEO_TYPE; break;
        case 21: viewer->type = AppContentViewer::AUDIO_TYPE; break;
        case 20: viewer->type = AppContentViewer::IMAGE_TYPE; break;
        default: viewer->type = AppContentViewer::WEB_TYPE; break;
    }
}

void AbstractInternalAppMediator::addApp(const std::shared_ptr<view::apps::InternalApp>& descriptor) {
    view::App* frame = frameOf(view());
    platform::display::Stage* s = frame ? frame->stage() : nullptr;
    if (!frame || !s || !descriptor) return;
    // Missing content or a missing name leaves the description empty; without a locale the title
    // is the bare key.
    descriptor->description = content ? content->Nome().value_or("") : std::string();
    const std::string key = titleKeyFor(content ? content->IdTipoMidia() : 0);
    descriptor->title = locale ? locale->getString("locale", key) : key;
    auto made = std::make_unique<AppPopup>(descriptor->id, descriptor->title, descriptor->description);
    // This reference stays usable after made is moved into the popup manager, which takes
    // ownership below. Listeners, app, loop and juggler are set before that hand-over, so they are
    // in place whenever the popup initialises.
    AppPopup& popup = *made;
    map.addMap(popup, ControlEvents::INITIALIZE, this, &AbstractInternalAppMediator::onAppPopupInitialized);
    map.addMap(popup, AppEvent::ACTIVATE_TRANSITION_END, this, &AbstractInternalAppMediator::onAppPopupActivateTransitionEnd);
    map.addMap(popup, AppEvent::DEACTIVATE_TRANSITION_END, this, &AbstractInternalAppMediator::onAppPopupDeactivateTransitionEnd);
    popup.app = descriptor;
    popup.loop = &loop;
    popup.setTouchable(false);
    popup.descriptionLabelName = view::App::HEADER_DESCRIPTION_LABEL;
    popup.juggler = frame->juggler;
    // The isFlattened test keeps a second popup from flattening the frame again; it is unflattened
    // once no live popup is left.
    if (frame->canFlatten && !frame->isFlattened()) frame->flatten();
    frame->stack.emplace_back(&popup);
    platform::controls::PopUpManager::forStage(*s).addPopUp(std::move(made));
    frame->invalidate(brevio::core::BrevioControl::INVALIDATION_FLAG_SIZE);
}

void AbstractInternalAppMediator::removeApp(AppPopup& popup) {
    map.removeAllForDispatcher(popup);
    if (auto* control = popup.appControl()) map.removeAllForDispatcher(*control);
    // Declared outside the if so that the popup taken from the manager lives through dispose() and
    // dies when this method returns. Callers must not touch the popup afterwards.
    std::unique_ptr<platform::display::DisplayObject> owned;
    if (auto* s = popup.stage()) owned = platform::controls::PopUpManager::forStage(*s).removePopUp(popup);
    popup.dispose();
}

void AbstractInternalAppMediator::onAppPopupInitialized(platform::events::Event& event) {
    auto* popup = dynamic_cast<AppPopup*>(event.currentTarget());
    if (!popup) return;
    map.removeAllForDispatcher(*popup);
    initializeApp(popup->appControl());
    if (popup->btnClose)
        map.addMap(*popup->btnClose, ControlEvents::TRIGGERED, this, &AbstractInternalAppMediator::onAppPopupCloseTriggered);
    // Null when the control is not a content viewer; the close button then skips the viewer's
    // handshake.
    _appPopup = dynamic_cast<AppContentViewer*>(popup->appControl());
}

void AbstractInternalAppMediator::onAppPopupActivateTransitionEnd(platform::events::Event& event) {
    auto* popup = dynamic_cast<AppPopup*>(event.currentTarget());
    view::App* frame = frameOf(view());
    if (!popup || !frame) return;
    popup->setTouchable(true);
    // Hides the live popups below the last entry: with three entries, indexes 0 and 1. Writing i +
    // 1 < size instead of i < size - 1 keeps an empty stack from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < frame->stack.size(); ++i)
        if (auto* lower = frame->stack[i].get()) lower->setVisible(false);
    if (auto* control = popup->appControl()) control->invalidate("app-activate");
}

void AbstractInternalAppMediator::onAppPopupDeactivateTransitionEnd(platform::events::Event& event) {
    auto* popup = dynamic_cast<AppPopup*>(event.currentTarget());
    if (!popup) return;
    removeApp(*popup);
    // removeApp has destroyed the popup or at least disposed it, so from here the code works from
    // the stack alone. Clearing drops the dead references that remain.
    if (view::App* frame = frameOf(view()); frame && !topOf(frame)) {
        frame->stack.clear();
        frame->unflatten();
    }
}

void AbstractInternalAppMediator::onAppPopupCloseTriggered(platform::events::Event& event) {
    view::App* frame = frameOf(view());
    if (!topOf(frame)) return;
    // Unmapped before the close begins, so a second press during the viewer's handshake does not
    // start another close.
    if (auto* button = event.currentTarget()) map.removeAllForDispatcher(*button);
    auto* viewer = _appPopup.get();
    if (!viewer) {
        onAppReadyToClose();
        return;
    }
    // Mapped before deactivate(), so the event is heard even if the viewer raises it inside that
    // call. The lambda turns the event reference into the pointer that onAppReadyToClose takes.
    map.addMap(*viewer, AppContentViewerEvent::CLOSE_READY_EVENT, "AbstractInternalAppMediator.onAppReadyToClose",
               [this](platform::events::Event& e) { onAppReadyToClose(&e); });
    viewer->deactivate();
}

void AbstractInternalAppMediator::onAppReadyToClose(platform::events::Event*) {
    view::App* frame = frameOf(view());
    if (!frame) return;
    while (!frame->stack.empty() && !frame->stack.back().get()) frame->stack.pop_back();
    // Dead entries have just been trimmed, so the last one is live. With A, B and a dead entry,
    // the dead one is dropped, B is popped, A is made visible again and B is deactivated. The
    // reference is copied first because pop_back destroys the entry.
    if (frame->stack.empty()) return;
    platform::events::WeakRef<AppPopup> popped = frame->stack.back();
    frame->stack.pop_back();
    if (auto* below = topOf(frame)) below->setVisible(true);
    if (auto* p = popped.get()) p->deactivate();
}

// The overlay raised here stays up when the load starts normally; the content-ready or error
// handler takes it down. With no selection the viewer is given an empty address.
void AbstractInternalAppMediator::onAppContentViewerRequestURL(platform::events::Event&) {
    if (showBusy) showBusy();
    try {
        const auto& selected = model ? model->selectedContent() : nullptr;
        onAppURLResult(selected ? selected->urlPath() : std::string());
    } catch (const std::exception& e) {
        // The text is copied because the caught exception is gone by the time the deferred error
        // is thrown.
        raiseAfterBusy([this, message = std::string(e.what()), close = whileAlive(*this, [this] { onPopupClose(); })] {
            throw ContentViewerError("[AbstractInternalAppMediator.onAppContentViewerRequestURL] " + message,
                                     "ContentRequestURL", close);
        });
    }
}

// The viewer may have gone before the address arrives; the address is then dropped.
void AbstractInternalAppMediator::onAppURLResult(const std::string& url) {
    if (auto* viewer = _appPopup.get()) viewer->load(url);
}

void AbstractInternalAppMediator::onAppURLFault(const business::service::ServiceFault& fault) {
    // Copies just the message, since the fault is a reference that need not outlive this call.
    raiseAfterBusy([message = fault.message, close = whileAlive(*this, [this] { onPopupClose(); })] {
        throw ContentViewerError("[AbstractInternalAppMediator.onAppURLFault] " + message, "ContentRequestURL", close);
    });
}

void AbstractInternalAppMediator::onAppContentViewerContentReady(platform::events::Event&) {
    // Unlocking and showing the content wait for the overlay's completion; without a removeBusy
    // operation they run at once. The viewer is looked up inside, as it may go in the meantime.
    auto ready = whileAlive(*this, [this] {
        if (unlock) unlock();
        if (auto* viewer = _appPopup.get()) viewer->showContent();
    });
    if (removeBusy) removeBusy(ready);
    else ready();
}

void AbstractInternalAppMediator::onAppContentViewerError(platform::events::Event& event) {
    std::string message;
    // A payload of another type leaves the message empty, but the error is still raised with its
    // prefix.
    if (auto* error = payloadAs<control::error::VDLError>(event.data)) message = error->message;
    raiseAfterBusy([message, close = whileAlive(*this, [this] { onPopupClose(); })] {
        throw ContentViewerError("[AbstractInternalAppMediator.onAppContentViewerError] " + message, "ContentInternal",
                                 close);
    });
}

// Always throws, directly and without removing the busy overlay, so code after a call to it does
// not run. The rfind at position 0 is a prefix test: "004 x" counts as expired, "1004" and a
// missing detail do not, and those carry an empty callback.
void AbstractInternalAppMediator::verifyExpiredAndShowServerError(const business::service::ServiceFault& fault) {
    const bool expired = fault.faultDetail && fault.faultDetail->rfind("004", 0) == 0;
    throw control::error::ServerError(fault, expired ? std::function<void()>(whileAlive(*this, [this] { onErrorInvalidSessionPopupClosed(); }))
                                                     : std::function<void()>());
}

// Closes the frame before announcing the invalid session; the announcement goes out even when the
// frame is already gone.
void AbstractInternalAppMediator::onErrorInvalidSessionPopupClosed() {
    if (view::App* frame = frameOf(view())) frame->deactivate();
    if (dispatcher) dispatcher->dispatchEvent(control::event::MenuEvent(control::event::MenuEvent::INVALID_SESSION));
}

}  // namespace vindel::mediator
