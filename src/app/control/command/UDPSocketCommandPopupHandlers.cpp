// The popup side of UDPSocketCommand: opening the settings and connection popup, the handlers it
// calls, the this-machine confirmation and the refreshes of its data.
//
// Beyond the bare protocol:
//  - a typed address is kept to the field's characters (digits and dots, at most 15), since it
//    goes into the local-server URL; a wrong one fails at its check;
//  - every typed address is written to "servers.xml", not only the first;
//  - the popup's list and settings follow every check's answer (ENDPOINT_CONNECTED/_FAILED),
//    whichever instance ran the check;
//  - on a desktop that is not Windows the refresh button searches too (unless this machine is
//    listed), as it does on Windows: the app's school-server road runs on such desktops.

#include "app/control/command/UDPSocketCommand.h"

#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/ServerRouter.h"
#include "app/business/service/Services.h"
#include "app/control/command/ServicePing.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/ServiceInformationEvent.h"
#include "app/control/event/ShowConnectionPopupEvent.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/settings/Settings.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/ConfirmPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/popups/advancesettings/SettingsPopup.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ioc/Container.h"

namespace vindel::control::command {

using business::service::ServerRouter;
using event::AppEvent;
using model::Constants;
using view::popups::advancesettings::ConnectionSettings;
using view::popups::advancesettings::SettingsPopup;

namespace {

constexpr const char* kRestoreTitle = "Atenção";
constexpr const char* kRestoreMessage = "Deseja realmente restaurar as configurações para o padrão?";
const std::string kThisMachine = "ESTA MÁQUINA";

// Gives the name the settings record shows, taken from slot 1 of the endpoint's message. No
// endpoint, or one without a message, gives no name, and the callers pass that on as "no working
// server".
std::optional<std::string> nameOf(const ConnectionEndpointPtr& endpoint) {
    if (!endpoint || !endpoint->message) return std::nullopt;
    return (*endpoint->message)[1];
}

}  // namespace

// Both pointers stay null when the container has no such object. The methods here that open a
// popup test stage_ first and give up without it, while a null locale_ only leaves titles and
// messages empty.
void UDPSocketCommand::inject(platform::ioc::Container& c) {
    AbstractCommand::inject(c);
    if (auto stage = c.find<platform::display::Stage>()) stage_ = stage.get();
    if (auto locale = c.find<brevio::utils::LocaleManager>()) locale_ = locale.get();
}

// ---- Opening --------------------------------------------------------------------------------------

void UDPSocketCommand::_showConnectionPopup(platform::events::Event&) {
    // A second request while a popup is open is dropped. The flag is class-wide, so it also holds
    // back other instances of the command until _onCloseSettingsPopup clears it.
    if (Constants::IS_CONNECTION_POPUP_OPEN || !stage_) return;
    if (!model_->offlineEndpoints) model_->offlineEndpoints = std::make_shared<std::vector<ConnectionEndpointPtr>>();

    // The popup holds the command through its handlers: it lives while the popup is open.
    auto self = this->self<UDPSocketCommand>();
    auto popup = std::make_unique<SettingsPopup>();
    popup->restoreConfigHandler = [self] { self->_onRestoreConfig(); };
    popup->settingChangedHandler = [self](bool stay, bool remember) { self->_onSettingChanged(stay, remember); };
    popup->insertionHandler = [self](const std::string& text) { self->_onEndpointAdded(text); };
    popup->removeHandler = [self](const ConnectionEndpointPtr& e) { self->_onEndpointRemoved(e); };
    popup->selectionHandler = [self](const ConnectionEndpointPtr& e) { self->_onEndpointSelected(e); };
    popup->updateServerListHandler = [self] { self->_popupBroadcastSearch(); };
    popup->updateServiceListHandler = [self] { self->_popupAboutRefresh(); };
    popup->closeHandler = [self] { self->_onCloseSettingsPopup(); };

    _selectedEndpoint = model_->selectedEndpoint;
    popup->selected = _selectedEndpoint;
    popup->setProvider(model_->offlineEndpoints);
    popup->setServerVersions(model_->serviceInformation);
    // An endpoint counts as working only when it is selected and has not failed. Any other state
    // opens the popup without a server name and switches the login state off, even when there was
    // no endpoint at all.
    if (_selectedEndpoint && _selectedEndpoint->selected && !_selectedEndpoint->failed) {
        popup->setSettings(settingsRecord(nameOf(_selectedEndpoint)));
    } else {
        if (_selectedEndpoint) {
            _invalidateIP();
            // The popup was handed the endpoint a few lines above, so the choice has to be taken
            // back here or it would show a server that does not work.
            popup->selected = nullptr;
        }
        popup->setSettings(settingsRecord(std::nullopt));
        dispatcher_->dispatchEvent(AppEvent(AppEvent::LOGIN_STATE_SWITCH, false, false));
    }
    // The entries of the list may be other objects than the chosen endpoint, so the flag is copied
    // by address. Otherwise the list could mark a different state than the settings shown beside
    // it.
    if (_selectedEndpoint)
        for (const auto& e : endpoints())
            if (e->ip == _selectedEndpoint->ip) e->selected = _selectedEndpoint->selected;

    // Must be taken before the popup is moved into the box, after which the unique_ptr is null.
    // The object itself lives on in the box, and the later refreshes reach it through this
    // reference.
    _popup = platform::events::WeakRef<SettingsPopup>(popup.get());
    ownsPopup_ = true;
    // Dropping earlier subscriptions keeps a reopened popup from being refreshed twice per event.
    // The new ones capture plain this, unlike the popup's own handlers, so they do not keep the
    // command alive by themselves.
    popupSubs_.clear();
    for (const auto& type : {AppEvent::ENDPOINT_CONNECTED, AppEvent::ENDPOINT_FAILED})
        popupSubs_.push_back(dispatcher_->on(type, [this](platform::events::Event&) {
            _refreshEndpointList();
            _refreshPopupSettings();
        }));

    auto box = std::make_unique<view::popups::PopupBox>();
    box->setSize(stage_->stageWidth(), stage_->stageHeight());
    box->setPanel(std::move(popup));
    box->animationDuraction = 0.3;
    // Sent while the box is still owned here, because the pointer it carries comes from a
    // unique_ptr that the addPopUp call below empties.
    dispatcher_->dispatchEvent(
        platform::events::Event(event::ShowConnectionPopupEvent::HOLD_POPUP, false, box.get()));
    Constants::IS_CONNECTION_POPUP_OPEN = true;
    platform::controls::PopUpManager::forStage(*stage_).addPopUp(std::move(box), true, true);
}

// ---- Refreshing the popup's data ---------------------------------------------------------------------

std::shared_ptr<std::vector<ConnectionEndpointPtr>> UDPSocketCommand::_cloneArray(
    const std::shared_ptr<std::vector<ConnectionEndpointPtr>>& list) const {
    // A shallow copy: the vector is new, but its entries are the same endpoint objects, so a flag
    // changed through one list shows in the other. A null list becomes an empty one.
    return list ? std::make_shared<std::vector<ConnectionEndpointPtr>>(*list)
                : std::make_shared<std::vector<ConnectionEndpointPtr>>();
}

// Puts a fresh vector into the model and gives that same one to the popup, so the provider is a
// new object on each refresh. References and iterators into the former list must not be used after
// this call. With the popup gone, the model's list stays as it is.
void UDPSocketCommand::_refreshEndpointList() {
    auto* popup = _popup.get();
    if (!popup) return;
    model_->offlineEndpoints = _cloneArray(model_->offlineEndpoints);
    popup->setProvider(model_->offlineEndpoints);
}

// Every rebuild of the settings carries the whole state: a record without the port's would say
// "no server found" while another copy still holds the port.
std::shared_ptr<const ConnectionSettings> UDPSocketCommand::settingsRecord(std::optional<std::string> serverName) const {
    return std::make_shared<const ConnectionSettings>(ConnectionSettings{
        std::move(serverName), model_->stayConnected, model_->rememberUser, model_->discoveryPortInUse});
}

// Reads the model's choice rather than _selectedEndpoint, since the check that was answered may
// have been run by another instance. For a failed endpoint the popup gets a null selection and a
// record without a name.
void UDPSocketCommand::_refreshPopupSettings() {
    auto* popup = _popup.get();
    if (!popup) return;
    auto chosen = model_->selectedEndpoint;
    const bool working = chosen && chosen->selected && !chosen->failed;
    popup->selected = working ? chosen : nullptr;
    popup->setSettings(settingsRecord(working ? nameOf(chosen) : std::nullopt));
}

void UDPSocketCommand::_refreshPopupAboutList() {
    if (auto* popup = _popup.get()) popup->setServerVersions(model_->serviceInformation);
}

// ---- Handlers -------------------------------------------------------------------------------------

void UDPSocketCommand::_onEndpointSelected(const ConnectionEndpointPtr& endpoint) {
    if (!endpoint) return;
    model_->refreshServiceInfo = true;
    // Has to be set before _simulateAMF, which takes no endpoint argument. The flags of the whole
    // list are cleared in between, the picked entry's included, so that an earlier choice does not
    // stay marked.
    _selectedEndpoint = endpoint;
    for (const auto& e : endpoints()) e->selected = false;
    _simulateAMF();
    _refreshEndpointList();
}

// The typed address is recognised by its name alone, and the first match wins. Entries without a
// name are skipped before the name is read.
ConnectionEndpointPtr UDPSocketCommand::_isThereACustomEndpoint() const {
    for (const auto& e : endpoints())
        if (e->name && *e->name == CUSTOM_SERVER) return e;
    return nullptr;
}

void UDPSocketCommand::_onEndpointAdded(const std::string& text) {
    // The field's filter, again: the text becomes the host of a URL.
    const bool filtered = !text.empty() && text.size() <= 15 &&
                          text.find_first_not_of("0123456789.") == std::string::npos;
    if (!filtered) return;
    // There is one custom entry, and typing again overwrites its address in place. Its failed and
    // selected flags told of the former address, so they are reset with it.
    if (auto custom = _isThereACustomEndpoint()) {
        custom->ip = text;
        custom->failed = false;
        custom->selected = false;
    } else {
        _createEndpointVO(text, CUSTOM_SERVER, false, true);
    }
    saveFindingsServers();
    _refreshEndpointList();
}

// Removes the first entry with the same address, not the same pointer, and saves the shortened
// list.
void UDPSocketCommand::_onEndpointRemoved(const ConnectionEndpointPtr& endpoint) {
    if (!endpoint || !model_->offlineEndpoints) return;
    auto& list = *model_->offlineEndpoints;
    for (auto it = list.begin(); it != list.end(); ++it) {
        auto e = *it;
        if (!e || e->ip != endpoint->ip) continue;
        list.erase(it);
        _refreshEndpointList();
        saveFindingsServers();
        // Leaving at once is required: erase has invalidated the iterator, and
        // _refreshEndpointList has replaced the vector that list refers to.
        return;
    }
}

void UDPSocketCommand::_popupBroadcastSearch() {
    if (broadcast) return;  // one network search at a time (the start-up one, say)
    for (const auto& e : endpoints())
        if (e->ip == "localhost") return;
    auto self = this->self<UDPSocketCommand>();
    // Set before the search starts, so that it is in place however soon the search ends. It holds
    // the command alive for as long as it is stored.
    _endOfSearchCallback = [self] {
        // The flag is read and cleared in one step, before the ignore setting is looked at. One
        // search therefore offers the question at most once, and a suppressed offer does not come
        // up after the next search.
        if (std::exchange(self->openLocalServerErrorPopup, false) && !Constants::IGNORE_LOCAL_SERVER_ERROR)
            self->_showLocalServerErrorPopup();
        self->_refreshEndpointList();
        self->_refreshPopupSettings();  // the port may have been freed, or taken
    };
    _broadcastSearch(Constants::UDP_PORT_IN, Constants::UDP_PORT_OUT);
}

void UDPSocketCommand::_popupAboutRefresh() {
    auto self = this->self<UDPSocketCommand>();
    event::ServiceInformationEvent refresh(event::ServiceInformationEvent::REFRESH_SERVICE_LIST);
    // Wrapped explicitly because a lambda has a type of its own, and the event's data is to carry
    // a std::function. The popup may be closed by the time it is called; _refreshPopupAboutList
    // checks for that.
    refresh.data = std::function<void()>([self] { self->_refreshPopupAboutList(); });
    dispatcher_->dispatchEvent(refresh);
}

// Changes the model at once, even with no popup left, but writes nothing to the stored settings;
// that happens in _onCloseSettingsPopup.
void UDPSocketCommand::_onSettingChanged(bool stayConnected, bool rememberUser) {
    model_->stayConnected = stayConnected;
    model_->rememberUser = rememberUser;
    auto* popup = _popup.get();
    if (!popup) return;
    popup->setSettings(settingsRecord(nameOf(popup->selected)));
}

void UDPSocketCommand::_onRestoreConfig() {
    if (!stage_) return;
    auto self = this->self<UDPSocketCommand>();
    auto confirm = std::make_unique<view::popups::ConfirmPopup>();
    confirm->title = kRestoreTitle;
    confirm->message = kRestoreMessage;
    // Nothing is deleted until the user confirms. The two model flags must be reset along with the
    // stored settings, since closing the popup saves the model's values and would write the old
    // ones back. The refresh comes last to show the state after the reset.
    confirm->okCallback = [self] {
        const EndpointFiles store = self->files();
        store.deleteStoredChoice();
        store.deleteSavedList();
        if (self->model_->settings) self->model_->settings->restoreDefaultSettings();
        self->model_->stayConnected = false;
        self->model_->rememberUser = false;
        self->_onSelectionFailure(true);
        self->_refreshPopupSettings();
    };
    view::popups::openPopup(*stage_, std::move(confirm), 0.3);
}

void UDPSocketCommand::_onCloseSettingsPopup() {
    if (model_->settings) {
        model_->settings->saveStayConnected(model_->stayConnected);
        model_->settings->saveRemeberUser(model_->rememberUser);
    }
    // From here on, endpoint events no longer refresh this popup, and a late callback finds an
    // empty reference and does nothing. The open flag is cleared last, so a new popup cannot be
    // opened halfway through the closing.
    popupSubs_.clear();
    _popup.reset();
    dispatcher_->dispatchEventWith(event::ShowConnectionPopupEvent::CLEAR_POPUP);
    Constants::IS_CONNECTION_POPUP_OPEN = false;
}

// ---- This machine ---------------------------------------------------------------------------------

void UDPSocketCommand::_showLocalServerErrorPopup() {
    if (!stage_) return;
    auto self = this->self<UDPSocketCommand>();
    auto confirm = std::make_unique<view::popups::ConfirmPopup>();
    confirm->title = locale_ ? locale_->getString("errors", "popup_localservererror_title") : std::string();
    confirm->message = locale_ ? locale_->getString("errors", "popup_localservererror_msg") : std::string();
    confirm->okCallback = [self] { self->onPopupConfirmClicked(); };
    confirm->cancelCallback = [self] { self->onPopupCancelClicked(); };
    view::popups::openPopup(*stage_, std::move(confirm), 0.3);
}

// Declining is remembered in Constants, not in this instance, so it also silences the question
// after later searches and failed tries of other instances.
void UDPSocketCommand::onPopupCancelClicked() {
    verifyServerSelected();
    Constants::IGNORE_LOCAL_SERVER_ERROR = true;
}

// Tries this machine through a temporary endpoint that is not put into the list; _localServerFound
// makes the lasting one once the ping is answered. The try is counted before the ping, so
// onConfirmFault sees the current try included.
void UDPSocketCommand::onPopupConfirmClicked() {
    ++localPingTries;
    auto endpoint = std::make_shared<ConnectionEndpointVO>();
    endpoint->ip = "localhost";
    endpoint->message = ConnectionEndpointVO::Message{"", kThisMachine, kThisMachine};
    endpoint->online = false;
    _selectedEndpoint = endpoint;
    // Works on _selectedEndpoint, which is why the temporary endpoint is stored there first, ahead
    // of the server lookup and the ping.
    _setIP();
    dispatcher_->dispatchEvent(AppEvent(AppEvent::SHOW_BUSY));
    auto user = model_->serverRouter ? model_->serverRouter->getServerByName(ServerRouter::USER_SERVER) : nullptr;
    auto self = this->self<UDPSocketCommand>();
    auto responder = business::service::completionResponder([self] { self->onConfirmResult(); },
                                                            [self](const ServiceFault&) { self->onConfirmFault(); });
    // A ping that could not be started is treated as a failed one, so the busy overlay shown above
    // is still removed. The fault is deferred to the loop, so that its popup does not open from
    // inside this click handler.
    if (!services_ || !pingService(*services_, user, 2 * Constants::DATA_REFRESH_TIME, responder))
        loop_->defer([self] { self->onConfirmFault(); });
}

void UDPSocketCommand::onConfirmResult() { _localServerFound(); }

void UDPSocketCommand::_localServerFound() {
    _selectedEndpoint = _createEndpointVO("localhost", kThisMachine, false);
    _selectEndpointInternally();
}

// Takes back the temporary choice, then asks again or gives up. Counting from 0, the first two
// failures leave the count at 1 and 2, below maxAttempts of 3, and repeat the question unless it
// is being ignored; the third resets the count and shows the alert.
void UDPSocketCommand::onConfirmFault() {
    dispatcher_->dispatchEvent(AppEvent(AppEvent::REMOVE_BUSY));
    _selectedEndpoint = nullptr;
    for (const auto& e : endpoints()) e->selected = false;
    model_->selectedEndpoint = nullptr;
    if (localPingTries < maxAttempts) {
        if (!Constants::IGNORE_LOCAL_SERVER_ERROR) _showLocalServerErrorPopup();
        return;
    }
    localPingTries = 0;
    // The flags were all cleared above, so this leaves the login state switched off. It comes
    // before the stage test, so that it happens even where no alert can be shown.
    verifyServerSelected();
    if (!stage_) return;
    auto alert = std::make_unique<view::popups::AlertPopup>();
    alert->title = locale_ ? locale_->getString("errors", "popup_localservererror_title") : std::string();
    alert->message = locale_ ? locale_->getString("errors", "popup_localservererror_failms") : std::string();
    view::popups::openPopup(*stage_, std::move(alert), 0.3);
}

// Switches the login state off first and on again only if a listed endpoint is selected, so the
// last event sent tells the true state. An empty list ends with it off.
void UDPSocketCommand::verifyServerSelected() {
    dispatcher_->dispatchEvent(AppEvent(AppEvent::LOGIN_STATE_SWITCH, false, false));
    for (const auto& e : endpoints())
        if (e->selected) dispatcher_->dispatchEvent(AppEvent(AppEvent::LOGIN_STATE_SWITCH, false, true));
}

}  // namespace vindel::control::command
