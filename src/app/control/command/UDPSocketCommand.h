#pragma once
// The endpoint search and choice: builds the list of known endpoints (the configured online one,
// the saved list, the school servers heard on the network), reuses the stored choice or chooses by
// the fixed rules, checks the chosen endpoint with a ping of "User", stores it and sets the global
// addresses. The search answers its requester at most once.
//
// One instance plays one of three roles (Mode), fixed by the event that made it: the start-up
// search (FindEndpointEvent from start-up: answers its requester, guarded by the load timer), the
// failure notice (UpdateServerStatusEvent: marks the chosen endpoint failed) and the popup's search
// (ShowConnectionPopupEvent: the settings popup's handlers, with the busy overlay and no guard).
//
// Hardening over the bare protocol:
//  - announcements are outside input: the socket bounds their length, a sender that is not a
//    dotted IPv4 address is dropped, and names go only into display texts and the stored files,
//    never into a URL or a file path (the URL is made from the sender's address);
//  - a failure that is raised to the error presenter first gives the requester its one answer, so
//    start-up never hangs behind the alert; only the start-up search marks the login screen to
//    open the connection popup, so a failure in the popup does not come back after a logout;
//  - the failure notice of a ping compares the whole address, not a substring; it changes nothing
//    while a pupil's session runs, and a later answer of the same server chooses it again;
//  - a network search ends at the latest after "udp_search_time" and adds at most
//    MAX_SEARCH_SERVERS servers, however many senders announce;
//  - a stored file that cannot be read is reported and repaired, and the search goes on: a broken
//    ip.xml is deleted (the network is searched as on a first run), a broken servers.xml keeps its
//    whole entries, and a valid ip.xml stays in use.
// The popup side is in UDPSocketCommandPopupHandlers.cpp.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/control/command/AbstractCommand.h"
#include "app/control/command/EndpointFiles.h"
#include "app/error/VDLError.h"
#include "app/sockwire/Client.h"
#include "app/sockwire/sockets/udp/UDPClientSocket.h"
#include "app/business/service/vo/endpoint/ConnectionEndpointVO.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::view::popups::advancesettings {
class SettingsPopup;
struct ConnectionSettings;
}  // namespace vindel::view::popups::advancesettings
namespace vindel::platform::display { class Stage; }
namespace vindel::brevio::utils { class LocaleManager; }

namespace vindel::control::command {

class UDPSocketCommand : public AbstractCommand {
public:
    static constexpr int TIMER_LOAD_TIMEOUT = 3000;  // ms, start-up guard
    static constexpr int TIMER_TIMEOUT = 5000;       // ms, quiet time that ends a network search
    // Bounds of one network search, so that a sender that keeps announcing from new addresses can
    // neither hold start-up nor fill the saved list: the longest search ("udp_search_time" of
    // config.xml, ms) and the most servers one search adds.
    static constexpr int DEFAULT_SEARCH_TIME = 15000;
    static constexpr int MAX_SEARCH_SERVERS = 32;
    static constexpr double REFRESH_VERSIONS_DELAY = 0.5;  // s after a connect from the popup
    static inline const std::string APPLE_FILE = "appleValidation_vn.xml";
    static inline const std::string IP_FILE = EndpointFiles::IP_FILE;
    static inline const std::string CONFIG_FILE = "config.xml";
    static inline const std::string SERVERS_FILE = EndpointFiles::SERVERS_FILE;
    static inline const std::string CUSTOM_SERVER = "PERSONALIZADO";
    static inline const std::string ONLINE_SERVER = "1";
    static inline const std::string ONLINE_NAME = "VINDEL ONLINE";
    static inline const std::string STORED_SOURCE = "<cant recreate original>";

    static inline bool broadcast = false;  // a network search runs (one at a time, class-wide)

