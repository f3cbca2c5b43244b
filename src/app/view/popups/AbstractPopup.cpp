/*
 * Ties a popup to the box that hosts it: the owner must be set before initialize(), which
 * subscribes to the box's two transition events, and closeBox() removes the box together with the
 * popup.
 */
#include "app/view/popups/AbstractPopup.h"

#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/view/popups/PopupBox.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"

namespace vindel::view::popups {

using control::event::AppEvent;

PopupBox* AbstractPopup::owner() const { return owner_.get(); }
void AbstractPopup::setOwner(PopupBox* box) { owner_ = platform::events::WeakRef<PopupBox>(box); }

void AbstractPopup::initialize() {
    PopupBox* box = owner();
    if (!box) throw control::error::VDLError("Propriedade [owner] do Popup deve estar setada!", 10);
    // The handlers capture a bare this, so the subscriptions are kept as members and dropped in
    // dispose().
    activateSub_ = box->on(AppEvent::ACTIVATE_TRANSITION_END, [this](platform::events::Event& e) { onActivateTransitionEnd(e); });
    deactivateSub_ =
        box->on(AppEvent::DEACTIVATE_TRANSITION_END, [this](platform::events::Event& e) { onDeactivateTransitionEnd(e); });
}

void AbstractPopup::closeBox(Callback then) {
    Callback callback = std::move(then);  // `this` dies below
    if (PopupBox* box = owner()) {
        auto* stage = box->stage();
        auto* manager = stage ? &platform::controls::PopUpManager::forStage(*stage) : nullptr;
        // A box that was not added through the popup manager is removed from its parent instead.
        if (manager && manager->isPopUp(box)) manager->removePopUp(*box, platform::display::Dispose::Yes);
        else if (auto* parent = box->parent()) parent->removeChild(*box, platform::display::Dispose::Yes);
    }
    // Only locals may be touched from here on.
    if (callback) callback();
}

void AbstractPopup::dispose() {
    BrevioControl::dispose();
    activateSub_ = {};
    deactivateSub_ = {};
    owner_.reset();
}

}  // namespace vindel::view::popups
