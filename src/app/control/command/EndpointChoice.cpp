/*
 * Carries an endpoint from choice to connection and keeps the Model's endpoint list and its files.
 * _simulateAMF puts the address of _selectedEndpoint into the shared Constants and pings; result
 * then leads to _selectEndpointInternally, which marks, stores and announces it, while fault leads
 * to _onSelectionFailure, which clears the address again. Network searches run in ServerSearch and
 * report through the callbacks set in the constructor. Derived commands join in through hooks such
 * as onCheckSent, onChosen and onNoChoice.
 */
#include "app/control/command/EndpointChoice.h"

#include <cstdlib>

#include <pugixml.hpp>

#include "app/business/service/ServerRouter.h"
#include "app/control/command/PresentError.h"
#include "app/business/service/Services.h"
#include "app/control/command/ServicePing.h"
#include "app/error/ErrorCodes.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/ServiceInformationEvent.h"
#include "app/control/event/ShowUncaughtErrorEvent.h"
#include "app/model/ConfigFile.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/settings/StoreFiles.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/LifeGuard.h"
#include "platform/ioc/Container.h"

namespace vindel::control::command {

using business::service::ServerRouter;
using event::AppEvent;
using model::Constants;
using platform::events::whileAlive;

namespace {

const std::string kUdpFailed(error::ErrorCodes::UPD_ROUTINE_FAILED);
constexpr int kFileError = error::ErrorCodes::FILE;
const std::string kFileUnwritable(error::ErrorCodes::SERVER_FILE_UNWRITABLE);  // a save failed: no file is missing

const std::string kSetIpFailed = "[UDPSocketCommand._setIP] Houve um erro ao configurar IP do servidor.";
const std::string kStoreFailed =
    "[UDPSocketCommand._storeServerInfo] Houve um erro ao armazenar as configurações do servidor.";
const std::string kSearchTimedOut =
    "[UDPSocketCommand._onEnpointSearchTimeOut] Nenhum servidor ativo foi encontrado na rede. Verifique se o "
    "serviço de descoberta do servidor local está em execução.";

}  // namespace

// The callbacks capture plain this, and hold gives the search an owning pointer to keep the
// command alive. self is called inside the callback, not here, because no shared pointer owns the
// object while it is being constructed.
EndpointChoice::EndpointChoice()
    : search_(busy_, {.hold = [this] { return std::shared_ptr<void>(self<EndpointChoice>()); },
                      .listed = [this](const std::string& address) { return _hasResponded(address); },
                      .heard = [this](const std::string& sender, const sockwire::events::AnnouncementMatch& match) {
                          _onEndpointBroadcastFound(sender, match);
                      },
                      .ended = [this] { _onEndpointSearchEnded(); },
                      .timedOut = [this] { _onEnpointSearchTimeOut(); }}) {}

void EndpointChoice::inject(platform::ioc::Container& c) {
    // The base goes first: it provides the dispatcher and the Model that attach takes on the next
    // line.
    AbstractCommand::inject(c);
    busy_.attach(dispatcher_, model_);
    if (auto stage = c.find<platform::display::Stage>()) stage_ = stage.get();
    if (auto places = c.find<DiscoveryPlaces>()) places_ = *places;
    presenterRoute_ = c.root();
}

// ---- The list and the files -----------------------------------------------------------------------

std::string EndpointChoice::config(std::string_view key) const {
    // The file is parsed anew on every call. An unreadable file throws, but a missing key gives an
    // empty string, since pugixml answers for a null node with empty text.
    const auto path = places_.configPath.empty() ? model::ConfigFile::defaultPath() : places_.configPath;
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str(), pugi::parse_default, pugi::encoding_utf8) || !doc.document_element())
        throw std::runtime_error("config.xml cannot be read");
    return doc.document_element().child(std::string(key).c_str()).text().as_string();
}

EndpointFiles EndpointChoice::files() const {
    return EndpointFiles(places_.storageDirectory.empty() ? settings::StoreDirectories::runtime().storage
                                                          : places_.storageDirectory);
}

