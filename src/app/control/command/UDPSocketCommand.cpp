/*
 * Finds the server the app talks to, checks it, and sets the global addresses the other services
 * use. An event enters through execute(), which sets the mode; the search then reuses a stored
 * choice, takes a local server that answers a ping, or listens on the network for announcements.
 * Candidates gather in the model's endpoint list, and _selectedEndpoint carries the one under
 * trial. The paths end in _selectEndpointInternally() or _onSelectionFailure(), or in a thrown
 * error, and answer() lets one answer through per command. Timers and callbacks hold the command
 * alive while it waits.
 */
#include "app/control/command/UDPSocketCommand.h"

#include <arpa/inet.h>

#include <cerrno>
#include <algorithm>
#include <cstdlib>

#include <pugixml.hpp>

#include "app/brevio/utils/Information.h"
#include "app/business/service/ServerRouter.h"
#include "app/business/service/Services.h"
#include "app/control/command/ServicePing.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/FindEndpointEvent.h"
#include "app/control/event/ShowConnectionPopupEvent.h"
#include "app/control/event/UpdateServerStatusEvent.h"
#include "app/model/ConfigFile.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/settings/StoreFiles.h"
#include "app/sockwire/events/ClientEvent.h"
#include "app/sockwire/sockets/SocketError.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"

