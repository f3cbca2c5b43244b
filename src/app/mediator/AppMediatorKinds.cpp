// The host's parts that depend on app and frame classes of other subsystems. Each joins when its
// class is in the tree; without it the host treats the app as one without a handshake.

#include "app/mediator/AppMediator.h"

#include "app/control/event/AppEvent.h"
#include "app/view/App.h"
#include "platform/controls/ControlEvents.h"

#if __has_include("app/view/panels/AppInteractionPanel.h")
#include "app/view/panels/AppInteractionPanel.h"
#include "platform/controls/Button.h"
#define VINDEL_HOST_HAS_HEADER 1
#endif
#if __has_include("app/view/apps/AppPopup.h")
#include "app/view/apps/AppPopup.h"
#define VINDEL_HOST_HAS_APP_POPUP 1
#endif

namespace vindel::mediator {

void AppMediator::wireHeader(view::App& frame) {
#ifdef VINDEL_HOST_HAS_HEADER
    if (auto* header = frame.interaction(); header && header->btnClose)
        eventMap.addMap(*header->btnClose, platform::controls::ControlEvents::TRIGGERED, "AppMediator.onBtnCloseTriggered",
                        [this](platform::events::Event& e) { onBtnCloseTriggered(&e); });
#else
    (void)frame;
#endif
}

void AppMediator::initializeOtherApp(brevio::core::BrevioControl*) {}

bool AppMediator::isQuestionSession(const brevio::core::BrevioControl*) { return false; }

bool AppMediator::isContentViewer(const brevio::core::BrevioControl*) { return false; }

bool AppMediator::closeWithHandshake(brevio::core::BrevioControl*) { return false; }

void AppMediator::questionSessionError(brevio::core::BrevioControl*) {}

bool AppMediator::hasAppPopups() const {
    view::App* frame = view_.get();
    if (!frame) return false;
    for (const auto& popup : frame->stack)
        if (popup) return true;
    return false;
}

brevio::core::BrevioControl* AppMediator::topApp() const {
#ifdef VINDEL_HOST_HAS_APP_POPUP
    view::App* frame = view_.get();
    if (frame && !frame->stack.empty())
        if (auto* top = frame->stack.back().get()) return top->appControl();
#endif
    return mainApp();
}

void AppMediator::closeTopAppPopup() {}

}  // namespace vindel::mediator

namespace vindel::mediator {

// Without an open frame the app opens as a frame of its own; app-over-app needs the popup frame.
void AppMediator::onInternalAppOpenedAsPopup(const std::any& data) {
    if (!view_.get()) {
        if (dispatcher) dispatcher->dispatchEvent(control::event::AppEvent(control::event::AppEvent::ADDVIEW, false, data));
        return;
    }
}

}  // namespace vindel::mediator