// Gives a new vector without the null entries, so callers can loop without testing. The endpoints
// are shared, so marks set through it count, but adding to it or erasing from it does not change
// the Model.
std::vector<ConnectionEndpointPtr> EndpointChoice::endpoints() const {
    std::vector<ConnectionEndpointPtr> list;
    if (!model_->offlineEndpoints) return list;
    for (const auto& entry : *model_->offlineEndpoints)
        if (entry) list.push_back(entry);
    return list;
}

void EndpointChoice::ensureEndpointList() {
    if (!model_->offlineEndpoints) model_->offlineEndpoints = std::make_shared<std::vector<ConnectionEndpointPtr>>();
}

void EndpointChoice::appendEndpoint(const ConnectionEndpointPtr& endpoint, bool atFront) {
    ensureEndpointList();
    auto& list = *model_->offlineEndpoints;
    if (atFront) list.insert(list.begin(), endpoint);
    else list.push_back(endpoint);
}

// Creating also registers: the endpoint is in the Model's list on return, at the front when custom
// and at the end otherwise.
ConnectionEndpointPtr EndpointChoice::_createEndpointVO(const std::string& ip, const std::string& name, bool online,
                                                        bool custom) {
    auto endpoint = std::make_shared<ConnectionEndpointVO>();
    endpoint->ip = ip;
    endpoint->name = name;
    endpoint->message = ConnectionEndpointVO::Message{"", name, name};
    endpoint->online = online;
    endpoint->custom = custom;
    appendEndpoint(endpoint, custom);
    return endpoint;
}

// Unlike _createEndpointVO, this leaves the list alone and sets no name.
ConnectionEndpointPtr EndpointChoice::thisMachine() {
    auto endpoint = std::make_shared<ConnectionEndpointVO>();
    endpoint->ip = "localhost";
    endpoint->message = ConnectionEndpointVO::Message{"", THIS_MACHINE, THIS_MACHINE};
    endpoint->online = false;
    return endpoint;
}

void EndpointChoice::saveFindingsServers() {
    if (!files().writeSavedList(endpoints())) fail(kStoreFailed, kFileUnwritable);
}

// ---- Addresses ----------------------------------------------------------------------------------

void EndpointChoice::_setIP() {
    if (!_selectedEndpoint) {
        _invalidateIP();
        return;
    }
    // config throws plain runtime errors; wrapped turns them into the error that callers expect
    // from this step.
    wrapped(kSetIpFailed, kFileError, [this] {
        const ConnectionEndpointVO& endpoint = *_selectedEndpoint;
        Constants::OFFLINE = !endpoint.online;
        if (endpoint.online) {
            Constants::ENDPOINT = endpoint.ip;
            const std::string& a = endpoint.ip;
            // The order of the tests decides: an address that contains both "dev" and ".com" takes
            // the ".com" key.
            std::string key = a.find(".com") != std::string::npos   ? "com_auth_endpoint"
                              : a.find("dev") != std::string::npos  ? "dev_auth_endpoint"
                              : a.find(".net") != std::string::npos ? "net_auth_endpoint"
                                                                    : "quorm_auth_endpoint";
            const std::string auth = config(key);
            // Authentication and token requests share one address, taken from the configuration
            // and not from the endpoint. Without a router, or a server of that name, the step is
            // skipped.
            for (const auto& name : {ServerRouter::AUTHENTICATION_SERVER, ServerRouter::TOKEN_SERVER})
                if (auto server = model_->serverRouter ? model_->serverRouter->getServerByName(name) : nullptr)
                    server->ip = auth;
        } else {
            Constants::SERVICE_ADDRESS = endpoint.ip;
            std::string url = config("offline_endpoint");
            if (auto at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, endpoint.ip);
            Constants::ENDPOINT = url;
        }
    });
}

// Clears the marks of the listed endpoints only; a chosen endpoint that is not in the list keeps
// its own.
void EndpointChoice::_invalidateIP() {
    Constants::OFFLINE = true;
    Constants::SERVICE_ADDRESS.clear();
    Constants::ENDPOINT.clear();
    for (const auto& e : endpoints()) e->selected = e->failed = false;
}

