/*
 * Creates the settings, confirmation and alert popups for callers that know them through the
 * command interfaces. makeSettingsPopup() moves the caller's handlers into a new popup and wraps
 * it in a handle, through which the caller sets data before or after show(). The handle owns the
 * popup until show() moves it into a box, and the box goes to the popup manager. confirm() and
 * alert() open their popups at once and return no handle.
 */
#include "app/view/popups/advancesettings/StageConnectionPopups.h"

#include "app/control/event/ShowConnectionPopupEvent.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/ConfirmPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/popups/advancesettings/SettingsPopup.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/WeakRef.h"

namespace vindel::view::popups::advancesettings {

namespace command = control::command;

namespace {

constexpr double kAnimation = 0.3;  // s, opening and closing

// Owns the popup until it is shown, then refers to it weakly: the pupil may close it at any time.
class SettingsPopupHandle final : public command::ConnectionPopup {
public:
    // The stage and the bus are kept by reference, so both must outlive the handle, which callers
    // hold as a shared pointer.
    SettingsPopupHandle(platform::display::Stage& stage, platform::events::EventDispatcher& bus,
                        std::unique_ptr<SettingsPopup> popup)
        : stage_(stage), bus_(bus), popup_(popup.get()), pending_(std::move(popup)) {}

    // True as soon as the handle is made, even before show(), because the pending popup already
    // exists.
    bool isOpen() const override { return popup_.get() != nullptr; }
    vo::ConnectionEndpointPtr selected() const override {
        auto* p = popup_.get();
        return p ? p->selected : nullptr;
    }
    void setSelected(vo::ConnectionEndpointPtr endpoint) override {
        // Once the popup is gone, this and the other setters do nothing.
        if (auto* p = popup_.get()) p->selected = std::move(endpoint);
    }
    void setProvider(command::EndpointListPtr list) override {
        if (auto* p = popup_.get()) p->setProvider(std::move(list));
    }
    void setServerVersions(command::VersionListPtr list) override {
        if (auto* p = popup_.get()) p->setServerVersions(std::move(list));
    }
    // The values are passed by position, so their order must match the fields of
    // ConnectionSettings; two swapped flags would still compile.
    void setSettings(const command::ConnectionPopupSettings& s) override {
        // A new record each time: the popup redraws on another object.
        if (auto* p = popup_.get())
            p->setSettings(std::make_shared<const ConnectionSettings>(
                ConnectionSettings{s.serverName, s.stayConnected, s.rememberUser, s.discoveryPortInUse}));
    }
    void show() override {
        // pending_ is empty after the first call, so a popup is shown once and a later show() does
        // nothing.
        if (!pending_) return;
        auto box = std::make_unique<PopupBox>();
        box->setSize(stage_.stageWidth(), stage_.stageHeight());
        box->setPanel(std::move(pending_));
        box->animationDuraction = kAnimation;
        // Announced while the box is still owned here: listeners receive a plain pointer, and the
        // box joins the popup manager after they have run.
        bus_.dispatchEvent(platform::events::Event(control::event::ShowConnectionPopupEvent::HOLD_POPUP, false, box.get()));
        platform::controls::PopUpManager::forStage(stage_).addPopUp(std::move(box));
    }

private:
    platform::display::Stage& stage_;
    platform::events::EventDispatcher& bus_;
    // Must stay declared before pending_. Members are initialised in this order, and popup.get()
    // would give null once the pointer had been moved into pending_.
    platform::events::WeakRef<SettingsPopup> popup_;
    std::unique_ptr<SettingsPopup> pending_;
};

}  // namespace

std::shared_ptr<command::ConnectionPopup> StageConnectionPopups::makeSettingsPopup(command::ConnectionPopupHandlers h) {
    auto popup = std::make_unique<SettingsPopup>();
    // Has to be in place before the popup initialises, because the popup copies this handler at
    // that point.
    popup->restoreConfigHandler = std::move(h.restoreConfig);
    popup->settingChangedHandler = std::move(h.settingChanged);
    popup->insertionHandler = std::move(h.insertion);
    popup->removeHandler = std::move(h.remove);
    popup->selectionHandler = std::move(h.selection);
    popup->updateServerListHandler = std::move(h.updateServerList);
    popup->updateServiceListHandler = std::move(h.updateServiceList);
    popup->closeHandler = std::move(h.close);
    return std::make_shared<SettingsPopupHandle>(stage_, bus_, std::move(popup));
}

void StageConnectionPopups::confirm(const std::string& title, const std::string& message, std::function<void()> ok,
                                    std::function<void()> cancel) {
    auto popup = std::make_unique<ConfirmPopup>();
    popup->title = title;
    popup->message = message;
    popup->okCallback = std::move(ok);
    // An empty cancel leaves the popup's own cancelCallback as it was.
    if (cancel) popup->cancelCallback = std::move(cancel);
    openPopup(stage_, std::move(popup), kAnimation);
}

void StageConnectionPopups::alert(const std::string& title, const std::string& message) {
    auto popup = std::make_unique<AlertPopup>();
    popup->title = title;
    popup->message = message;
    openPopup(stage_, std::move(popup), kAnimation);
}

}  // namespace vindel::view::popups::advancesettings
