// The app popups over the frame: an internal app opened from inside another one, in its own popup
// with its own header; the frame and the lower popups hide while the top one is up.

#include "app/control/event/AppEvent.h"
#include "app/mediator/AppMediator.h"
#include "app/mediator/ViewManager.h"
#include "app/model/Model.h"
#include "app/view/App.h"
#include "app/view/apps/AppPopup.h"
#include "app/model/apps/InternalApp.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"

namespace vindel::mediator {

using control::event::AppEvent;
using view::apps::AppPopup;
namespace ControlEvents = platform::controls::ControlEvents;

// The stack holds weak references, so an entry whose popup has already been destroyed reads as
// null. The search runs from the back and skips such entries, giving the uppermost popup that
// still exists, or null without a frame or a live popup.
AppPopup* AppMediator::topAppPopup() const {
    view::App* frame = view_.get();
    if (!frame) return nullptr;
    for (auto it = frame->stack.rbegin(); it != frame->stack.rend(); ++it)
        if (auto* popup = it->get()) return popup;
    return nullptr;
}

bool AppMediator::hasAppPopups() const { return topAppPopup() != nullptr; }

brevio::core::BrevioControl* AppMediator::topApp() const {
    if (auto* top = topAppPopup()) return top->appControl();
    return mainApp();
}

// ---- App popups -------------------------------------------------------------------------------------

void AppMediator::onInternalAppOpenedAsPopup(const ViewHandoff& handoff) {
    view::App* frame = view_.get();
    if (!frame) {
        if (dispatcher) dispatcher->dispatchEvent(AppEvent(AppEvent::ADDVIEW, false, handoff));
        return;
    }
    const view::App* opened = nullptr;
    // The opened view is read for one thing, the id of its main app. The app that goes into the
    // popup is the one the model has registered under that id, so an unknown id or an entry that
    // is not an InternalApp opens nothing.
    if (handoff && *handoff) opened = dynamic_cast<const view::App*>(handoff->get());
    if (!opened || !opened->main || !model || !model->apps) return;
    auto entry = model->apps->find(opened->main->id);
    if (entry == model->apps->end()) return;
    if (auto app = view::apps::appAs<view::apps::InternalApp>(entry->second)) addApp(app);
}

void AppMediator::addApp(const std::shared_ptr<view::apps::InternalApp>& app) {
    view::App* frame = view_.get();
    platform::display::Stage* s = stage();
    if (!frame || !s || !app) return;
    auto made = std::make_unique<AppPopup>(app->id, app->title, app->description);
    // The reference stays good after the unique_ptr is moved into the popup manager, because the
    // move hands over the pointer and leaves the object where it is.
    AppPopup& popup = *made;
    eventMap.addMap(popup, ControlEvents::INITIALIZE, this, &AppMediator::onAppPopupInitialized);
    eventMap.addMap(popup, AppEvent::ACTIVATE_TRANSITION_END, this, &AppMediator::onAppPopupActivateTransitionEnd);
    eventMap.addMap(popup, AppEvent::DEACTIVATE_TRANSITION_END, this, &AppMediator::onAppPopupDeactivateTransitionEnd);
    popup.app = app;
    popup.loop = &loop_;
    popup.setTouchable(false);
    popup.descriptionLabelName =
        app->id == 4 ? view::App::HEADER_DESCRIPTION_LABEL_APPACHIEVEMENT : view::App::HEADER_DESCRIPTION_LABEL;
    popup.juggler = frame->juggler;
    // The frame is flattened for the first popup only; one opened over another finds it flattened
    // already. onAppPopupDeactivateTransitionEnd undoes this once no live popup is left.
    if (frame->canFlatten && !frame->isFlattened()) frame->flatten();
    // The stack entry does not own the popup. Ownership goes to the popup manager on the next line
    // and comes back in removeApp.
    frame->stack.emplace_back(&popup);
    platform::controls::PopUpManager::forStage(*s).addPopUp(std::move(made));
    frame->invalidate(brevio::core::BrevioControl::INVALIDATION_FLAG_SIZE);
}

void AppMediator::removeApp(AppPopup& popup) {
    eventMap.removeAllForDispatcher(popup);
    // The app control is a dispatcher of its own, so clearing the popup's listeners does not clear
    // those mapped on the control.
    if (auto* control = popup.appControl()) eventMap.removeAllForDispatcher(*control);
    // This takes the popup back from the manager and keeps it alive through dispose(). It is
    // released when the method returns, so a caller must not use the popup after this call.
    std::unique_ptr<platform::display::DisplayObject> owned;
    if (platform::display::Stage* s = stage()) owned = platform::controls::PopUpManager::forStage(*s).removePopUp(popup);
    popup.dispose();
}

void AppMediator::onAppPopupInitialized(platform::events::Event& event) {
    auto* popup = dynamic_cast<AppPopup*>(event.currentTarget());
    if (!popup) return;
    eventMap.removeAllForDispatcher(*popup);
    initializeApp(popup->appControl());
    if (popup->btnClose)
        eventMap.addMap(*popup->btnClose, ControlEvents::TRIGGERED, "AppMediator.onAppPopupCloseTriggered",
                        [this](platform::events::Event& e) { onAppPopupCloseTriggered(&e); });
}

void AppMediator::onAppPopupActivateTransitionEnd(platform::events::Event& event) {
    auto* popup = dynamic_cast<AppPopup*>(event.currentTarget());
    view::App* frame = view_.get();
    if (!popup || !frame) return;
    popup->setTouchable(true);
    // Every entry below the last is hidden: with three entries, 0 and 1. Writing i + 1 < size()
    // instead of i < size() - 1 keeps an empty stack from wrapping around to a huge unsigned
    // bound.
    for (std::size_t i = 0; i + 1 < frame->stack.size(); ++i)
        if (auto* lower = frame->stack[i].get()) lower->setVisible(false);
    if (auto* app = popup->appControl()) app->invalidate(INVALIDATION_FLAG_APP_ACTIVATE);
}

void AppMediator::onAppPopupDeactivateTransitionEnd(platform::events::Event& event) {
    auto* popup = dynamic_cast<AppPopup*>(event.currentTarget());
    if (!popup) return;
    removeApp(*popup);
    view::App* frame = view_.get();
    // This check comes after removeApp so that the popup just removed no longer counts. What is
    // left in the stack by then can only be dead references, which are cleared along with the
    // flattening.
    if (frame && !hasAppPopups()) {
        frame->stack.clear();
        frame->unflatten();
    }
}

// Whatever button sent the event, it is the top popup that closes. The event is null when the call
// comes from closeTopAppPopup, and the button is then taken from the popup itself.
void AppMediator::onAppPopupCloseTriggered(platform::events::Event* event) {
    AppPopup* top = topAppPopup();
    if (!top) return;
    // The button loses its listeners before the close begins, so a second press during the
    // handshake or the transition cannot start another close.
    if (event && event->currentTarget()) eventMap.removeAllForDispatcher(*event->currentTarget());
    else if (top->btnClose) eventMap.removeAllForDispatcher(*top->btnClose);
    // True means the app has been asked to get ready and the callback finishes the close later;
    // false means there is nothing to wait for and the close goes on at once.
    if (viewer_.closeWithHandshake(top->appControl(), "AppMediator.onAppPopupReadyToClose",
                                   [this](platform::events::Event& e) { onAppPopupReadyToClose(&e); }))
        return;
    onAppPopupReadyToClose();
}

void AppMediator::onAppPopupReadyToClose(platform::events::Event*) {
    view::App* frame = view_.get();
    if (!frame) return;
    while (!frame->stack.empty() && !frame->stack.back().get()) frame->stack.pop_back();
    if (frame->stack.empty()) return;
    // The reference is copied because pop_back destroys the entry. The pop comes before
    // topAppPopup so that the search finds the popup underneath: with A, B and C stacked, closing
    // C shows B while A stays hidden.
    platform::events::WeakRef<AppPopup> popped = frame->stack.back();
    frame->stack.pop_back();
    if (auto* below = topAppPopup()) below->setVisible(true);
    if (auto* p = popped.get()) p->deactivate();
}

void AppMediator::closeTopAppPopup() { onAppPopupCloseTriggered(nullptr); }

}  // namespace vindel::mediator