namespace vindel::control::command {

using business::service::ServerRouter;
using event::AppEvent;
using model::Constants;
using view::popups::vo::ConnectionEndpointVO;

namespace {

const std::string kUdpFailed(error::ErrorCodes::UPD_ROUTINE_FAILED);
constexpr int kFileError = error::ErrorCodes::FILE;
const std::string kFileRepaired(error::ErrorCodes::SERVER_FILE_REPAIRED);
const std::string kFileUnwritable(error::ErrorCodes::SERVER_FILE_UNWRITABLE);  // a save failed: no file is missing
const std::string kThisMachine = "ESTA MÁQUINA";

// The bracketed prefix of these texts names the step that failed, so a reported error can be
// traced back to its method.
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
const std::string kSetIpFailed = "[UDPSocketCommand._setIP] Houve um erro ao configurar IP do servidor.";
const std::string kStoreFailed =
    "[UDPSocketCommand._storeServerInfo] Houve um erro ao armazenar as configurações do servidor.";
const std::string kSearchTimedOut =
    "[UDPSocketCommand._onEnpointSearchTimeOut] Nenhum servidor ativo foi encontrado na rede. Verifique se o "
    "serviço de descoberta do servidor local está em execução.";

// Judges by the outcome: a file that was never there passes, and one that still exists after the
// attempt throws. Callers run it inside a try or wrapped(), which turns the exception into a
// command error.
void removeOrThrow(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (std::filesystem::exists(path, ec)) throw std::runtime_error("could not delete " + path.filename().string());
}

// Keys in config.xml whose values count as online addresses. _isOnlineEndpoint() compares a stored
// address with each of them, so an online server missing here is not recognised when its stored
// choice is read again.
const char* const kOnlineKeys[] = {"quorm_endpoint", "aceite_endpoint", "homolog_endpoint",
                                   "blemo_endpoint", "com_endpoint", "net_endpoint",
                                   "migration_endpoint", "migration_integrated_endpoint",
                                   "dev_endpoint", "devel_endpoint"};

// Pairs a config.xml key, which gives the address, with the name shown for it. In test mode these
// entries take the place of the saved list.
struct TestEntry {
    const char* key;
    const char* name;
};
const TestEntry kTestEntries[] = {{"migration_endpoint", "MIGRAÇÃO"}, {"quorm_endpoint", "QUORM"},
                                  {"net_endpoint", "NET"}, {"migration_integrated_endpoint", "MIGRAÇÃO INTEGRADA"},
                                  {"com_endpoint", "PRODUÇÃO"}, {"dev_endpoint", "DESENVOLVIMENTO"},
                                  {"aceite_endpoint", "ACEITE"}, {"homolog_endpoint", "HOMOLOGAÇÃO"}};


}  // namespace

UDPSocketCommand::UDPSocketCommand() = default;

// Its timers hold the command, so none is pending when it goes.
UDPSocketCommand::~UDPSocketCommand() = default;

// ---- Entry --------------------------------------------------------------------------------------

void UDPSocketCommand::execute(platform::events::Event& event) {
    // The mode is set before any step runs, because later steps ask startUp() whether to show the
    // busy sign and the popup or just to answer the responder. Events of other classes are
    // ignored.
    if (auto* find = dynamic_cast<event::FindEndpointEvent*>(&event)) {
        mode_ = find->onLoad ? Mode::StartUpSearch : Mode::PopupSearch;
        responder_ = find->responder;
        portIn_ = find->portIn;
        portOut_ = find->portOut;
        _findEndpoint();
    } else if (auto* notice = dynamic_cast<event::UpdateServerStatusEvent*>(&event)) {
        mode_ = Mode::FailureNotice;
        _updateServerStatus(notice->URLwithIp, notice->answered);
    } else if (dynamic_cast<event::ShowConnectionPopupEvent*>(&event)) {
        mode_ = Mode::PopupSearch;
        _showConnectionPopup(event);
    }
}

void UDPSocketCommand::_findEndpoint() {
    // Created here so that the steps below share one list through the model. An existing list is
    // kept, so entries from an earlier search stay in it.
    if (!model_->offlineEndpoints) model_->offlineEndpoints = std::make_shared<std::vector<ConnectionEndpointPtr>>();
    if (brevio::utils::Information::isIOS()) _checkForValidationFile();
    else _onValidationFileDoesntExist();
}

// ---- Validation file (iOS) ----------------------------------------------------------------------

bool UDPSocketCommand::takeValidation() {
    // Completion, failure and the loading guard compete to end the fetch. The exchange lets the
    // first one through; the others get false and must do nothing, or the search would go on
    // twice.
    if (!std::exchange(validationPending_, false)) return false;
    // Never dropped inside its own callback.
    if (auto handle = std::move(validationRequest_)) loop_->defer([h = std::move(handle)]() mutable { h.reset(); });
    return true;
}

void UDPSocketCommand::_checkForValidationFile() {
    // Without services there is no HTTP client to fetch with, so the search goes on as if the file
    // were absent.
    if (!services_) {
        _onValidationFileDoesntExist();
        return;
    }
    auto self = this->self<UDPSocketCommand>();
    platform::http::Request request;
    request.url = VALIDATION_SITE + VALIDATION_PATH;
    request.idleTimeoutMs = TIMER_LOAD_TIMEOUT;  // the guard decides sooner in any case
    platform::http::Callbacks callbacks;
    // The status comes apart from the body, so it is kept here for onComplete to judge.
    callbacks.onStatus = [self](int status, const platform::http::Headers&) { self->validationStatus_ = status; };
    callbacks.onComplete = [self](const std::string& body) {
        if (!self->takeValidation()) return;
        // Only a 2xx body counts as the file. A 404, for example, may still complete with an error
        // page as its body, and that must not be written as the validation copy.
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
    // Set before send(), so that whichever callback comes first finds the fetch still pending.
    validationPending_ = true;
    validationRequest_ = services_->transport().client.send(std::move(request), std::move(callbacks));
    // The bare `this` holds because the guard's timer keeps the command alive. If the guard fires
    // first, takeValidation() gives up the request and the search goes on without the file.
    _whenLoadingTimerEndsExecute([this] {
        if (takeValidation()) _onValidationFileDoesntExist();  // the fetch is abandoned
    });
}

void UDPSocketCommand::_onValidationFileExists(const std::string& bytes) {
    cancelLoadingTimer();
    const EndpointFiles store = files();
    // Holds what was read back from disk. It stays empty when deleting, writing or reading fails,
    // so the single comparison below covers all of these cases.
    std::optional<std::string> back;
    try {
        if (store.hasValidationCopy()) removeOrThrow(store.validationCopy());
        if (store.writeValidationCopy(bytes)) back = store.readValidationCopy();
    } catch (const std::exception&) {
        back.reset();
    }
    // Comparing the bytes catches a copy that was cut short, as on a full disk. fail() throws, so
    // nothing below runs with a partial file.
    if (!back || *back != bytes) fail(kCopyFailed, kUdpFailed);
    // The copy decides only when it reads and its version equals this app's label. Otherwise the
    // next step deletes it again, and the stored choice with it.
    const ChoiceRead read = EndpointFiles::loadChoice(store.validationCopy());
    if (read.status == FileRead::Read && read.version == Constants::APP_VERSION_LABEL)
        _configureInitialEndpoints(false, true);
    else
        _onValidationFileDoesntExist();
}

// ---- Going on without the file ------------------------------------------------------------------

void UDPSocketCommand::_onValidationFileDoesntExist() {
    wrapped(kWithoutFileFailed, kFileError, [this] {
        // A choice made through the validation file goes with it.
        const EndpointFiles store = files();
        if (store.hasValidationCopy()) {
            removeOrThrow(store.validationCopy());
            if (store.hasStoredChoice()) removeOrThrow(store.ipFile());
        }
        // Only Windows tries a server on the same machine first. The other platforms go straight
        // to the saved data or the network search.
        if (brevio::utils::Information::isWindows()) _pingLocalhost();
        else _configureInitialEndpoints(false, false);
    });
}

void UDPSocketCommand::_pingLocalhost() {
    // A trial entry that is not put in the list. If the ping succeeds,
    // _configureInitialEndpoints() makes its own localhost entry, so the list does not get two
    // from this search.
    auto endpoint = std::make_shared<ConnectionEndpointVO>();
    endpoint->ip = "localhost";
    endpoint->message = ConnectionEndpointVO::Message{"", kThisMachine, kThisMachine};
    endpoint->online = false;
    _selectedEndpoint = endpoint;
    // Must come before the ping: the entry is offline, so this builds the service address from
    // "localhost", and the ping needs that address.
    _setIP();
    if (!startUp()) dispatcher_->dispatchEvent(AppEvent(AppEvent::SHOW_BUSY));
    auto user = model_->serverRouter ? model_->serverRouter->getServerByName(ServerRouter::USER_SERVER) : nullptr;
    auto self = this->self<UDPSocketCommand>();
    // Shared by both callbacks and the deferred step below, so that the first outcome counts and
    // the list is configured once.
    auto answered = std::make_shared<bool>(false);
    auto responder = business::service::completionResponder(
        [self, answered] {
            if (!std::exchange(*answered, true)) self->_onLocalhostPingResult();
        },
        [self, answered](const ServiceFault&) {
            if (!std::exchange(*answered, true)) self->_onLocalhostPingFault();
        });
    // When no ping can be sent, the fault step runs on a later turn of the loop, after this method
    // has returned, just as a real answer would.
    if (!services_ || !pingService(*services_, user, Constants::DATA_REFRESH_TIME, responder))
        loop_->defer([self, answered] {
            if (!std::exchange(*answered, true)) self->_onLocalhostPingFault();
        });
}

void UDPSocketCommand::_onLocalhostPingResult() {
    if (!startUp()) dispatcher_->dispatchEvent(AppEvent(AppEvent::REMOVE_BUSY));
    configureReporting(true);
}

void UDPSocketCommand::_onLocalhostPingFault() {
    if (!startUp()) dispatcher_->dispatchEvent(AppEvent(AppEvent::REMOVE_BUSY));
    // Localhost did not answer, so it must not stay the selection: later steps compare addresses
    // with _selectedEndpoint to mark entries as selected or failed.
    _selectedEndpoint = nullptr;
    configureReporting(false);
}

void UDPSocketCommand::configureReporting(bool withLocal) {
    // This runs from a ping callback, so an error is answered here instead of thrown further. With
    // None, fail() leaves the answer open; otherwise it would send NoEndpoint first, and the
    // Failed answer with the error's text would be dropped as a second one.
    failureAnswer_ = Answer::None;
    try {
        _configureInitialEndpoints(withLocal, false);
    } catch (const error::VDLError& e) {
        failureAnswer_ = Answer::NoEndpoint;
        answer(Answer::Failed, &e);
        return;
    }
    // Restored on the normal path too, because a search started above can still fail later and
    // must then answer by itself.
    failureAnswer_ = Answer::NoEndpoint;
}

// ---- Failure notice -----------------------------------------------------------------------------

bool UDPSocketCommand::urlBelongsTo(std::string_view url, std::string_view ip) {
    // An empty address would match the start of any URL, so it belongs to none.
    if (ip.empty()) return false;
    if (ip.find("://") != std::string_view::npos) {  // an online base URL
        if (url.substr(0, ip.size()) != ip) return false;
        return url.size() == ip.size() || url[ip.size()] == '/';
    }
    std::size_t start = url.find("://");
    start = start == std::string_view::npos ? 0 : start + 3;
    std::size_t end = url.find_first_of(":/?#", start);
    return url.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start) == ip;
}

void UDPSocketCommand::_updateServerStatus(const std::string& urlWithIp, bool answered) {
    auto selected = model_->selectedEndpoint;
    // A notice about another server, such as a late one for a server since replaced, changes
    // nothing.
    if (!selected || !urlBelongsTo(urlWithIp, selected->ip)) return;
    if (answered) {
        // Only one that a failure notice turned off: its addresses are still set.
        if (!selected->failed || selected->selected || Constants::ENDPOINT.empty()) return;
        selected->selected = true;
        selected->failed = false;
        // The selected object need not be the list's own entry: _storedEndpoint() builds a
        // separate one. Entries with the same address are therefore updated too, or the list would
        // go on showing the server as off.
        for (const auto& e : endpoints())
            if (e != selected && e->ip == selected->ip) {
                e->selected = true;
                e->failed = false;
            }
        AppEvent connected(AppEvent::ENDPOINT_CONNECTED);
        if (selected->name) connected.data = *selected->name;
        dispatcher_->dispatchEvent(connected);
        return;
    }
    // Inside a pupil's session a failed ping says nothing the session's own requests will not
    // tell; turning the server off there would leave the next pupil's login dead.
    if (model_->loginData) return;
    // The global addresses are left as they are. That is what lets a later notice that the server
    // answered turn it on again without a new search.
    selected->selected = false;
    selected->failed = true;
    dispatcher_->dispatchEvent(AppEvent(AppEvent::ENDPOINT_FAILED));
}

// ---- Configuring the list -----------------------------------------------------------------------

std::string UDPSocketCommand::config(std::string_view key) const {
    // The file is loaded anew at each call. An unreadable file throws, while a missing key gives
    // an empty string, so callers that need a value must test for it.
    const auto path = CONFIG_PATH.empty() ? model::ConfigFile::defaultPath() : CONFIG_PATH;
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str(), pugi::parse_default, pugi::encoding_utf8) || !doc.document_element())
        throw std::runtime_error("config.xml cannot be read");
    return doc.document_element().child(std::string(key).c_str()).text().as_string();
}

