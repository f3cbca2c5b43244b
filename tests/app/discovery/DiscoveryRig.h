/*
 * Runs the discovery commands inside the test process and records what comes out of them. A
 * request goes through the container's dispatcher to the mapped command, which works on the Model
 * and the services; results and faults land in `answers`, bus events in `notices` and errors in
 * `uncaught`. Two kinds of time are kept apart: loop.advance() moves the manual clock for timers,
 * while pumpUntil() lets real time pass for sockets. The Constants and `heldPings` are global to
 * the process, so a fixture has to put them back when its test ends.
 */
#pragma once
// The app's wiring for the discovery commands: a loop on a manual clock, the real HTTP connector,
// the Model with a registry whose ping delegates are named, the container with the command table,
// temp storage and a config.xml of the test's making.

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "SchoolServerProcess.h"
#include "TempDir.h"
#include "app/business/delegate/IServerDelegate.h"
#include "app/business/service/Services.h"
#include "app/control/command/ServerCommand.h"
#include "app/control/command/ServicesInformationCommand.h"
#include "app/control/command/FindEndpointCommand.h"
#include "app/control/command/ServerStatusCommand.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/CheckEndpointStatusEvent.h"
#include "app/control/event/FindEndpointEvent.h"
#include "app/control/event/ServiceInformationEvent.h"
#include "app/control/event/ShowUncaughtErrorEvent.h"
#include "app/control/event/UpdateServerStatusEvent.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/view/panels/ConnectivityIndicatorPanel.h"
#include "platform/http/HttpClient.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::discoverytest {

namespace cmd = control::command;
namespace ev = control::event;
using business::service::ServiceFault;
using view::popups::vo::ConnectionEndpointPtr;

struct StandInLoginCommand {};  // the class the "User" service serves

// A ping that a test answers by hand: which entry, with which time-out, to which responder.
struct HeldPing {
    std::string service;
    int timeOutMs = 0;
    // Kept after online() has returned, so a test can answer much later, even when the check that
    // sent the ping is already over.
    business::service::ServiceResponderPtr responder;
};

// Stands in for a service's connector. online() notes the request and returns without an answer,
// so the ping stays open until a test calls the responder. The log is held by reference and must
// outlive the delegate.
class HeldPingDelegate final : public business::delegate::IServerDelegate {
public:
    HeldPingDelegate(std::vector<HeldPing>& log, std::string service, business::service::ServiceResponderPtr r)
        : log_(log), service_(std::move(service)), responder_(std::move(r)) {}
    void online(int timeOutMs) override { log_.push_back({service_, timeOutMs, responder_}); }

private:
    std::vector<HeldPing>& log_;
    std::string service_;
    business::service::ServiceResponderPtr responder_;
};

// When set, pings are held here instead of going over HTTP.
inline std::vector<HeldPing>* heldPings = nullptr;

// The five services share one delegate factory. "User" alone is bound to a command class, so a
// check that looks up a service by StandInLoginCommand finds that entry.
inline model::ServiceBindings bindings() {
    business::service::DelegateClass ping{
        "PingDelegate",
        [](business::service::Services&, business::service::ServerPtr entry,
           business::service::ServiceResponderPtr r) -> std::unique_ptr<business::delegate::IServerDelegate> {
            // The pointer is read when a ping is made, not when the bindings are built. A test can
            // therefore clear `heldPings` after the fixture is set up and still get the HTTP
            // connector, which a null delegate leaves in charge.
            if (!heldPings) return nullptr;
            return std::make_unique<HeldPingDelegate>(*heldPings, entry->servicename, std::move(r));
        }};
    model::ServiceBindings b;
    b["User"] = {{typeid(StandInLoginCommand)}, ping};
    for (const char* name : {"Navigation", "Evaluation", "Report", "Intelligence"}) b[name] = {{}, ping};
    return b;
}

// One answer of a requester.
struct Answer {
    // True goes with `value`, false with `fault`; the other one stays empty.
    bool isResult = false;
    business::service::ServiceAnswer value;
    std::optional<ServiceFault> fault;
};