// ---- Network search (ServerSearch runs it; the list is kept here) ----------------------------------

int EndpointChoice::searchTimeMs() const {
    std::string text;
    try {
        text = config("udp_search_time");
    } catch (const std::exception&) {
        return ServerSearch::DEFAULT_SEARCH_TIME;
    }
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number from 1 to 600000. "5000" gives 5000, while "5s", "0" and
    // "700000" all fall back to the default.
    if (text.empty() || *end != '\0' || value <= 0 || value > 600000) return ServerSearch::DEFAULT_SEARCH_TIME;
    return static_cast<int>(value);
}

void EndpointChoice::_broadcastSearch(int portIn, int portOut, std::function<void()> endStep) {
    // When a search is already running, this request is dropped and its endStep never runs.
    if (searchRunning()) return;
    search_.start(*loop_, *model_, portIn, portOut, searchTimeMs(), std::move(endStep));
}

bool EndpointChoice::_hasResponded(const std::string& address) const {
    for (const auto& e : endpoints())
        if (e->ip == address) return true;
    return false;
}

void EndpointChoice::_onEndpointBroadcastFound(const std::string& sender, const sockwire::events::AnnouncementMatch& match) {
    auto endpoint = std::make_shared<ConnectionEndpointVO>();
    endpoint->ip = sender;
    endpoint->message = ConnectionEndpointVO::Message{match[0], match[1], match[2]};
    // If the current choice answers the search, its new entry carries the selected mark from the
    // start. No name is set, so the ENDPOINT_CONNECTED of such an endpoint has no data.
    endpoint->selected = _selectedEndpoint && _selectedEndpoint->ip == sender;
    appendEndpoint(endpoint);
}

void EndpointChoice::_onEndpointSearchEnded() {
    if (!Constants::TEST_MODE) saveFindingsServers();
}

void EndpointChoice::_onEnpointSearchTimeOut() {
    // The hook has to come before fail, which throws and so ends the method.
    if (search_.takeCouldNotListen() && !Constants::IGNORE_LOCAL_SERVER_ERROR) onLocalServerUnreachable();
    fail(kSearchTimedOut, kUdpFailed);
}

// ---- Check --------------------------------------------------------------------------------------

void EndpointChoice::_simulateAMF(int timeOutMs) {
    busy_.show();
    // Done before the ping, so the shared address is already the new one when the request goes
    // out.
    _setIP();
    onCheckSent();
    // Raised before the ping is sent, so even an immediate answer finds the check open.
    busy_.startCheck();
    auto user = model_->serverRouter ? model_->serverRouter->getServerByName(ServerRouter::USER_SERVER) : nullptr;
    auto self = this->self<EndpointChoice>();
    auto responder = makeSelfResponder();
    if (!services_ || !pingService(*services_, user, timeOutMs ? timeOutMs : Constants::DATA_REFRESH_TIME, responder, presenter())) {
        // Nothing can ping: the check fails on a later turn.
        loop_->defer([self] {
            ServiceFault f;
            f.faultString = ServiceFault::SEND_FAILED;
            self->fault(f);
        });
    }
}

void EndpointChoice::result(const ServiceResult&) {
    // The first answer ends the check, and anything later stops here. Without this test a late
    // answer could choose an endpoint after the check had been given up.
    if (!busy_.endCheck()) return;
    busy_.remove();
    onCheckEnded();
    _selectEndpointInternally();
    // The exchange lowers the flag as it reads it, so one choice asks for the versions once.
    if (std::exchange(model_->refreshServiceInfo, false)) {
        // The versions of the server just chosen, on the display's frame clock like the popup's own delays.
        auto self = this->self<EndpointChoice>();
        if (stage_) stage_->juggler().delayCall([self] { self->_popupAboutRefresh(); }, REFRESH_VERSIONS_DELAY);
        else _popupAboutRefresh();
    }
}