EndpointFiles UDPSocketCommand::files() const {
    // STORAGE_DIRECTORY, when set, takes the place of the runtime's storage directory.
    return EndpointFiles(STORAGE_DIRECTORY.empty() ? settings::StoreDirectories::runtime().storage : STORAGE_DIRECTORY);
}

std::vector<ConnectionEndpointPtr> UDPSocketCommand::endpoints() const {
    // Gives a copy of the list without its null entries. The pointers are shared, so a flag set
    // through the copy reaches the model, while entries added later do not disturb a loop over the
    // copy.
    std::vector<ConnectionEndpointPtr> list;
    if (!model_->offlineEndpoints) return list;
    for (const auto& entry : *model_->offlineEndpoints)
        if (entry) list.push_back(entry);
    return list;
}

void UDPSocketCommand::appendEndpoint(const ConnectionEndpointPtr& endpoint, bool atFront) {
    if (!model_->offlineEndpoints) model_->offlineEndpoints = std::make_shared<std::vector<ConnectionEndpointPtr>>();
    auto& list = *model_->offlineEndpoints;
    if (atFront) list.insert(list.begin(), endpoint);
    else list.push_back(endpoint);
}

ConnectionEndpointPtr UDPSocketCommand::_createEndpointVO(const std::string& ip, const std::string& name, bool online,
                                                          bool custom) {
    auto endpoint = std::make_shared<ConnectionEndpointVO>();
    endpoint->ip = ip;
    endpoint->name = name;
    endpoint->message = ConnectionEndpointVO::Message{"", name, name};
    endpoint->online = online;
    endpoint->custom = custom;
    // Custom entries go to the front, the rest to the end: a saved list of A, custom C and B
    // becomes C, A, B.
    appendEndpoint(endpoint, custom);
    return endpoint;
}