class DiscoveryRig : public ::testing::Test {
protected:
    DiscoveryRig() {
        // The Constants are static and shared by the tests of a process, so addresses left by an
        // earlier test must go before this one sets its own.
        model::Constants::reset();
        model::Constants::DATA_REFRESH_TIME = 15000;
        places->storageDirectory = storage.path();
        places->configPath = appDir.path() / "config.xml";
        loop.setUncaughtErrorHandler([this](const platform::runtime::UncaughtError& e) { uncaught.push_back(e.message); });
        // `mapFindCommand` is still empty at this point, so a test that wants its own command sets
        // it and calls restart() again. The paths in `places` are filled in above because the
        // container gets that object here.
        restart();
    }

    ~DiscoveryRig() override {
        loop.advance(20000, 250);  // let searches, guards and pings end while the loop lives
        container.reset();
        // Comes after the loop has run down, so that work finishing during the advance still reads
        // the addresses of its own test.
        model::Constants::reset();
    }

    // A new run: a new Model and container over the same storage.
    void restart() {
        // The old container goes first, so the commands of the earlier run are gone before a new
        // Model exists. The services, the places, the Constants and the recorded answers, notices
        // and errors carry over into the new run.
        container.reset();
        model = std::make_shared<model::Model>(bindings());
        container = std::make_unique<platform::ioc::Container>();
        container->addBean(model);
        container->addBean(services);
        // The cast to the base type lets the bean be known as the ConnectivityIndicatorMaker
        // interface and not as the concrete panels class.
        container->addBean(std::shared_ptr<vindel::control::command::ConnectivityIndicatorMaker>(
            std::make_shared<vindel::view::panels::ConnectivityIndicatorPanels>()));
        container->addBean(places);
        if (mapFindCommand) mapFindCommand(*container);
        else container->mapCommand<cmd::FindEndpointCommand>(ev::FindEndpointEvent::ID);
        container->mapCommand<cmd::ServerStatusCommand>(ev::UpdateServerStatusEvent::ID);
        for (const auto& type : {ev::CheckEndpointStatusEvent::CHECK_ALL_ENDPOINTS_EVENT,
                                 ev::CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT,
                                 ev::CheckEndpointStatusEvent::GET_SERVICES_VERSION_INFO})
            container->mapCommand<cmd::ServerCommand>(type);
        for (const auto& type : {ev::ServiceInformationEvent::GET_USER_SERVICE_VERSION_EVENT,
                                 ev::ServiceInformationEvent::GET_NAVIGATION_SERVICE_VERSION_EVENT,
                                 ev::ServiceInformationEvent::GET_EVALUATION_SERVICE_VERSION_EVENT,
                                 ev::ServiceInformationEvent::GET_VIEWER_SERVICE_VERSION_EVENT,
                                 ev::ServiceInformationEvent::GET_BI_SERVICE_VERSION_EVENT})
            container->mapCommand<cmd::ServicesInformationCommand>(type);
        container->start();
        // The listeners sit on the container's own dispatcher, so a restart has to drop the old
        // ones and subscribe again.
        subs.clear();
        for (const auto& type : {ev::AppEvent::ENDPOINT_CONNECTED, ev::AppEvent::ENDPOINT_FAILED})
            subs.push_back(bus().on(type, [this, type](platform::events::Event&) { notices.push_back(type); }));
        // The errors a command hands to the presenter itself, beside those that reach the boundary.
        subs.push_back(bus().on(ev::ShowUncaughtErrorEvent::UNCAUGHT_EVENT, [this](platform::events::Event& e) {
            // The cast leaves out an event that uses this type name but is of another class.
            if (auto* shown = dynamic_cast<ev::ShowUncaughtErrorEvent*>(&e))
                uncaught.push_back(shown->errorEvent.description.message);
        }));
    }

    // Belongs to the current container, so a reference kept from before restart() must not be used
    // afterwards.
    platform::events::EventDispatcher& bus() { return container->dispatcher(); }

