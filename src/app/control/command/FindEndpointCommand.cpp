/*
 * Finds the server the app will work with and reports the outcome to the event's responder. On iOS
 * a validation file is fetched first; on Windows the local machine may be pinged. Those paths lead
 * to _configureInitialEndpoints, which fills the endpoint list and then reuses a stored choice,
 * takes the local machine or searches the network. Work continues in later callbacks, which hold
 * the command through a shared self. They share the selected endpoint, one loading timer with one
 * pending step, and answered_, which lets a single answer through.
 */
#include "app/control/command/FindEndpointCommand.h"

#include <pugixml.hpp>

#include "app/brevio/utils/Information.h"
#include "app/business/service/ServerRouter.h"
#include "app/business/service/Services.h"
#include "app/control/command/ServicePing.h"
#include "app/error/ErrorCodes.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/FindEndpointEvent.h"
#include "app/control/event/ShowConnectionPopupEvent.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "platform/events/EventDispatcher.h"

namespace vindel::control::command {

using business::service::ServerRouter;
using event::AppEvent;
using model::Constants;

namespace {

// kUdpFailed goes with fail; kFileRepaired goes with report, after which the search continues.
const std::string kUdpFailed(error::ErrorCodes::UPD_ROUTINE_FAILED);
constexpr int kFileError = error::ErrorCodes::FILE;
const std::string kFileRepaired(error::ErrorCodes::SERVER_FILE_REPAIRED);

const std::string kCopyFailed =
    "[UDPSocketCommand._onValidationFileExists] Não foi possível criar o arquivo de valiação. Device storage full.";
const std::string kWithoutFileFailed =
    "[UDPSocketCommand._onValidationFileDoesntExist] Houve um erro ao validar arquivo de servidor.";
const std::string kConfigureFailed =
    "[UDPSocketCommand._configureInitialEndpoints] Houve um erro na configuração inicial dos servidores.";
const std::string kServersFileFailed =
    "[UDPSocketCommand._extractIPFromFile] Erro ao acessar arquivo com informações dos servidores. Reinicie a "
    "aplicação para escolher um novo servidor.";
const std::string kChoiceMalformed =
    "[UDPSocketCommand._extractIPFromFile] O arquivo com informações do servidor offline está mal formado e foi "
    "deletado. Reinicie a aplicação para escolher um novo servidor.";
const std::string kChoiceUnreadable =
    "[UDPSocketCommand._extractIPFromFile] Erro ao acessar arquivo com informações do servidor.";
const std::string kStoredServerFailed =
    "[UDPSocketCommand._storedServer] Houve um erro na busca de um arquivo de configuração do servidor.";

// Success is judged by whether the file is gone and not by remove's error code, so a file that was
// never there counts as deleted.
void removeOrThrow(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (std::filesystem::exists(path, ec)) throw std::runtime_error("could not delete " + path.filename().string());
}

// Configuration keys whose values mark an address as online in _isOnlineEndpoint.
const char* const kOnlineKeys[] = {"quorm_endpoint", "aceite_endpoint", "homolog_endpoint",
                                   "blemo_endpoint", "com_endpoint", "net_endpoint",
                                   "migration_endpoint", "migration_integrated_endpoint",
                                   "dev_endpoint", "devel_endpoint"};

struct TestEntry {
    const char* key;
    const char* name;
};
// Used in test mode only, where each row becomes an online entry in this order.
const TestEntry kTestEntries[] = {{"migration_endpoint", "MIGRAÇÃO"}, {"quorm_endpoint", "QUORM"},
                                  {"net_endpoint", "NET"}, {"migration_integrated_endpoint", "MIGRAÇÃO INTEGRADA"},
                                  {"com_endpoint", "PRODUÇÃO"}, {"dev_endpoint", "DESENVOLVIMENTO"},
                                  {"aceite_endpoint", "ACEITE"}, {"homolog_endpoint", "HOMOLOGAÇÃO"}};

}  // namespace

// ---- Entry --------------------------------------------------------------------------------------

void FindEndpointCommand::execute(platform::events::Event& event) {
    // An event of another type is ignored without an answer.
    auto* find = dynamic_cast<event::FindEndpointEvent*>(&event);
    if (!find) return;
    onLoad_ = find->onLoad;
    responder_ = find->responder;
    portIn_ = find->portIn;
    portOut_ = find->portOut;
    // Runs before either path, since both lead to code that adds entries to the list.
    ensureEndpointList();
    if (brevio::utils::Information::isIOS()) _checkForValidationFile();
    else _onValidationFileDoesntExist();
}

// ---- Validation file (iOS) ----------------------------------------------------------------------

bool FindEndpointCommand::takeValidation() {
    // Completion, failure and the timer all compete for the fetch. The exchange lets the first one
    // through; for the others the flag is already false and they stop.
    if (!std::exchange(validationPending_, false)) return false;
    // Never dropped inside its own callback.
    if (auto handle = std::move(validationRequest_)) loop_->defer([h = std::move(handle)]() mutable { h.reset(); });
    return true;
}

void FindEndpointCommand::_checkForValidationFile() {
    // Without services nothing can be fetched, so the search goes on as if the file did not exist.
    if (!services_) {
        _onValidationFileDoesntExist();
        return;
    }
    // Held by the callbacks, so the command stays alive while the fetch is pending.
    auto self = this->self<FindEndpointCommand>();
    platform::http::Request request;
    request.url = places().validationSite + VALIDATION_PATH;
    request.idleTimeoutMs = TIMER_LOAD_TIMEOUT;  // the guard decides sooner in any case
    platform::http::Callbacks callbacks;
    callbacks.onStatus = [self](int status, const platform::http::Headers&) { self->validationStatus_ = status; };
    callbacks.onComplete = [self](const std::string& body) {
        if (!self->takeValidation()) return;
        // A completed request can still carry an error status: 404 comes through here and counts
        // as no file, while 200 to 299 passes the body on.
        if (self->validationStatus_ < 200 || self->validationStatus_ > 299) {
            self->cancelLoadingTimer();
            self->_onValidationFileDoesntExist();
            return;
        }
        self->_onValidationFileExists(body);
    };
    callbacks.onFailure = [self](const platform::http::Failure&) {
        if (!self->takeValidation()) return;
        self->cancelLoadingTimer();
        self->_onValidationFileDoesntExist();
    };
    // Set before the send, so that a callback finds the fetch pending; with the flag false
    // takeValidation would turn it away.
    validationPending_ = true;
    validationRequest_ = services_->transport().client.send(std::move(request), std::move(callbacks));
    // Capturing this is enough here, because the timer's own callback holds the command.
    _whenLoadingTimerEndsExecute([this] {
        if (takeValidation()) _onValidationFileDoesntExist();  // the fetch is abandoned
    });
}

void FindEndpointCommand::_onValidationFileExists(const std::string& bytes) {
    // The wait is over, so the timer must not start the path without the file as well.
    cancelLoadingTimer();
    const EndpointFiles store = files();
    std::optional<std::string> back;
    try {
        // The old copy goes first, so the text read back below cannot be a leftover from an
        // earlier run.
        if (store.hasValidationCopy()) removeOrThrow(store.validationCopy());
        if (store.writeValidationCopy(bytes)) back = store.readValidationCopy();
    } catch (const std::exception&) {
        // An exception leaves back empty and is then handled like a copy whose bytes differ.
        back.reset();
    }
    // Comparing the bytes read back also finds a copy that was cut short while being written.
    if (!back || *back != bytes) fail(kCopyFailed, kUdpFailed);
    // A copy that reads but carries another version label is not used:
    // _onValidationFileDoesntExist then deletes it, together with any stored choice.
    const ChoiceRead read = EndpointFiles::loadChoice(store.validationCopy());
    if (read.status == FileRead::Read && read.version == Constants::APP_VERSION_LABEL)
        _configureInitialEndpoints(false, true);
    else
        _onValidationFileDoesntExist();
}

// ---- Going on without the file ------------------------------------------------------------------

void FindEndpointCommand::_onValidationFileDoesntExist() {
    wrapped(kWithoutFileFailed, kFileError, [this] {
        // A choice made through the validation file goes with it.
        const EndpointFiles store = files();
        // Without a validation copy the stored choice is left alone and can be reused below.
        if (store.hasValidationCopy()) {
            removeOrThrow(store.validationCopy());
            if (store.hasStoredChoice()) removeOrThrow(store.ipFile());
        }
        if (brevio::utils::Information::isWindows()) _pingLocalhost();
        else _configureInitialEndpoints(false, false);
    });
}

// Tries this machine as the server before anything else. The selection is tentative: a result
// leads to configuring with the local entry, a fault to configuring without it.
void FindEndpointCommand::_pingLocalhost() {
    _selectedEndpoint = thisMachine();
    _setIP();
    busy_.show();
    auto user = model_->serverRouter ? model_->serverRouter->getServerByName(ServerRouter::USER_SERVER) : nullptr;
    auto self = this->self<FindEndpointCommand>();
    // Shared by the result, the fault and the deferred fallback below. Whichever comes first sets
    // it, so the list is configured once.
    auto answered = std::make_shared<bool>(false);
    auto responder = business::service::completionResponder(
        [self, answered] {
            if (!std::exchange(*answered, true)) self->_onLocalhostPingResult();
        },
        [self, answered](const ServiceFault&) {
            if (!std::exchange(*answered, true)) self->_onLocalhostPingFault();
        });
    // When the ping cannot start, the fault is deferred to the loop, so that it too arrives after
    // this method has returned.
    if (!services_ || !pingService(*services_, user, Constants::DATA_REFRESH_TIME, responder, presenter()))
        loop_->defer([self, answered] {
            if (!std::exchange(*answered, true)) self->_onLocalhostPingFault();
        });
}

void FindEndpointCommand::_onLocalhostPingResult() {
    busy_.removeOwn();
    configureReporting(true);
}

void FindEndpointCommand::_onLocalhostPingFault() {
    busy_.removeOwn();
    // Withdraws the tentative selection; otherwise this machine would stay selected although it
    // did not respond.
    _selectedEndpoint = nullptr;
    configureReporting(false);
}

// Runs from the ping's outcome, where a VDLError is turned into a Failed answer. failureAnswer_ is
// None during the configuration, a value answer() ignores, and is NoEndpoint again before the
// error is answered or after a normal return.
void FindEndpointCommand::configureReporting(bool withLocal) {
    failureAnswer_ = Answer::None;
    try {
        _configureInitialEndpoints(withLocal, false);
    } catch (const error::VDLError& e) {
        failureAnswer_ = Answer::NoEndpoint;
        answer(Answer::Failed, &e);
        return;
    }
    failureAnswer_ = Answer::NoEndpoint;
}

// ---- Configuring the list -----------------------------------------------------------------------

void FindEndpointCommand::extractAndCreateSavedServes() {
    const EndpointFiles store = files();
    ListRead read = store.loadSavedList();
    if (read.status != FileRead::Read) {
        // Reported and repaired; the search goes on with what is left of it (and the stored choice).
        read.servers = store.repairSavedList();
        report(kServersFileFailed, kFileRepaired);
    }
    // A custom server is created as not online whatever the file says; the others keep their
    // stored flag.
    for (const auto& server : read.servers) {
        if (server.name == CUSTOM_SERVER) _createEndpointVO(server.ip, server.name, false, true);
        else _createEndpointVO(server.ip, server.name, server.isOnline);
    }
}

// Works in two stages: it first fills the endpoint list, then picks the way to choose from it.
// withLocal and validationFile are never both true in the calls made here.
void FindEndpointCommand::_configureInitialEndpoints(bool withLocal, bool validationFile) {
    wrapped(kConfigureFailed, kFileError, [&] {
        config("com_endpoint");  // the file must read
        const EndpointFiles store = files();
        ConnectionEndpointPtr local;
        if (withLocal) local = _createEndpointVO("localhost", THIS_MACHINE, false);
        if (Constants::TEST_MODE) {
            // Test mode ignores the saved list and takes its entries from the configuration.
            for (const auto& entry : kTestEntries) _createEndpointVO(config(entry.key), entry.name, true);
        } else if (!_findedOnline) {
            if (store.hasSavedList()) extractAndCreateSavedServes();
            else _createEndpointVO(config(validationFile ? "net_endpoint" : "com_endpoint"), ONLINE_NAME, true);
            // Keeps a second pass by the same command from adding the online entries again.
            _findedOnline = true;
        }
        // Only an unreadable file is dealt with here. One that reads but has no address goes on to
        // _extractIPFromFile, which deletes it.
        if (!validationFile && !withLocal && store.hasStoredChoice() &&
            EndpointFiles::loadChoice(store.ipFile()).status == FileRead::Unreadable) {
            // Reported and deleted: the search goes on as without a stored choice. One that cannot
            // be deleted fails below as before.
            store.deleteStoredChoice();
            if (!store.hasStoredChoice()) report(kChoiceUnreadable, kFileRepaired);
        }
        // The order decides: a local machine that responded wins over a stored choice, and a
        // validation file or stored choice wins over the network search. The search is for a first
        // run with neither a choice nor a saved list. With a saved list but no choice, no server
        // is picked automatically.
        if ((store.hasStoredChoice() || validationFile) && !withLocal) {
            _extractIPFromFile(validationFile);
        } else if (withLocal) {
            _selectedEndpoint = local;  // this search's entry, wherever the saved list put others
            _selectEndpointInternally();
        } else if (!store.hasSavedList()) {
            if (!Constants::SERVIDOR_LOCAL) _broadcastSearch(portIn_, portOut_, [this] { _firstConfigSearch(); });
        } else {
            _onSelectionFailure();
        }
    });
}

// ---- Reusing the stored choice ------------------------------------------------------------------

bool FindEndpointCommand::_isOnlineEndpoint(ConnectionEndpointVO& endpoint) {
    for (const char* key : kOnlineKeys) {
        std::string value = config(key);
        // The empty check keeps a blank configuration value from matching an endpoint that has no
        // address. The comparison is exact, so a different port or prefix does not match.
        if (!value.empty() && value == endpoint.ip) return true;
    }
    return false;
}

void FindEndpointCommand::_extractIPFromFile(bool validationFile) {
    const EndpointFiles store = files();
    const auto path = validationFile ? store.validationCopy() : store.ipFile();
    const ChoiceRead read = EndpointFiles::loadChoice(path);
    if (read.status != FileRead::Read) fail(kChoiceUnreadable, kFileError);  // the file stays
    if (read.choice.ip.empty()) {
        // Deleted before the failure is raised, so the next start does not meet the same file. The
        // error code form of remove does not throw on a file system error, which would hide the
        // message below.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        fail(kChoiceMalformed, kUdpFailed);
    }
    // Must be set before _storedEndpoint, which reads it to decide on the replacement address.
    _lastIpIsOnline = read.choice.isOnline;
    ConnectionEndpointPtr endpoint;
    try {
        endpoint = _storedEndpoint(read.choice);
    } catch (const std::exception&) {
        const error::VDLError unchosen(kStoredServerFailed, kFileError);
        answer(Answer::Failed, &unchosen);  // nothing is chosen
        return;
    }
    // Assigned only after the endpoint was built, so a failure above leaves the earlier selection
    // untouched.
    _selectedEndpoint = endpoint;
    _selectEndpointInternally();
}

// Rebuilds an endpoint from the stored choice. An address found in the configuration is online.
// One stored as online but no longer configured is replaced by the current com_endpoint value, so
// an outdated address is not reused. Any other keeps its address and is treated as a local server.
ConnectionEndpointPtr FindEndpointCommand::_storedEndpoint(const StoredChoice& stored) {
    auto endpoint = std::make_shared<ConnectionEndpointVO>();
    endpoint->ip = stored.ip;
    endpoint->name = stored.name;
    endpoint->message = ConnectionEndpointVO::Message{STORED_SOURCE, stored.name, stored.guid};
    endpoint->selected = true;
    if (_isOnlineEndpoint(*endpoint)) {
        endpoint->online = true;
    } else if (_lastIpIsOnline) {
        endpoint->ip = config("com_endpoint");
        endpoint->online = true;
    }
    return endpoint;
}

// ---- Choosing after a network search --------------------------------------------------------------

// An end step for a search made while a stored choice exists (nothing sets it).
void FindEndpointCommand::_ipConfiguredFindOthersSearch() {
    if (auto main = endpoints().empty() ? nullptr : _mainEndpoint()) {
        _selectedEndpoint = main;
        _simulateAMF();
    } else if (!onLoad_) {
        dispatcher_->dispatchEvent(event::ShowConnectionPopupEvent(event::ShowConnectionPopupEvent::TYPE_OPTIONS));
    } else {
        _onSelectedEndpointUnavailableFailure();
    }
}

ConnectionEndpointPtr FindEndpointCommand::_mainEndpoint() const {
    // The stored choice is matched by address alone; a differing name does not matter. Null means
    // no stored choice or no entry with its address.
    auto stored = files().readStoredChoice();
    if (!stored) return nullptr;
    for (const auto& e : endpoints())
        if (e->ip == stored->ip) return e;
    return nullptr;
}

void FindEndpointCommand::_onSelectedEndpointUnavailableFailure() {
    // Set before the answer, so that the responder already sees it in the model.
    model_->selectedEndpointUnavailable = true;
    answer(Answer::Unavailable);
}

// One offline entry is enough for null. With online entries only, the last whose address contains
// .com wins, and null is still possible when none does.
ConnectionEndpointPtr FindEndpointCommand::_areThereOnlyOnlineEndpoints() const {
    ConnectionEndpointPtr found;
    for (const auto& e : endpoints()) {
        if (!e->online) return nullptr;
        if (e->ip.find(".com") != std::string::npos) found = e;
    }
    return found;
}

// Three online entries and one offline give the offline one; with two offline the choice is
// ambiguous and the result is null.
ConnectionEndpointPtr FindEndpointCommand::_isThereOneOfflineEndpoint() const {
    ConnectionEndpointPtr found;
    int count = 0;
    for (const auto& e : endpoints())
        if (!e->online) {
            found = e;
            ++count;
        }
    return count == 1 ? found : nullptr;
}

void FindEndpointCommand::_firstConfigSearch() {
    if (endpoints().empty()) fail("[UDPSocketCommand._firstConfigSearch] Nenhum servidor encontrado na rede!", kUdpFailed);
    // Asked in this order, a single local server wins over online ones: its presence makes the
    // first call return null and the second return it. Two local servers leave both null, and the
    // user or the failure path takes over.
    auto chosen = _areThereOnlyOnlineEndpoints();
    if (!chosen) chosen = _isThereOneOfflineEndpoint();
    if (!chosen) {
        if (!onLoad_) {  // outside the start-up the user chooses in the popup
            dispatcher_->dispatchEvent(event::ShowConnectionPopupEvent(event::ShowConnectionPopupEvent::TYPE_OPTIONS));
            return;
        }
        _onSelectionFailure();
        return;
    }
    _selectedEndpoint = chosen;
    _simulateAMF();
}

// ---- Answering ----------------------------------------------------------------------------------

void FindEndpointCommand::onCheckSent() {
    // During start-up a check without a reply must not hold the app, so the timer ends it as a
    // failed selection. This replaces any step still waiting.
    if (onLoad_) _whenLoadingTimerEndsExecute([this] { _onSelectionFailure(); });
}

void FindEndpointCommand::onNoChoice() {
    if (onLoad_) answer(Answer::NoEndpoint);
    else dispatcher_->dispatchEvent(event::ShowConnectionPopupEvent(event::ShowConnectionPopupEvent::TYPE_OPTIONS));
}

void FindEndpointCommand::answer(Answer how, const error::VDLError* error) {
    // The first answer stands; later ones, such as a timer firing after a result, are dropped.
    if (answered_ != Answer::None || how == Answer::None) return;
    // Returns before answered_ is set, so without a responder these two do not use up the answer,
    // and a later NoEndpoint can still set the start-up flag.
    if (!responder_ && (how == Answer::Endpoint || how == Answer::Failed)) return;
    // Recorded before the responder is called, so an answer triggered from inside that call is
    // ignored.
    answered_ = how;
    switch (how) {
        case Answer::Endpoint:
            responder_->callResult(_selectedEndpoint);
            return;
        case Answer::Failed: {
            ServiceFault f;
            // An id of A and a message of B give the text A#B, repeated in the detail and message.
            // Without an error these texts keep their defaults.
            if (error) {
                f.faultCode = error->id;
                f.faultString = error->id + "#" + error->message;
            }
            f.faultDetail = f.faultString;
            f.message = f.faultString;
            responder_->callFault(f);
            return;
        }
        case Answer::NoEndpoint:
            // Only the start-up search answers a start-up: a popup's failure must not reopen it later.
            if (onLoad_) model_->showConnectionOnStartup = true;
            [[fallthrough]];
        case Answer::Unavailable:
            if (responder_) responder_->callFault(ServiceFault{});  // "none": no endpoint could be chosen
            return;
        case Answer::None:
            return;
    }
}

// ---- Start-up guard -----------------------------------------------------------------------------

void FindEndpointCommand::_whenLoadingTimerEndsExecute(std::function<void()> step) {
    auto self = this->self<FindEndpointCommand>();  // first: the old timer may be the last holder
    // There is one timer and one step: a new call replaces the waiting step and starts the full
    // delay again.
    _endOfLoadingTimerCallback = std::move(step);
    if (_appLoadTimer) loop_->clearTimeout(_appLoadTimer);
    _appLoadTimer = loop_->setTimeout(TIMER_LOAD_TIMEOUT, [self] { self->_onLoadingTimerEnded(); });
}

void FindEndpointCommand::_onLoadingTimerEnded() {
    // The id is cleared and the step moved out before it runs, because the step may arm the timer
    // again; clearing afterwards would wipe the new one.
    _appLoadTimer = 0;
    if (auto step = std::exchange(_endOfLoadingTimerCallback, nullptr)) step();
}

// Can be called with no timer running, since an id of 0 means none. Emptying the step also
// releases what it captured.
void FindEndpointCommand::cancelLoadingTimer() {
    auto self = this->self<FindEndpointCommand>();  // the timer may be the last holder
    if (_appLoadTimer && loop_) loop_->clearTimeout(_appLoadTimer);
    _appLoadTimer = 0;
    _endOfLoadingTimerCallback = nullptr;
}

}  // namespace vindel::control::command