void UDPSocketCommand::extractAndCreateSavedServes() {
    const EndpointFiles store = files();
    ListRead read = store.loadSavedList();
    if (read.status != FileRead::Read) {
        // Reported and repaired; the search goes on with what is left of it (and the stored choice).
        read.servers = store.repairSavedList();
        report(kServersFileFailed, kFileRepaired);
    }
    for (const auto& server : read.servers) {
        // A custom server is known by its name alone. It is entered as offline, whatever the saved
        // entry says.
        if (server.name == CUSTOM_SERVER) _createEndpointVO(server.ip, server.name, false, true);
        else _createEndpointVO(server.ip, server.name, server.isOnline);
    }
}

void UDPSocketCommand::_configureInitialEndpoints(bool withLocal, bool validationFile) {
    wrapped(kConfigureFailed, kFileError, [&] {
        config("com_endpoint");  // the file must read
        const EndpointFiles store = files();
        ConnectionEndpointPtr local;
        // Kept in a variable because the saved list loaded below may put a custom entry before it,
        // so its place in the list says nothing.
        if (withLocal) local = _createEndpointVO("localhost", kThisMachine, false);
        if (Constants::TEST_MODE) {
            for (const auto& entry : kTestEntries) _createEndpointVO(config(entry.key), entry.name, true);
        } else if (!_findedOnline) {
            // The list is filled once; _findedOnline keeps a second pass from adding the same
            // servers again. Without a saved list it starts with one online entry, whose address
            // key depends on whether the validation file decides.
            if (store.hasSavedList()) extractAndCreateSavedServes();
            else _createEndpointVO(config(validationFile ? "net_endpoint" : "com_endpoint"), ONLINE_NAME, true);
            _findedOnline = true;
        }
        // Checked only when the stored choice is about to be used: the validation file or an
        // answering local server takes its place.
        if (!validationFile && !withLocal && store.hasStoredChoice() &&
            EndpointFiles::loadChoice(store.ipFile()).status == FileRead::Unreadable) {
            // Reported and deleted: the search goes on as without a stored choice. One that cannot
            // be deleted fails below as before.
            store.deleteStoredChoice();
            if (!store.hasStoredChoice()) report(kChoiceUnreadable, kFileRepaired);
        }
        // Order of preference: the validation file or a stored choice, then the answering local
        // server, then a network search. A saved list without a choice means that servers were
        // already found but none is chosen, so it ends as a failure instead of a new search.
        if ((store.hasStoredChoice() || validationFile) && !withLocal) {
            _extractIPFromFile(validationFile);
        } else if (withLocal) {
            _selectedEndpoint = local;  // this search's entry, wherever the saved list put others
            _selectEndpointInternally();
        } else if (!store.hasSavedList()) {
            // Set before the search starts; _onEndpointSearchEnded() takes it and runs it once the
            // network has gone quiet.
            _endOfSearchCallback = [this] { _firstConfigSearch(); };
            if (!Constants::SERVIDOR_LOCAL) _broadcastSearch(portIn_, portOut_);
        } else {
            _onSelectionFailure();
        }
    });
}

// ---- Reusing the stored choice ------------------------------------------------------------------

bool UDPSocketCommand::_isOnlineEndpoint(ConnectionEndpointVO& endpoint) {
    for (const char* key : kOnlineKeys) {
        // The whole address must be equal. Empty values are skipped, so a key missing from the
        // file cannot match an empty address.
        std::string value = config(key);
        if (!value.empty() && value == endpoint.ip) return true;
    }
    return false;
}

void UDPSocketCommand::_extractIPFromFile(bool validationFile) {
    const EndpointFiles store = files();
    const auto path = validationFile ? store.validationCopy() : store.ipFile();
    const ChoiceRead read = EndpointFiles::loadChoice(path);
    if (read.status != FileRead::Read) fail(kChoiceUnreadable, kFileError);  // the file stays
    // A file that reads but holds no address is of no use, so it is deleted before the error is
    // thrown; the next start then finds no stored choice. An unreadable file, above, is left in
    // place.
    if (read.choice.ip.empty()) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        fail(kChoiceMalformed, kUdpFailed);
    }
    // Must be set before _storedEndpoint() runs, which uses it to tell a changed online address
    // from a local server.
    _lastIpIsOnline = read.choice.isOnline;
    ConnectionEndpointPtr endpoint;
    try {
        endpoint = _storedEndpoint(read.choice);
    } catch (const std::exception&) {
        const error::VDLError unchosen(kStoredServerFailed, kFileError);
        answer(Answer::Failed, &unchosen);  // nothing is chosen
        return;
    }
    // The stored server is taken without a ping. If it does not respond, a later failure notice
    // turns it off.
    _selectedEndpoint = endpoint;
    _selectEndpointInternally();
}

