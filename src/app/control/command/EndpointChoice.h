#pragma once
// What the endpoint commands share (FindEndpointCommand, ConnectionPopupCommand): the endpoint list
// in the Model, the stored files, the global addresses of a chosen endpoint and the check of a
// chosen endpoint with a ping of "User" (then stored and announced). The network search for school
// servers is a ServerSearch, the busy overlay and the locks an EndpointBusy, both held here. A
// subclass says through the hooks below what its role does around them.
//
// Hardening over the bare protocol: an announced server's name goes only into display texts and
// the stored files, never into a URL or a file path (the URL is made from the sender's address);
// a network search ends at the latest after "udp_search_time" (see ServerSearch for its bounds).
// The error texts keep the "[UDPSocketCommand.step]" names the analytics and the alerts know.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/control/command/AbstractCommand.h"
#include "app/control/command/EndpointBusy.h"
#include "app/control/command/EndpointFiles.h"
#include "app/control/command/ServerSearch.h"
#include "app/error/VDLError.h"
#include "app/business/service/vo/endpoint/ConnectionEndpointVO.h"
#include "platform/events/WeakRef.h"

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
    static constexpr int TIMER_TIMEOUT = ServerSearch::TIMER_TIMEOUT;  // ms, quiet time that ends a search
    static constexpr double REFRESH_VERSIONS_DELAY = 0.5;  // s after a connect from the popup
    static inline const std::string CUSTOM_SERVER = "PERSONALIZADO";
    static inline const std::string THIS_MACHINE = "ESTA MÁQUINA";

    // The name the fault details and the analytics have always shown for the endpoint commands.
    std::string_view commandName() const override { return "UDPSocketCommand"; }
    void inject(platform::ioc::Container& c) override;

    // The answers of its own check ping.
    void result(const ServiceResult& answer) override;
    void fault(const ServiceFault& fault) override;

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

    // The network search on these ports, unless one runs; `endStep` runs once when it ends.
    void _broadcastSearch(int portIn, int portOut, std::function<void()> endStep);
    bool searchRunning() const { return busy_.searchLocked(); }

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
    platform::display::Stage* stage_ = nullptr;
    EndpointBusy busy_{[this] { return showsBusy(); }};
    ServerSearch search_;

    EndpointChoice();

private:
    bool _hasResponded(const std::string& address) const;
    void _onEndpointBroadcastFound(const std::string& sender, const sockwire::events::AnnouncementMatch& match);
    int searchTimeMs() const;  // "udp_search_time", or the default when absent or not positive
    void _onEndpointSearchEnded();
    void _onEnpointSearchTimeOut();
    void _updateServerInfo(bool connected);
    void _storeEndpointInfo();

    DiscoveryPlaces places_;
    // Where the loop's boundary hands an error to the presenter (the root view); the bus without one.
    platform::events::WeakRef<platform::events::EventDispatcher> presenterRoute_;
};

}  // namespace vindel::control::command
