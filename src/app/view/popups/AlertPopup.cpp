/*
 * Supplies the alert's buttons and the work left for after closing, and lets the link popup open
 * its page when its first button is chosen.
 */
#include "app/view/popups/AlertPopup.h"

#include "app/control/command/LaunchServices.h"
#include "app/control/util/DeviceServices.h"
#include "app/view/popups/LinkPopup.h"

namespace vindel::view::popups {

AlertPopup::AlertPopup(std::string btnName) : btnName_(btnName.empty() ? BTNOK_NAME : std::move(btnName)) {}

double AlertPopup::buttonWidth(const platform::controls::Button& b) const {
    return b.hasStyleName(BTNTRYAGAIN_NAME) ? TRYAGAIN_BUTTON_WIDTH : BUTTON_WIDTH;
}

std::vector<std::vector<std::string>> AlertPopup::buttonStyleNames() const {
    if (hasBackButton) return {{btnName_}, {BTNBACK_NAME}};
    return {{btnName_}};
}

AbstractPopup::Callback AlertPopup::closingCallback(int chosenButton) {
    // Index 1 is the second entry of buttonStyleNames, the back button; it skips both callback and
    // event.
    if (hasBackButton && chosenButton == 1) return backCallback;
    // Captures copies rather than `this`, because it runs when the popup is gone. The dispatcher
    // is held weakly, so the event is dropped if it no longer exists.
    return [cb = callback, type = lazyCallbackEvent, target = dispatcher] {
        if (cb) cb();
        if (auto* d = target.get(); d && !type.empty()) d->dispatchEventWith(type);
    };
}

LinkPopup::LinkPopup(std::string type, std::shared_ptr<const control::util::DeviceServices> devices)
    : typePopUp(type.empty() ? TYPE_LINK : std::move(type)), devices_(std::move(devices)) {}

void LinkPopup::afterChoice(std::size_t buttonIndex) {
    // A web page: the update or install page.
    if (buttonIndex == 0 && !link.empty() && devices_) (void)control::command::LaunchServices::openLink(*devices_, link);
}

}  // namespace vindel::view::popups