ConnectionEndpointPtr UDPSocketCommand::_storedEndpoint(const StoredChoice& stored) {
    auto endpoint = std::make_shared<ConnectionEndpointVO>();
    endpoint->ip = stored.ip;
    endpoint->name = stored.name;
    endpoint->message = ConnectionEndpointVO::Message{STORED_SOURCE, stored.name, stored.guid};
    endpoint->selected = true;
    // An address still listed in config.xml is online as it stands. One that was stored as online
    // but is no longer listed gets the current "com_endpoint" address. Anything else is a local
    // server and keeps its own.
    if (_isOnlineEndpoint(*endpoint)) {
        endpoint->online = true;
    } else if (_lastIpIsOnline) {
        endpoint->ip = config("com_endpoint");
        endpoint->online = true;
    }
    return endpoint;
}

// ---- Addresses ----------------------------------------------------------------------------------

void UDPSocketCommand::_setIP() {
    // No selection means no addresses: the old ones are cleared, so requests cannot go on to the
    // previous server.
    if (!_selectedEndpoint) {
        _invalidateIP();
        return;
    }
    wrapped(kSetIpFailed, kFileError, [this] {
        const ConnectionEndpointVO& endpoint = *_selectedEndpoint;
        Constants::OFFLINE = !endpoint.online;
        if (endpoint.online) {
            Constants::ENDPOINT = endpoint.ip;
            const std::string& a = endpoint.ip;
            std::string key = a.find(".com") != std::string::npos   ? "com_auth_endpoint"
                              : a.find("dev") != std::string::npos  ? "dev_auth_endpoint"
                              : a.find(".net") != std::string::npos ? "net_auth_endpoint"
                                                                    : "quorm_auth_endpoint";
            const std::string auth = config(key);
            // These two servers get the authentication address of the chosen environment. A
            // missing router, or a server it does not know, is skipped.
            for (const auto& name : {ServerRouter::AUTHENTICATION_SERVER, ServerRouter::TOKEN_SERVER})
                if (auto server = model_->serverRouter ? model_->serverRouter->getServerByName(name) : nullptr)
                    server->ip = auth;
        } else {
            Constants::SERVICE_ADDRESS = endpoint.ip;
            std::string url = config("offline_endpoint");
            // Puts the address in place of the first "{0}" of the template, 3 being the length of
            // that mark. A template without it is used unchanged.
            if (auto at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, endpoint.ip);
            Constants::ENDPOINT = url;
        }
    });
}

void UDPSocketCommand::_invalidateIP() {
    // With ENDPOINT empty, _updateServerStatus() also ignores a notice that the server answered:
    // there would be no address to go back to. Flags are cleared on the list's entries, while the
    // selection itself is kept.
    Constants::OFFLINE = true;
    Constants::SERVICE_ADDRESS.clear();
    Constants::ENDPOINT.clear();
    for (const auto& e : endpoints()) e->selected = e->failed = false;
}

// ---- Network search -----------------------------------------------------------------------------

bool UDPSocketCommand::isDottedIPv4(std::string_view address) {
    if (address.empty() || address.size() > 15) return false;
    in_addr parsed{};
    return inet_pton(AF_INET, std::string(address).c_str(), &parsed) == 1;
}

int UDPSocketCommand::searchTimeMs() const {
    std::string text;
    try {
        text = config("udp_search_time");
    } catch (const std::exception&) {
        return DEFAULT_SEARCH_TIME;
    }
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Takes whole positive numbers up to 600000, ten minutes. "5000" gives 5000; "5s" stops at the
    // "s" and gives the default, as do an empty text and a number too large for long, which
    // strtol() caps above the limit.
    if (text.empty() || *end != '\0' || value <= 0 || value > 600000) return DEFAULT_SEARCH_TIME;
    return static_cast<int>(value);
}

void UDPSocketCommand::_broadcastSearch(int portIn, int portOut) {
    // One search at a time: a second call would replace the socket and timers of the running one.
    if (broadcast) return;
    _resetEndpointSearchTimer();
    {
        auto self = this->self<UDPSocketCommand>();
        // Each new server restarts the quiet timer, so this second timer bounds the whole search.
        // Its id is zeroed first because it has already fired, and a zero _timer means that the
        // search has already ended.
        searchLimitTimer_ = loop_->setTimeout(searchTimeMs(), [self] {
            self->searchLimitTimer_ = 0;
            if (self->_timer) self->_onEndpointSearchEnded();
        });
    }
    heardServers_ = 0;
    broadcast = true;
    startedSearch_ = true;
    // The callback holds a bare pointer. The search timers keep the command alive until
    // _onEndpointSearchEnded() has closed the socket.
    socket_ = std::make_unique<sockwire::sockets::udp::UDPClientSocket>(
        *loop_, [this](const auto& match, const std::string& sender) { _onEndpointBroadcastFound(match, sender); },
        portIn, portOut);
    socketTimeoutSub_ = socket_->on(sockwire::events::ClientEvent::SERVER_TIMEOUT,
                                    [this](platform::events::Event&) { _onEnpointSearchTimeOut(); });
    if (!startUp()) dispatcher_->dispatchEvent(AppEvent(AppEvent::SHOW_BUSY));
    _client = std::make_unique<sockwire::Client>(socket_.get());
    model_->discoveryPortInUse = false;
    // A socket that cannot start does not end the search. The timers are already running, so it
    // closes in the usual way and goes on with the entries the list already has.
    try {
        _client->startSocket();
    } catch (const sockwire::sockets::SocketError& e) {
        openLocalServerErrorPopup = true;  // deaf for the quiet time
        // Another copy of the app (or another program) listens there: the settings say so.
        model_->discoveryPortInUse = e.errorCode() == EADDRINUSE;
    }
}

