#pragma once
// What the endpoint commands share (FindEndpointCommand, ConnectionPopupCommand): the endpoint list
// in the Model, the stored files, the global addresses of a chosen endpoint, the network search for
// school servers and the check of a chosen endpoint with a ping of "User" (then stored and
// announced). A subclass says through the hooks below what its role does around them.
//
// Hardening over the bare protocol:
//  - announcements are outside input: the socket bounds their length, a sender that is not a
//    dotted IPv4 address is dropped, and names go only into display texts and the stored files,
//    never into a URL or a file path (the URL is made from the sender's address);
//  - a network search ends at the latest after "udp_search_time" and adds at most
//    MAX_SEARCH_SERVERS servers, however many senders announce; one runs at a time (the Model's
//    serverSearchRunning).
// The error texts keep the "[UDPSocketCommand.step]" names the analytics and the alerts know.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/control/command/AbstractCommand.h"
#include "app/control/command/EndpointFiles.h"
#include "app/error/VDLError.h"
#include "app/sockwire/Client.h"
#include "app/sockwire/sockets/udp/UDPClientSocket.h"
#include "app/business/service/vo/endpoint/ConnectionEndpointVO.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::platform::display { class Stage; }
namespace vindel::platform::events { class EventDispatcher; }

namespace vindel::control::command {

using view::popups::vo::ConnectionEndpointVO;

// Where the endpoint commands read and write, a bean: empty paths are the runtime's storage
// directory and the app's config.xml. Tests put their own in the container.
struct DiscoveryPlaces {
    std::filesystem::path storageDirectory;
    std::filesystem::path configPath;
    // The maker's web server that holds the validation file (iOS), a deployment setting.
    std::string validationSite = "https://vindel.app";
};

class EndpointChoice : public AbstractCommand, public platform::events::Weakable {
public:
    static constexpr int TIMER_TIMEOUT = 5000;  // ms, quiet time that ends a network search
    // Bounds of one network search, so that a sender that keeps announcing from new addresses can
    // neither hold start-up nor fill the saved list: the longest search ("udp_search_time" of
    // config.xml, ms) and the most servers one search adds.
    static constexpr int DEFAULT_SEARCH_TIME = 15000;
    static constexpr int MAX_SEARCH_SERVERS = 32;
    static constexpr double REFRESH_VERSIONS_DELAY = 0.5;  // s after a connect from the popup
    static inline const std::string CUSTOM_SERVER = "PERSONALIZADO";
    static inline const std::string THIS_MACHINE = "ESTA MÁQUINA";

    // The name the fault details and the analytics have always shown for the endpoint commands.
    std::string_view commandName() const override { return "UDPSocketCommand"; }
    void inject(platform::ioc::Container& c) override;

    // The answers of its own check ping.
    void result(const ServiceResult& answer) override;
    void fault(const ServiceFault& fault) override;

    static bool isDottedIPv4(std::string_view address);

protected:
    // Where the error presenter listens: the root view, else the bus.
    platform::events::WeakRef<platform::events::EventDispatcher> presenter() const {
        return presenterRoute_ ? presenterRoute_ : platform::events::WeakRef<platform::events::EventDispatcher>(dispatcher_);
    }
    // ---- Role hooks ---------------------------------------------------------------------------
    // The busy overlay covers the login while this role checks or searches (not at start-up).
    virtual bool showsBusy() const { return true; }
    // A check ping is out / has its answer or was given up.
    virtual void onCheckSent() {}
    virtual void onCheckEnded() {}
    // The chosen endpoint passed its check and is stored.
    virtual void onChosen() {}
    // No endpoint could be chosen (after the addresses were cleared).
    virtual void onNoChoice() = 0;
    // Just before fail() raises its error.
    virtual void beforeFailing() {}
    // The network search ended / its socket reported the answer time-out while it could not listen.
    virtual void onSearchEnded() {}
    virtual void onLocalServerUnreachable() {}
    // The versions of the server just chosen arrived (the popup shows them).
    virtual void onVersionsRefreshed() {}

    // ---- Shared steps -------------------------------------------------------------------------
    // A key of config.xml ("" when absent); throws std::runtime_error when the file cannot be read.
    std::string config(std::string_view key) const;
    EndpointFiles files() const;
    const DiscoveryPlaces& places() const { return places_; }
    std::vector<ConnectionEndpointPtr> endpoints() const;
    void ensureEndpointList();
    void appendEndpoint(const ConnectionEndpointPtr& endpoint, bool atFront = false);
    ConnectionEndpointPtr _createEndpointVO(const std::string& ip, const std::string& name, bool online = true,
                                            bool custom = false);
    static ConnectionEndpointPtr thisMachine();  // "localhost", not yet in the list
    void saveFindingsServers();

    void _setIP();
    void _invalidateIP();

    void _broadcastSearch(int portIn, int portOut);
    bool searchRunning() const;

    // The check of _selectedEndpoint: a ping of "User" (timeOutMs 0: the refresh time).
    void _simulateAMF(int timeOutMs = 0);
    void _selectEndpointInternally();
    void _onSelectionFailure(bool isRestoringConfig = false);
    void _popupAboutRefresh();  // the versions of the services, then onVersionsRefreshed()

    // Raises the error to the presenter (after beforeFailing()): the step that failed stops.
    [[noreturn]] void fail(const std::string& message, error::ErrorId id);
    // Hands the error to the error presenter (its alert) and goes on: for damage that the search
    // repairs itself.
    void report(const std::string& message, error::ErrorId id);
    // Runs the step; failures other than VDLError become fail(message, id).
    void wrapped(const std::string& message, const error::ErrorId& id, const std::function<void()>& step);

    ConnectionEndpointPtr _selectedEndpoint;
    std::function<void()> _endOfSearchCallback;  // run once when the network search ends
    bool openLocalServerErrorPopup = false;      // the search's socket could not listen
    platform::display::Stage* stage_ = nullptr;
    std::unique_ptr<sockwire::sockets::udp::UDPClientSocket> socket_;

private:
    void _onEndpointBroadcastFound(const std::optional<sockwire::events::AnnouncementMatch>& match,
                                   const std::string& sender);
    bool _hasResponded(const std::string& address) const;
    void _resetEndpointSearchTimer();
    int searchTimeMs() const;  // "udp_search_time", or the default when absent or not positive
    void _onEndpointSearchEnded();
    void _onEnpointSearchTimeOut();
    void _updateServerInfo(bool connected);
    void _storeEndpointInfo();

    DiscoveryPlaces places_;
    // Where the loop's boundary hands an error to the presenter (the root view); the bus without one.
    platform::events::WeakRef<platform::events::EventDispatcher> presenterRoute_;
    platform::events::Subscription socketTimeoutSub_;
    std::unique_ptr<sockwire::Client> _client;
    platform::runtime::TimerId _timer = 0;
    platform::runtime::TimerId searchLimitTimer_ = 0;
    int heardServers_ = 0;  // servers added by the running search
    bool checking_ = false;  // a check ping is waiting for its first answer or the guard
};

}  // namespace vindel::control::command