    // Where the files are; empty: the runtime's storage directory and the app's config.xml.
    static inline std::filesystem::path STORAGE_DIRECTORY;
    static inline std::filesystem::path CONFIG_PATH;
    // The maker's web server that holds the validation file (iOS), a deployment setting.
    static inline std::string VALIDATION_SITE = "https://vindel.app";
    static inline const std::string VALIDATION_PATH = "/Static/site/appleValidation_vn.xml";

    UDPSocketCommand();
    ~UDPSocketCommand() override;

    std::string_view commandName() const override { return "UDPSocketCommand"; }
    void execute(platform::events::Event& event) override;

    // The answers of its own ping.
    void result(const ServiceResult& answer) override;
    void fault(const ServiceFault& fault) override;

    // Whole-address match of a service URL against an endpoint address.
    static bool urlBelongsTo(std::string_view url, std::string_view ip);
    static bool isDottedIPv4(std::string_view address);

protected:
    void _findEndpoint();
    void _updateServerStatus(const std::string& urlWithIp, bool answered);
    void _checkForValidationFile();
    void _onValidationFileExists(const std::string& bytes);
    void _onValidationFileDoesntExist();
    void _pingLocalhost();
    void _onLocalhostPingResult();
    void _onLocalhostPingFault();
    void _configureInitialEndpoints(bool withLocal, bool validationFile = false);
    ConnectionEndpointPtr _createEndpointVO(const std::string& ip, const std::string& name, bool online = true,
                                            bool custom = false);
    void extractAndCreateSavedServes();
    void _extractIPFromFile(bool validationFile);
    ConnectionEndpointPtr _storedEndpoint(const StoredChoice& stored);
    bool _isOnlineEndpoint(ConnectionEndpointVO& endpoint);
    void _setIP();
    void _invalidateIP();
    void _broadcastSearch(int portIn, int portOut);
    void _onEndpointBroadcastFound(const std::optional<sockwire::events::AnnouncementMatch>& match,
                                   const std::string& sender);
    bool _hasResponded(const std::string& address) const;
    void _resetEndpointSearchTimer();
    int searchTimeMs() const;  // "udp_search_time", or the default when absent or not positive
    void _onEndpointSearchEnded();
    void _onEnpointSearchTimeOut();
    void _ipConfiguredFindOthersSearch();
    ConnectionEndpointPtr _mainEndpoint() const;
    void _onSelectedEndpointUnavailableFailure();
    void saveFindingsServers();
    void _firstConfigSearch();
    ConnectionEndpointPtr _areThereOnlyOnlineEndpoints() const;
    ConnectionEndpointPtr _isThereOneOfflineEndpoint() const;
    void _simulateAMF(int timeOutMs = 0);
    void _updateServerInfo(bool connected);
    void _selectEndpointInternally();
    void _storeEndpointInfo();
    void _onSelectionFailure(bool isRestoringConfig = false);
    void _whenLoadingTimerEndsExecute(std::function<void()> step);
    void _onLoadingTimerEnded();
    void cancelLoadingTimer();

    enum class Mode { StartUpSearch, FailureNotice, PopupSearch };
    bool startUp() const { return mode_ == Mode::StartUpSearch; }

    // How the requester got its one answer. Failed carries the error (the Windows road, see
    // configureReporting); NoEndpoint is the plain "none could be chosen" that also, on the start-up
    // search, marks the login screen to open the connection popup; Unavailable is the stored choice
    // missing from the list.
    enum class Answer { None, Endpoint, NoEndpoint, Unavailable, Failed };
    // Gives the requester its answer unless it has one. A chosen endpoint or an error with no
    // requester to take it is no answer: a later failure still counts.
    void answer(Answer how, const error::VDLError* error = nullptr);

    // Answers the requester (once, as failureAnswer_ says), then raises the error to the presenter.
    [[noreturn]] void fail(const std::string& message, error::ErrorId id);
    // Hands the error to the error presenter (its alert) and goes on: for damage that the search
    // repairs itself.
    void report(const std::string& message, error::ErrorId id);
    // Runs the step; failures other than VDLError become fail(message, id).
    void wrapped(const std::string& message, const error::ErrorId& id, const std::function<void()>& step);
    // The Windows road: configuring after the ping of this machine answers its failure as a fault
    // made from the error (Answer::Failed).
    void configureReporting(bool withLocal);