bool UDPSocketCommand::_hasResponded(const std::string& address) const {
    // Saved and online entries count as well, so a server that is already listed is not added
    // twice when it announces itself.
    for (const auto& e : endpoints())
        if (e->ip == address) return true;
    return false;
}

void UDPSocketCommand::_onEndpointBroadcastFound(const std::optional<sockwire::events::AnnouncementMatch>& match,
                                                 const std::string& sender) {
    // A repeated announcement stops here, before the timer is restarted; otherwise a server that
    // announces itself often would keep the search open until the overall limit.
    if (!match || !isDottedIPv4(sender) || _hasResponded(sender)) return;
    if (heardServers_ >= MAX_SEARCH_SERVERS) return;  // full: later senders neither join nor extend it
    ++heardServers_;
    auto endpoint = std::make_shared<ConnectionEndpointVO>();
    endpoint->ip = sender;
    endpoint->message = ConnectionEndpointVO::Message{(*match)[0], (*match)[1], (*match)[2]};
    // Keeps the mark on the current server when the search finds it again.
    endpoint->selected = _selectedEndpoint && _selectedEndpoint->ip == sender;
    appendEndpoint(endpoint);
    _resetEndpointSearchTimer();
}

void UDPSocketCommand::_resetEndpointSearchTimer() {
    auto self = this->self<UDPSocketCommand>();  // first: the old timer may be the last holder
    if (_timer) loop_->clearTimeout(_timer);
    // The wait counts from the last new server: the search ends once TIMER_TIMEOUT passes without
    // another one.
    _timer = loop_->setTimeout(TIMER_TIMEOUT, [self] { self->_onEndpointSearchEnded(); });
}

void UDPSocketCommand::_onEndpointSearchEnded() {
    auto self = this->self<UDPSocketCommand>();  // the timers may be the last holders
    // Both timers are cleared, whichever of them led here, so the end step cannot run a second
    // time for the same search.
    if (_timer) loop_->clearTimeout(_timer);
    _timer = 0;
    if (searchLimitTimer_) loop_->clearTimeout(searchLimitTimer_);
    searchLimitTimer_ = 0;
    // The client was given a plain pointer to the socket, so it is disconnected and destroyed
    // first, then the subscription, then the socket.
    if (_client) _client->disconnect();
    _client.reset();
    socketTimeoutSub_ = {};
    socket_.reset();
    broadcast = false;
    dispatcher_->dispatchEvent(AppEvent(AppEvent::REMOVE_BUSY));
    // Once the list is saved, a later start reads it instead of searching the network. The test
    // entries are not real findings and stay out of the file.
    if (!Constants::TEST_MODE) saveFindingsServers();
    // The step is taken out before it runs, so it can set a new one for another search without
    // that being lost.
    if (auto step = std::exchange(_endOfSearchCallback, nullptr)) step();
}

// The answer time-out of a server search request (the app sends none).
void UDPSocketCommand::_onEnpointSearchTimeOut() {
    broadcast = false;
    dispatcher_->dispatchEvent(AppEvent(AppEvent::REMOVE_BUSY));
    // The exchange comes first, so the flag is cleared even when the popup is held back by the
    // start-up or by the setting.
    if (std::exchange(openLocalServerErrorPopup, false) && !startUp() && !Constants::IGNORE_LOCAL_SERVER_ERROR)
        _showLocalServerErrorPopup();
    fail(kSearchTimedOut, kUdpFailed);
}

// An end step for a search made while a stored choice exists (nothing sets it).
void UDPSocketCommand::_ipConfiguredFindOthersSearch() {
    // The stored server is pinged again before use. If it is no longer listed, the user chooses in
    // the popup, or a start-up answers that it is unavailable.
    if (auto main = endpoints().empty() ? nullptr : _mainEndpoint()) {
        _selectedEndpoint = main;
        _simulateAMF();
    } else if (!startUp()) {
        dispatcher_->dispatchEvent(event::ShowConnectionPopupEvent(event::ShowConnectionPopupEvent::TYPE_OPTIONS));
    } else {
        _onSelectedEndpointUnavailableFailure();
    }
}

ConnectionEndpointPtr UDPSocketCommand::_mainEndpoint() const {
    // Gives the list's own entry for the stored address, not a new object. Null means that there
    // is no stored choice or that its server is not in the list.
    auto stored = files().readStoredChoice();
    if (!stored) return nullptr;
    for (const auto& e : endpoints())
        if (e->ip == stored->ip) return e;
    return nullptr;
}

void UDPSocketCommand::_onSelectedEndpointUnavailableFailure() {
    // Stays set until _selectEndpointInternally() next succeeds and clears it.
    model::Model::SELECTED_ENDPOINT_UNAVAILABLE = true;
    answer(Answer::Unavailable);
}

void UDPSocketCommand::saveFindingsServers() {
    if (!files().writeSavedList(endpoints())) fail(kStoreFailed, kFileUnwritable);
}

ConnectionEndpointPtr UDPSocketCommand::_areThereOnlyOnlineEndpoints() const {
    ConnectionEndpointPtr found;
    for (const auto& e : endpoints()) {
        // One offline entry is enough for null, since a local server may then be preferred. Among
        // online entries the last one with ".com" wins; a list without such an address, or an
        // empty one, also gives null.
        if (!e->online) return nullptr;
        if (e->ip.find(".com") != std::string::npos) found = e;
    }
    return found;
}

