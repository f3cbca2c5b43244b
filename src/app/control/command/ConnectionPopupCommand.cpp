/*
 * Opens the settings and connection popup, gives it handlers that lead back into this command, and
 * keeps what it shows in step with the Model. execute leads to _showConnectionPopup, which fills
 * the popup before showing it; afterwards the handlers change the Model's endpoints and switches,
 * and the refresh methods push the new state to the popup. Checks and searches run in the base
 * class, EndpointChoice, and their outcome comes back through the endpoint events and the search's
 * end step. The static flag IS_CONNECTION_POPUP_OPEN rises on opening and falls in
 * _onCloseSettingsPopup, so the close handler has to run before another popup can open.
 */
#include "app/control/command/ConnectionPopupCommand.h"

#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/ServerRouter.h"
#include "app/business/service/Services.h"
#include "app/control/command/ServicePing.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/ShowConnectionPopupEvent.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/settings/Settings.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/LifeGuard.h"
#include "platform/ioc/Container.h"

namespace vindel::control::command {

using business::service::ServerRouter;
using event::AppEvent;
using model::Constants;
using platform::events::whileAlive;

namespace {

constexpr const char* kRestoreTitle = "Atenção";
constexpr const char* kRestoreMessage = "Deseja realmente restaurar as configurações para o padrão?";

// The name is the middle field of the three-part message, which _createEndpointVO and a broadcast
// answer both fill. An endpoint without a message gives none, which the settings screen takes as
// not connected.
std::optional<std::string> nameOf(const ConnectionEndpointPtr& endpoint) {
    if (!endpoint || !endpoint->message) return std::nullopt;
    return (*endpoint->message)[1];
}

}  // namespace

void ConnectionPopupCommand::inject(platform::ioc::Container& c) {
    EndpointChoice::inject(c);
    popups_ = c.find<ConnectionPopups>();
    // The locale manager is optional: without it the local-server popups get empty texts. locale_
    // does not own it, so it must outlive this command.
    if (auto locale = c.find<brevio::utils::LocaleManager>()) locale_ = locale.get();
}

void ConnectionPopupCommand::execute(platform::events::Event& event) {
    if (dynamic_cast<event::ShowConnectionPopupEvent*>(&event)) _showConnectionPopup();
}

// ---- Opening --------------------------------------------------------------------------------------

void ConnectionPopupCommand::_showConnectionPopup() {
    // The flag is static, so it also turns away a second instance of this command, which popup_
    // alone could not do.
    if (Constants::IS_CONNECTION_POPUP_OPEN || !popups_) return;
    ensureEndpointList();

    // The popup holds the command through its handlers: it lives while the popup is open.
    auto self = this->self<ConnectionPopupCommand>();
    ConnectionPopupHandlers handlers;
    handlers.restoreConfig = [self] { self->_onRestoreConfig(); };
    handlers.settingChanged = [self](bool stay, bool remember) { self->_onSettingChanged(stay, remember); };
    handlers.insertion = [self](const std::string& text) { self->_onEndpointAdded(text); };
    handlers.remove = [self](const ConnectionEndpointPtr& e) { self->_onEndpointRemoved(e); };
    handlers.selection = [self](const ConnectionEndpointPtr& e) { self->_onEndpointSelected(e); };
    handlers.updateServerList = [self] { self->_popupBroadcastSearch(); };
    handlers.updateServiceList = [self] { self->_popupAboutRefresh(); };
    handlers.close = [self] { self->_onCloseSettingsPopup(); };
    auto popup = popups_->makeSettingsPopup(std::move(handlers));

    _selectedEndpoint = model_->selectedEndpoint;
    popup->setSelected(_selectedEndpoint);
    popup->setProvider(model_->offlineEndpoints);
    popup->setServerVersions(model_->serviceInformation);
    // Only an endpoint that is marked selected and has not failed counts as connected. Otherwise
    // the shared address is cleared, the popup gets no chosen endpoint and the login state is
    // switched with false.
    if (_selectedEndpoint && _selectedEndpoint->selected && !_selectedEndpoint->failed) {
        popup->setSettings(settingsRecord(nameOf(_selectedEndpoint)));
    } else {
        if (_selectedEndpoint) {
            _invalidateIP();
            popup->setSelected(nullptr);
        }
        popup->setSettings(settingsRecord(std::nullopt));
        dispatcher_->dispatchEvent(AppEvent(AppEvent::LOGIN_STATE_SWITCH, false, false));
    }
    // Matched by address and not by pointer, since the chosen endpoint need not be the object that
    // stands in the list.
    if (_selectedEndpoint)
        for (const auto& e : endpoints())
            if (e->ip == _selectedEndpoint->ip) e->selected = _selectedEndpoint->selected;

    popup_ = popup;
    // Old subscriptions go first, so one answer never refreshes the popup twice. The new ones
    // capture plain this under whileAlive, unlike the popup's handlers, which own the command.
    popupSubs_.clear();
    for (const auto& type : {AppEvent::ENDPOINT_CONNECTED, AppEvent::ENDPOINT_FAILED})
        popupSubs_.push_back(dispatcher_->on(type, whileAlive(*this, [this](platform::events::Event&) {
            _refreshEndpointList();
            _refreshPopupSettings();
        })));

    Constants::IS_CONNECTION_POPUP_OPEN = true;
    popup->show();
}

// ---- Refreshing the popup's data ---------------------------------------------------------------------

void ConnectionPopupCommand::_refreshEndpointList() {
    // The copy below is shallow: the old and new lists share their endpoint objects, so marks set
    // on an entry show through both. A reference to the old vector, however, no longer follows the
    // Model.
    if (!popup_ || !popup_->isOpen()) return;
    // Another list object: the popup redraws.
    model_->offlineEndpoints = model_->offlineEndpoints
                                   ? std::make_shared<std::vector<ConnectionEndpointPtr>>(*model_->offlineEndpoints)
                                   : std::make_shared<std::vector<ConnectionEndpointPtr>>();
    popup_->setProvider(model_->offlineEndpoints);
}

// Every rebuild of the settings carries the whole state: a record without the port's would say
// "no server found" while another copy still holds the port.
ConnectionPopupSettings ConnectionPopupCommand::settingsRecord(std::optional<std::string> serverName) const {
    return ConnectionPopupSettings{std::move(serverName), model_->stayConnected, model_->rememberUser,
                                   model_->discoveryPortInUse};
}

// Applies the same test for a working endpoint as _showConnectionPopup, but only changes the
// popup: shared addresses and the login state stay as they are.
void ConnectionPopupCommand::_refreshPopupSettings() {
    if (!popup_ || !popup_->isOpen()) return;
    auto chosen = model_->selectedEndpoint;
    const bool working = chosen && chosen->selected && !chosen->failed;
    popup_->setSelected(working ? chosen : nullptr);
    popup_->setSettings(settingsRecord(working ? nameOf(chosen) : std::nullopt));
}

void ConnectionPopupCommand::_refreshPopupAboutList() {
    if (popup_ && popup_->isOpen()) popup_->setServerVersions(model_->serviceInformation);
}

// ---- Handlers -------------------------------------------------------------------------------------

void ConnectionPopupCommand::_onEndpointSelected(const ConnectionEndpointPtr& endpoint) {
    if (!endpoint) return;
    // Set before the check starts: result takes the flag back when the check succeeds and then
    // asks for the versions of the new server.
    model_->refreshServiceInfo = true;
    _selectedEndpoint = endpoint;
    // Picking an endpoint does not connect it yet. No entry is marked while the ping is out; the
    // mark returns in _updateServerInfo once the answer is in.
    for (const auto& e : endpoints()) e->selected = false;
    _simulateAMF();
    _refreshEndpointList();
}

// _onEndpointAdded reuses the entry found here, so typing addresses keeps a single custom
// endpoint. The name is tested for presence first because endpoints heard on the network are built
// without one.
ConnectionEndpointPtr ConnectionPopupCommand::_isThereACustomEndpoint() const {
    for (const auto& e : endpoints())
        if (e->name && *e->name == CUSTOM_SERVER) return e;
    return nullptr;
}

void ConnectionPopupCommand::_onEndpointAdded(const std::string& text) {
    // The field's filter, again: the text becomes the host of a URL.
    const bool filtered = !text.empty() && text.size() <= 15 &&
                          text.find_first_not_of("0123456789.") == std::string::npos;
    if (!filtered) return;
    if (auto custom = _isThereACustomEndpoint()) {
        // The entry is changed in place, and both marks are cleared because they belong to the
        // address it had before.
        custom->ip = text;
        custom->failed = false;
        custom->selected = false;
    } else {
        _createEndpointVO(text, CUSTOM_SERVER, false, true);
    }
    saveFindingsServers();
    _refreshEndpointList();
}

// Looks the entry up by address, so the popup may pass any object with the same ip, and removes
// the first match only.
void ConnectionPopupCommand::_onEndpointRemoved(const ConnectionEndpointPtr& endpoint) {
    if (!endpoint || !model_->offlineEndpoints) return;
    auto& list = *model_->offlineEndpoints;
    for (auto it = list.begin(); it != list.end(); ++it) {
        auto e = *it;
        if (!e || e->ip != endpoint->ip) continue;
        list.erase(it);
        // This replaces the Model's list object, so neither the iterator nor the list reference
        // may be used afterwards. It also comes before the save, which throws when the file cannot
        // be written; by then the popup has already lost the row.
        _refreshEndpointList();
        saveFindingsServers();
        return;
    }
}

void ConnectionPopupCommand::_popupBroadcastSearch() {
    if (searchRunning()) return;  // one network search at a time (the start-up one, say)
    for (const auto& e : endpoints())
        if (e->ip == "localhost") return;
    auto self = this->self<ConnectionPopupCommand>();
    // The end step owns the command, so it can still run if the popup closes during the search. A
    // search that could not listen leads to the offer to use this machine, unless cancelling that
    // offer earlier has set IGNORE_LOCAL_SERVER_ERROR.
    _broadcastSearch(Constants::UDP_PORT_IN, Constants::UDP_PORT_OUT, [self] {
        if (self->search_.takeCouldNotListen() && !Constants::IGNORE_LOCAL_SERVER_ERROR)
            self->_showLocalServerErrorPopup();
        self->_refreshEndpointList();
        self->_refreshPopupSettings();  // the port may have been freed, or taken
    });
}

// The switches take effect in the Model at once but reach the settings store only when the popup
// closes.
void ConnectionPopupCommand::_onSettingChanged(bool stayConnected, bool rememberUser) {
    model_->stayConnected = stayConnected;
    model_->rememberUser = rememberUser;
    if (!popup_ || !popup_->isOpen()) return;
    popup_->setSettings(settingsRecord(nameOf(popup_->selected())));
}

void ConnectionPopupCommand::_onRestoreConfig() {
    if (!popups_) return;
    auto self = this->self<ConnectionPopupCommand>();
    popups_->confirm(kRestoreTitle, kRestoreMessage, [self] {
        const EndpointFiles store = self->files();
        store.deleteStoredChoice();
        store.deleteSavedList();
        if (self->model_->settings) self->model_->settings->restoreDefaultSettings();
        // Both switches are reset before _onSelectionFailure, because the ENDPOINT_FAILED it
        // dispatches already makes the popup's subscription read them.
        self->model_->stayConnected = false;
        self->model_->rememberUser = false;
        // With true, no endpoint is marked as failed: the addresses and all marks in the list are
        // simply cleared.
        self->_onSelectionFailure(true);
        self->_refreshPopupSettings();
    });
}

void ConnectionPopupCommand::_onCloseSettingsPopup() {
    if (model_->settings) {
        model_->settings->saveStayConnected(model_->stayConnected);
        model_->settings->saveRemeberUser(model_->rememberUser);
    }
    popupSubs_.clear();
    // The command holds the popup and the popup's handlers hold the command; letting go here
    // breaks that cycle.
    popup_.reset();
    dispatcher_->dispatchEventWith(event::ShowConnectionPopupEvent::CLEAR_POPUP);
    // Lowered last, so a listener of CLEAR_POPUP that asks for the popup during the dispatch is
    // still turned away.
    Constants::IS_CONNECTION_POPUP_OPEN = false;
}

// ---- This machine ---------------------------------------------------------------------------------

void ConnectionPopupCommand::_showLocalServerErrorPopup() {
    if (!popups_) return;
    auto self = this->self<ConnectionPopupCommand>();
    popups_->confirm(locale_ ? locale_->getString("errors", "popup_localservererror_title") : std::string(),
                     locale_ ? locale_->getString("errors", "popup_localservererror_msg") : std::string(),
                     [self] { self->onPopupConfirmClicked(); }, [self] { self->onPopupCancelClicked(); });
}

void ConnectionPopupCommand::onPopupCancelClicked() {
    verifyServerSelected();
    // From here on, searches that cannot listen and failed tries of this machine no longer bring
    // the confirmation up.
    Constants::IGNORE_LOCAL_SERVER_ERROR = true;
}

// Tries this machine with a ping of its own: the answers go to _localServerFound and
// onConfirmFault, not to result and fault, so the check flag in busy_ plays no part.
void ConnectionPopupCommand::onPopupConfirmClicked() {
    ++localPingTries;
    // This endpoint is not in the list yet; _localServerFound adds an entry only after the ping
    // has been answered.
    _selectedEndpoint = thisMachine();
    _setIP();
    busy_.show();
    auto user = model_->serverRouter ? model_->serverRouter->getServerByName(ServerRouter::USER_SERVER) : nullptr;
    auto self = this->self<ConnectionPopupCommand>();
    auto responder = business::service::completionResponder([self] { self->_localServerFound(); },
                                                            [self](const ServiceFault&) { self->onConfirmFault(); });
    // The ping waits twice the usual time. When none can be sent, the failure is deferred, so it
    // arrives on a later turn just as a real fault would.
    if (!services_ || !pingService(*services_, user, 2 * Constants::DATA_REFRESH_TIME, responder, presenter()))
        loop_->defer([self] { self->onConfirmFault(); });
}

void ConnectionPopupCommand::_localServerFound() {
    _selectedEndpoint = _createEndpointVO("localhost", THIS_MACHINE, false);
    _selectEndpointInternally();
}

void ConnectionPopupCommand::onConfirmFault() {
    busy_.remove();
    _selectedEndpoint = nullptr;
    for (const auto& e : endpoints()) e->selected = false;
    model_->selectedEndpoint = nullptr;
    // The try was counted before its ping. With maxAttempts at 3, the first and second faults
    // offer the confirmation again, and the third resets the count and ends in the alert.
    if (localPingTries < maxAttempts) {
        if (!Constants::IGNORE_LOCAL_SERVER_ERROR) _showLocalServerErrorPopup();
        return;
    }
    localPingTries = 0;
    verifyServerSelected();
    if (!popups_) return;
    popups_->alert(locale_ ? locale_->getString("errors", "popup_localservererror_title") : std::string(),
                   locale_ ? locale_->getString("errors", "popup_localservererror_failms") : std::string());
}

void ConnectionPopupCommand::verifyServerSelected() {
    // Switched off first, then on again if an entry is selected, so the last event a listener gets
    // matches the list.
    dispatcher_->dispatchEvent(AppEvent(AppEvent::LOGIN_STATE_SWITCH, false, false));
    for (const auto& e : endpoints())
        if (e->selected) dispatcher_->dispatchEvent(AppEvent(AppEvent::LOGIN_STATE_SWITCH, false, true));
}

}  // namespace vindel::control::command