    // A key of config.xml ("" when absent); throws std::runtime_error when the file cannot be read.
    std::string config(std::string_view key) const;
    EndpointFiles files() const;
    std::vector<ConnectionEndpointPtr> endpoints() const;
    void appendEndpoint(const ConnectionEndpointPtr& endpoint, bool atFront = false);

    Mode mode_ = Mode::StartUpSearch;
    business::service::ServiceResponderPtr responder_;
    std::unique_ptr<sockwire::sockets::udp::UDPClientSocket> socket_;

private:
    bool takeValidation();  // the first outcome of the validation fetch, once

    int portIn_ = 0;
    int portOut_ = 0;
    Answer answered_ = Answer::None;
    // How fail() answers: NoEndpoint, or nothing while configureReporting answers the error itself.
    Answer failureAnswer_ = Answer::NoEndpoint;
    bool _lastIpIsOnline = false;
    std::shared_ptr<platform::http::HttpRequest> validationRequest_;
    bool validationPending_ = false;
    int validationStatus_ = 0;
    platform::events::Subscription socketTimeoutSub_;

    platform::runtime::TimerId _timer = 0;
    platform::runtime::TimerId searchLimitTimer_ = 0;
    int heardServers_ = 0;  // servers added by the running search
    platform::runtime::TimerId _appLoadTimer = 0;
    std::function<void()> _endOfLoadingTimerCallback;
    std::function<void()> _endOfSearchCallback;
    std::unique_ptr<sockwire::Client> _client;
    ConnectionEndpointPtr _selectedEndpoint;
    bool _findedOnline = false;
    bool startedSearch_ = false;
    bool checking_ = false;  // a check ping is waiting for its first answer or the guard

public:
    bool openLocalServerErrorPopup = false;

    // ---- The settings and connection popup (UDPSocketCommandPopupHandlers.cpp) ----------------
    static constexpr int maxAttempts = 3;  // tries of this machine per round
    void inject(platform::ioc::Container& c) override;
    void _showConnectionPopup(platform::events::Event& event);
    void _onSettingChanged(bool stayConnected, bool rememberUser);

protected:
    void _onRestoreConfig();
    void _onEndpointAdded(const std::string& text);
    void _onEndpointRemoved(const ConnectionEndpointPtr& endpoint);
    void _onEndpointSelected(const ConnectionEndpointPtr& endpoint);
    void _popupBroadcastSearch();
    void _popupAboutRefresh();
    void _onCloseSettingsPopup();
    ConnectionEndpointPtr _isThereACustomEndpoint() const;
    void _showLocalServerErrorPopup();
    void onPopupConfirmClicked();
    void onPopupCancelClicked();
    void verifyServerSelected();
    void onConfirmResult();
    void onConfirmFault();
    void _localServerFound();
    void _refreshEndpointList();
    std::shared_ptr<std::vector<ConnectionEndpointPtr>> _cloneArray(
        const std::shared_ptr<std::vector<ConnectionEndpointPtr>>& list) const;
    void _refreshPopupAboutList();
    void _refreshPopupSettings();
    std::shared_ptr<const view::popups::advancesettings::ConnectionSettings> settingsRecord(
        std::optional<std::string> serverName) const;

    platform::events::WeakRef<view::popups::advancesettings::SettingsPopup> _popup;
    bool ownsPopup_ = false;  // this instance opened a popup (which the pupil may have closed since)
    platform::display::Stage* stage_ = nullptr;
    brevio::utils::LocaleManager* locale_ = nullptr;
    int localPingTries = 0;
    std::vector<platform::events::Subscription> popupSubs_;
};

}  // namespace vindel::control::command