ConnectionEndpointPtr UDPSocketCommand::_isThereOneOfflineEndpoint() const {
    ConnectionEndpointPtr found;
    int count = 0;
    for (const auto& e : endpoints())
        if (!e->online) {
            found = e;
            ++count;
        }
    // With two or more offline servers there is no ground for picking one, so the answer is null
    // and the choice is left open.
    return count == 1 ? found : nullptr;
}

void UDPSocketCommand::_firstConfigSearch() {
    if (endpoints().empty()) fail("[UDPSocketCommand._firstConfigSearch] Nenhum servidor encontrado na rede!", kUdpFailed);
    // A lone local server beats the online ones. One online and one offline entry give the offline
    // one; one online and two offline give nothing, so the user is asked or the start-up fails.
    auto chosen = _areThereOnlyOnlineEndpoints();
    if (!chosen) chosen = _isThereOneOfflineEndpoint();
    if (!chosen) {
        if (!startUp()) {  // outside the start-up the user chooses in the popup
            dispatcher_->dispatchEvent(event::ShowConnectionPopupEvent(event::ShowConnectionPopupEvent::TYPE_OPTIONS));
            return;
        }
        _onSelectionFailure();
        return;
    }
    _selectedEndpoint = chosen;
    _simulateAMF();
}

// ---- Check --------------------------------------------------------------------------------------

void UDPSocketCommand::_simulateAMF(int timeOutMs) {
    if (!startUp()) dispatcher_->dispatchEvent(AppEvent(AppEvent::SHOW_BUSY));
    _setIP();
    // The start-up must not wait for the ping's own time limit. When the guard fires,
    // _onSelectionFailure() clears checking_, so an answer that comes later is ignored.
    if (startUp()) _whenLoadingTimerEndsExecute([this] { _onSelectionFailure(); });
    checking_ = true;
    auto user = model_->serverRouter ? model_->serverRouter->getServerByName(ServerRouter::USER_SERVER) : nullptr;
    auto self = this->self<UDPSocketCommand>();
    auto responder = makeSelfResponder();
    // A time of 0 stands for the default, DATA_REFRESH_TIME.
    if (!services_ || !pingService(*services_, user, timeOutMs ? timeOutMs : Constants::DATA_REFRESH_TIME, responder)) {
        // Nothing can ping: the check fails on a later turn.
        loop_->defer([self] {
            ServiceFault f;
            f.faultString = ServiceFault::SEND_FAILED;
            self->fault(f);
        });
    }
}

void UDPSocketCommand::result(const ServiceResult&) {
    // Accepts one answer per check. One that comes after the guard has fired, or a second one,
    // finds checking_ false and is dropped.
    if (!std::exchange(checking_, false)) return;
    dispatcher_->dispatchEvent(AppEvent(AppEvent::REMOVE_BUSY));
    // Before the choice is made, or the guard could still fire and undo it.
    cancelLoadingTimer();
    _selectEndpointInternally();
    // A one-time request: reading it also clears it, so the versions are shown once.
    if (std::exchange(model_->refreshServiceInfo, false)) {
        // The versions of the server just chosen, on the display's frame clock like the popup's own delays.
        auto self = this->self<UDPSocketCommand>();
        if (stage_) stage_->juggler().delayCall([self] { self->_popupAboutRefresh(); }, REFRESH_VERSIONS_DELAY);
        else _popupAboutRefresh();
    }
}

void UDPSocketCommand::fault(const ServiceFault&) {
    if (!std::exchange(checking_, false)) return;
    dispatcher_->dispatchEvent(AppEvent(AppEvent::REMOVE_BUSY));
    cancelLoadingTimer();
    // Marks the selected object itself and puts it in the model as failed, which matters when it
    // is not one of the list's entries. _onSelectionFailure() then marks the list.
    _updateServerInfo(false);
    _onSelectionFailure();
}

// ---- Marking, choosing, failing -----------------------------------------------------------------

void UDPSocketCommand::_updateServerInfo(bool connected) {
    if (!_selectedEndpoint) return;
    _selectedEndpoint->selected = connected;
    _selectedEndpoint->failed = !connected;
    // Compares addresses, not pointers, as the list may hold its own object for the same server.
    // Entries with another address are turned off, so a single address is selected at a time.
    for (const auto& e : endpoints())
        e->selected = e->ip == _selectedEndpoint->ip ? _selectedEndpoint->selected : false;
    model_->selectedEndpoint = _selectedEndpoint;
}

void UDPSocketCommand::_storeEndpointInfo() {
    // The choice is saved together with the two login settings. _selectedEndpoint must not be null
    // here; the caller has checked it.
    if (!files().writeStoredChoice(*_selectedEndpoint, model_->rememberUser, model_->stayConnected))
        fail(kStoreFailed, kFileUnwritable);
}