void EndpointChoice::fault(const ServiceFault&) {
    if (!busy_.endCheck()) return;
    busy_.remove();
    onCheckEnded();
    _updateServerInfo(false);
    _onSelectionFailure();
}

void EndpointChoice::_popupAboutRefresh() {
    auto self = this->self<EndpointChoice>();
    event::ServiceInformationEvent refresh(event::ServiceInformationEvent::REFRESH_SERVICE_LIST);
    // The event carries a callback for its receiver, which brings control back to
    // onVersionsRefreshed; the callback owns the command, so it stays alive until then.
    refresh.data = std::function<void()>([self] { self->onVersionsRefreshed(); });
    dispatcher_->dispatchEvent(refresh);
}

// ---- Marking, choosing, failing -----------------------------------------------------------------

void EndpointChoice::_updateServerInfo(bool connected) {
    if (!_selectedEndpoint) return;
    _selectedEndpoint->selected = connected;
    _selectedEndpoint->failed = !connected;
    // Goes by address, so every entry with the chosen ip gets the mark and all others lose theirs.
    for (const auto& e : endpoints())
        e->selected = e->ip == _selectedEndpoint->ip ? _selectedEndpoint->selected : false;
    model_->selectedEndpoint = _selectedEndpoint;
}

void EndpointChoice::_storeEndpointInfo() {
    // Expects a chosen endpoint; _selectEndpointInternally has tested it before the call.
    if (!files().writeStoredChoice(*_selectedEndpoint, model_->rememberUser, model_->stayConnected))
        fail(kStoreFailed, kFileUnwritable);
}

void EndpointChoice::_selectEndpointInternally() {
    if (!_selectedEndpoint || !_selectedEndpoint->canBeChosen()) {
        _onSelectionFailure();
        return;
    }
    _updateServerInfo(true);
    // Throws when the file cannot be written, in which case ENDPOINT_CONNECTED is not dispatched.
    _storeEndpointInfo();
    _setIP();
    AppEvent connected(AppEvent::ENDPOINT_CONNECTED);
    if (_selectedEndpoint->name) connected.data = *_selectedEndpoint->name;  // its name, when it has one
    dispatcher_->dispatchEvent(connected);
    model_->selectedEndpointUnavailable = false;
    model_->selectedEndpoint = _selectedEndpoint;
    onChosen();
}

void EndpointChoice::_onSelectionFailure(bool isRestoringConfig) {
    // A ping may still be out, for instance when the defaults are restored during a check; its
    // answer is then ignored.
    busy_.dropCheck();
    onCheckEnded();
    _invalidateIP();
    // _invalidateIP has just wiped every failed mark, including those from fault, so the mark for
    // the chosen address is set again here. When restoring the defaults, the list stays unmarked.
    if (!isRestoringConfig && _selectedEndpoint)
        for (const auto& e : endpoints()) e->failed = e->ip == _selectedEndpoint->ip;
    dispatcher_->dispatchEvent(AppEvent(AppEvent::ENDPOINT_FAILED));
    onNoChoice();
}

// Never returns: the hook lets a derived command clean up, then the error is thrown.
void EndpointChoice::fail(const std::string& message, error::ErrorId id) {
    beforeFailing();
    throw error::VDLError(message, id);
}

// The presenter of the loop's boundary, reached as the boundary reaches it (Core's uncaught-error
// handler dispatches on the root view), without a throw: nothing is unwound.
void EndpointChoice::report(const std::string& message, error::ErrorId id) {
    // Without a presenter the message is dropped silently.
    if (auto* to = presenter().get()) presentError(*to, error::VDLError(message, std::move(id)));
}

// A VDLError passes through with its own message and id, and any other standard exception is
// replaced by the given pair. Exceptions outside std::exception are not caught.
void EndpointChoice::wrapped(const std::string& message, const error::ErrorId& id, const std::function<void()>& step) {
    try {
        step();
    } catch (const error::VDLError&) {
        throw;
    } catch (const std::exception&) {
        fail(message, id);
    }
}

}  // namespace vindel::control::command
