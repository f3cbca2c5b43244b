/*
 * Turns the commands' plain requests into popup panels by moving callbacks and texts into them,
 * and shows a finished panel on a stage. Building and opening are separate steps: the caller owns
 * the panel until it passes it to open.
 */
#include "app/view/popups/CommandPopups.h"

#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/ConfirmPopup.h"
#include "app/view/popups/LinkPopup.h"
#include "app/control/util/DeviceServices.h"
#include "app/view/popups/PopupBox.h"
#include "platform/display/Stage.h"

namespace vindel::view::popups {

CommandPopups::Panel CommandPopups::alert(Alert request) {
    auto alert = std::make_unique<AlertPopup>();
    alert->callback = std::move(request.callback);
    alert->title = std::move(request.title);
    alert->message = std::move(request.message);
    alert->lazyCallbackEvent = std::move(request.lazyCallbackEvent);
    alert->dispatcher = request.dispatcher;
    return alert;
}

CommandPopups::Panel CommandPopups::installLink(InstallLink request) {
    // The device services are looked up at each request, so ones registered after this object was
    // made are found too.
    auto link = std::make_unique<LinkPopup>(LinkPopup::TYPE_INSTALL, control::util::devicesOf(container_));
    link->linkCallback = std::move(request.onLink);
    link->title = std::move(request.title);
    link->message = std::move(request.message);
    link->link = std::move(request.link);
    return link;
}

CommandPopups::Panel CommandPopups::confirm(Confirm request) {
    std::unique_ptr<ConfirmPopup> popup = request.kind == ConfirmKind::RestartModule
                                              ? std::make_unique<RestartModuleConfirmPopup>()
                                              : std::make_unique<ConfirmPopup>();
    popup->okCallback = std::move(request.ok);
    popup->cancelCallback = std::move(request.cancel);
    popup->title = std::move(request.title);
    popup->message = std::move(request.message);
    // Without a requested size the popup's own sizing applies.
    if (request.size) popup->setSize(request.size->first, request.size->second);
    return popup;
}

std::any CommandPopups::open(platform::display::Stage& stage, Panel panel) {
    // The plain pointer is taken before the panel is moved away, as panel is empty afterwards.
    brevio::core::BrevioControl* shown = panel.get();
    openPopup(stage, std::move(panel), 0.3);
    // The app frame takes over a shown alert's callback: it reads the alert as itself.
    if (auto* alert = dynamic_cast<AlertPopup*>(shown)) return alert;
    // std::any is read back by exact type: an alert must be asked for as AlertPopup*, any other
    // panel as BrevioControl*.
    return shown;
}

}  // namespace vindel::view::popups