void UDPSocketCommand::_selectEndpointInternally() {
    if (!_selectedEndpoint || !_selectedEndpoint->canBeChosen()) {
        _onSelectionFailure();
        return;
    }
    // The order counts: a choice that cannot be saved throws before the addresses change, and
    // listeners of ENDPOINT_CONNECTED find the new addresses already set.
    _updateServerInfo(true);
    _storeEndpointInfo();
    _setIP();
    AppEvent connected(AppEvent::ENDPOINT_CONNECTED);
    if (_selectedEndpoint->name) connected.data = *_selectedEndpoint->name;  // its name, when it has one
    dispatcher_->dispatchEvent(connected);
    model::Model::SELECTED_ENDPOINT_UNAVAILABLE = false;
    model_->selectedEndpoint = _selectedEndpoint;
    // Last, so that the responder's code runs with the model, the file and the addresses all in
    // their final state.
    answer(Answer::Endpoint);
}

void UDPSocketCommand::_onSelectionFailure(bool isRestoringConfig) {
    // Ends a running check first, so a late ping result cannot select the server after it was
    // given up.
    checking_ = false;
    cancelLoadingTimer();
    _invalidateIP();
    // Must follow _invalidateIP(), which clears the failed flags; the other way round the mark
    // would be lost. When a configuration is being restored, nothing is marked.
    if (!isRestoringConfig && _selectedEndpoint)
        for (const auto& e : endpoints()) e->failed = e->ip == _selectedEndpoint->ip;
    dispatcher_->dispatchEvent(AppEvent(AppEvent::ENDPOINT_FAILED));
    if (startUp()) answer(Answer::NoEndpoint);
    // The popup's own check: a popup the pupil closed stays closed, and the login says why it is off.
    else if (!ownsPopup_)
        dispatcher_->dispatchEvent(event::ShowConnectionPopupEvent(event::ShowConnectionPopupEvent::TYPE_OPTIONS));
}

void UDPSocketCommand::answer(Answer how, const error::VDLError* error) {
    // The first real answer closes the command to later ones. None is a request to stay silent and
    // leaves it open.
    if (answered_ != Answer::None || how == Answer::None) return;
    // These two mean something only to a responder. Without one they are not recorded, so a later
    // NoEndpoint can still ask for the connection popup at start-up.
    if (!responder_ && (how == Answer::Endpoint || how == Answer::Failed)) return;
    answered_ = how;
    switch (how) {
        case Answer::Endpoint:
            responder_->callResult(_selectedEndpoint);
            return;
        case Answer::Failed: {
            ServiceFault f;
            if (error) {
                f.faultCode = error->id;
                // The text joins id and message with "#": id "A" and message "b" give "A#b". The
                // same text fills the detail and message fields below.
                f.faultString = error->id + "#" + error->message;
            }
            f.faultDetail = f.faultString;
            f.message = f.faultString;
            responder_->callFault(f);
            return;
        }
        case Answer::NoEndpoint:
            // Only the start-up search answers a start-up: a popup's failure must not reopen it later.
            if (startUp()) model::Model::SHOW_CONNECTION_ON_STARTUP = true;
            [[fallthrough]];
        case Answer::Unavailable:
            if (responder_) responder_->callFault(ServiceFault{});  // "none": no endpoint could be chosen
            return;
        case Answer::None:
            return;
    }
}

void UDPSocketCommand::fail(const std::string& message, error::ErrorId id) {
    // The responder hears of the failure before the throw unwinds the steps. Callers can rely on
    // nothing after fail() being run.
    answer(failureAnswer_);
    throw error::VDLError(message, id);
}

void UDPSocketCommand::report(const std::string& message, error::ErrorId id) {
    // Unlike fail(), this neither answers nor stops the caller: the error is raised inside
    // atBoundary() and the search goes on. The lambda only borrows `error`, so it has to run
    // before this method returns.
    const error::VDLError error(message, std::move(id));
    loop_->atBoundary([&] { throw error; });
}

void UDPSocketCommand::wrapped(const std::string& message, const error::ErrorId& id, const std::function<void()>& step) {
    // Steps may be nested, and the innermost message wins. If config.xml cannot be read inside
    // _setIP(), that method's text is thrown, and an outer wrapped() passes it on instead of
    // replacing it or answering again.
    try {
        step();
    } catch (const error::VDLError&) {
        throw;
    } catch (const std::exception&) {
        fail(message, id);
    }
}

// ---- Start-up guard -----------------------------------------------------------------------------

void UDPSocketCommand::_whenLoadingTimerEndsExecute(std::function<void()> step) {
    auto self = this->self<UDPSocketCommand>();  // first: the old timer may be the last holder
    // There is one slot for the fetch guard and the check guard, so a new step replaces the
    // waiting one and the time starts again.
    _endOfLoadingTimerCallback = std::move(step);
    if (_appLoadTimer) loop_->clearTimeout(_appLoadTimer);
    _appLoadTimer = loop_->setTimeout(TIMER_LOAD_TIMEOUT, [self] { self->_onLoadingTimerEnded(); });
}

void UDPSocketCommand::_onLoadingTimerEnded() {
    _appLoadTimer = 0;
    // The step is moved out before it runs, because it may call cancelLoadingTimer() or arm a new
    // guard, and either would otherwise overwrite the function being executed.
    if (auto step = std::exchange(_endOfLoadingTimerCallback, nullptr)) step();
}

void UDPSocketCommand::cancelLoadingTimer() {
    auto self = this->self<UDPSocketCommand>();  // the timer may be the last holder
    if (_appLoadTimer && loop_) loop_->clearTimeout(_appLoadTimer);
    _appLoadTimer = 0;
    // The step is dropped with its timer, so nothing it captured stays behind. Calling this with
    // no guard running changes nothing.
    _endOfLoadingTimerCallback = nullptr;
}

}  // namespace vindel::control::command