    // Writes the file that places->configPath points to, replacing an earlier one. The arguments
    // go into the XML unescaped, so they must not hold '&' or '<'. The other addresses are fixed,
    // and differ from one another so that a mix-up can be seen.
    void writeConfig(const std::string& comEndpoint, const std::string& offlineTemplate) {
        std::ofstream(appDir.path() / "config.xml")
            << "<config>\n<com_endpoint>" << comEndpoint << "</com_endpoint>\n<net_endpoint>http://vindel.net</net_endpoint>\n"
            << "<dev_endpoint>http://dev.vindel.com.br</dev_endpoint>\n"
            << "<com_auth_endpoint>http://auth.vindel.com</com_auth_endpoint>\n"
            << "<dev_auth_endpoint>http://auth.dev</dev_auth_endpoint>\n"
            << "<net_auth_endpoint>http://auth.vindel.net</net_auth_endpoint>\n"
            << "<quorm_auth_endpoint>http://auth.quorm</quorm_auth_endpoint>\n"
            << "<offline_endpoint>" << offlineTemplate << "</offline_endpoint>\n</config>\n";
    }

    // Starts a search and may return before it is over; the outcome is appended to `answers`.
    // Timers of the search need loop.advance(), and its network traffic needs pumpUntil().
    void find(int portIn, int portOut = 0) {
        auto responder = business::service::makeResponder(
            [this](const business::service::ServiceResult& r) { answers.push_back({true, r.result, std::nullopt}); },
            [this](const ServiceFault& f) { answers.push_back({false, {}, f}); });
        ev::FindEndpointEvent request(portIn, portOut, true, responder);
        loop.atBoundary([&] { bus().dispatchEvent(request); });  // a raised failure goes to the boundary
    }

    // Real time passes for sockets and HTTP; the manual clock does not move.
    bool pumpUntil(const std::function<bool()>& done, int realMs = 5000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
        while (!done() && std::chrono::steady_clock::now() < until) {
            loop.runOnce(0);
            // The short sleep keeps the wait from using a whole processor core, since runOnce(0)
            // is called again and again.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met in the last turn still counts. False means that
        // `realMs` ran out.
        return done();
    }

    // A copy of the Model's list that shares its records. A list that is not set and one that is
    // empty both come back empty.
    std::vector<ConnectionEndpointPtr> endpoints() const {
        std::vector<ConnectionEndpointPtr> list;
        if (model->offlineEndpoints)
            for (const auto& e : *model->offlineEndpoints) list.push_back(e);
        return list;
    }

    static ConnectionEndpointPtr endpointOf(const Answer& a) { return business::service::answerRecord<view::popups::vo::ConnectionEndpointVO>(a.value); }

    // First, so it stops after the HTTP client has closed its kept-alive connections.
    std::unique_ptr<testsupport::SchoolServerProcess> server;
    testsupport::TempDir storage;
    testsupport::TempDir appDir;
    platform::runtime::ManualClock clock;
    // The order of these members matters: the loop refers to the clock, and the HTTP client and
    // the services refer to the loop. Destruction runs bottom up, so each of them goes before what
    // it uses.
    platform::runtime::EventLoop loop{clock};
    platform::http::HttpClient http{loop};
    std::shared_ptr<business::service::Services> services =
        std::make_shared<business::service::Services>(business::service::HttpTransport{http, loop});
    std::shared_ptr<model::Model> model;
    // The same object is given to each container, so a path changed here also holds after a
    // restart.
    std::shared_ptr<cmd::DiscoveryPlaces> places = std::make_shared<cmd::DiscoveryPlaces>();
    std::unique_ptr<platform::ioc::Container> container;
    std::vector<platform::events::Subscription> subs;
    std::vector<Answer> answers;
    std::vector<std::string> notices;
    std::vector<std::string> uncaught;
    // Maps the command of FindEndpointEvent instead of FindEndpointCommand (set before restart()).
    std::function<void(platform::ioc::Container&)> mapFindCommand;
};

}  // namespace vindel::discoverytest
