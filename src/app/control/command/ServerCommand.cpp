/*
 * Runs the endpoint checks and the version query that a CheckEndpointStatusEvent asks for, as a
 * chain of event-loop callbacks instead of a blocking loop. A check goes from execute to
 * _pingServer; the answer, the fault or the guard timer then leads to _finalizePingTest, which
 * moves on to the next registry entry or answers the caller. These callbacks share pingNumber_ and
 * pingOpen_, which tell the running ping's answer from a late one, and they hold the command so
 * that it lives until they have run. The version query goes through dispatched events instead and
 * leaves its rows in the model.
 */
#include "app/control/command/ServerCommand.h"

#include "app/business/service/OnlineResponseVO.h"
#include "app/business/service/ServerRouter.h"
#include "app/business/service/Services.h"
#include "app/control/command/ServicePing.h"
#include "app/error/ErrorCodes.h"
#include "app/control/event/CheckEndpointStatusEvent.h"
#include "app/control/event/ServiceInformationEvent.h"
#include "app/control/event/UpdateServerStatusEvent.h"
#include "app/base/Trace.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/business/service/vo/endpoint/ServiceVersionVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ioc/Container.h"

namespace vindel::control::command {

using business::service::OnlineResponseVO;
using business::service::ServerPtr;
using event::CheckEndpointStatusEvent;
using event::ServiceInformationEvent;
using view::popups::vo::ServiceVersionVO;

namespace {

const std::string kPingFailed(error::ErrorCodes::ENDPOINT_PING_ROUTINE_FAILED);

}  // namespace

// Its guard holds the command, so no guard is pending when it goes.
ServerCommand::~ServerCommand() = default;

void ServerCommand::inject(platform::ioc::Container& c) {
    AbstractCommand::inject(c);
    presenter_ = c.root() ? c.root() : &c.dispatcher();
    indicatorMaker_ = c.find<ConnectivityIndicatorMaker>();
}

void ServerCommand::execute(platform::events::Event& e) {
    // An event of another class is ignored before any member is touched, so it leaves the stored
    // responder as it was.
    auto* check = dynamic_cast<CheckEndpointStatusEvent*>(&e);
    if (!check) return;
    responder_ = check->responder;
    onLoad_ = check->onLoad;
    commandClass_ = check->commandClass;
    // The checks throw VDLError for a bad setup before a ping starts, and that becomes a fault for
    // the caller. Other exception types pass through.
    try {
        if (e.type() == CheckEndpointStatusEvent::CHECK_ALL_ENDPOINTS_EVENT) checkEndpoints();
        else if (e.type() == CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT) checkCommandEndpoint();
        else if (e.type() == CheckEndpointStatusEvent::GET_SERVICES_VERSION_INFO) getServicesVersionInfo();
    } catch (const error::VDLError& error) {
        answerSetupError(error);
    }
}

void ServerCommand::answerSetupError(const error::VDLError& error) {
    if (!responder_ || answered_) return;
    // Set before the call, so that a responder that re-enters the command cannot be answered
    // twice. answerResult shares this latch.
    answered_ = true;
    ServiceFault fault;
    fault.faultCode = error.id;
    // Code and text travel joined by '#': id "X" with message "no service" gives "X#no service".
    fault.faultString = error.id + "#" + error.message;
    fault.faultDetail = fault.faultString;
    fault.message = error.message;
    responder_->callFault(fault);
}

void ServerCommand::answerResult() {
    if (!responder_ || answered_) return;
    answered_ = true;
    responder_->callResult();
}

// ---- Checks -------------------------------------------------------------------------------------

void ServerCommand::checkEndpoints() {
    if (!model_->serverRouter || model_->serverRouter->servers().empty())
        throw error::VDLError("[ServerCommand.checkEndpoints] Não existem serviços definidos.", kPingFailed);
    // The one connectivity panel of the run; the command base sets its level too.
    if (!model_->connectivityPanel && indicatorMaker_) model_->connectivityPanel = indicatorMaker_->makeIndicator();
    // With no pingable entry in the list this answers the caller at once, without a ping.
    _pingServers();
}

void ServerCommand::checkCommandEndpoint() {
    if (!commandClass_)
        throw error::VDLError("[ServerCommand.checkViewEndpoint] Classe da view passada no evento é nula.", kPingFailed);
    if (!model_->serverRouter)
        throw error::VDLError(
            "[ServerCommand.checkViewEndpoint] A estrutura de registro dos serviços ainda não foi criada.", kPingFailed);
    ServerPtr service = model_->serverRouter->getServerByClass(*commandClass_);
    if (!service)
        throw error::VDLError("[ServerCommand.checkViewEndpoint] A view passada não possui endpoint definido.",
                              kPingFailed);
    // No next step is passed, so the end of this one ping answers the caller.
    _pingServer(service);
}

void ServerCommand::_pingServers() {
    const auto& servers = model_->serverRouter->servers();
    // One step of the walk, entered again after each ping ends. With entries A, B, C where only B
    // has a ping delegate, pingIndex goes from 0 to 1 and B is pinged; _finalizePingTest makes it
    // 2, the next step skips C to reach 3, and the walk ends.
    if (pingIndex < static_cast<int>(servers.size())) {
        if (ServerPtr next = _getPingableServer()) {
            _pingServer(next, [this] { _pingServers(); });
            return;
        }
    }
    _finalizePingCue();
}

ServerPtr ServerCommand::_getPingableServer() {
    const auto& servers = model_->serverRouter->servers();
    // Moves pingIndex itself past entries without a delegate. It stays on the returned entry, and
    // _finalizePingTest steps over it later.
    while (pingIndex < static_cast<int>(servers.size())) {
        if (servers[pingIndex]->OnlineDelegateClass) return servers[pingIndex];
        ++pingIndex;
    }
    return nullptr;
}

void ServerCommand::_finalizePingCue() {
    pingIndex = 0;
    // The step that is running is the copy made in _finalizePingTest, so dropping the stored
    // function here does not destroy it in mid-call.
    endOfPingCallback = nullptr;
    answerResult();
}

// ---- One ping -----------------------------------------------------------------------------------

void ServerCommand::_pingServer(const ServerPtr& service, std::function<void()> next) {
    endOfPingCallback = std::move(next);
    server = service;
    // The entry counts as disconnected until its answer arrives, so an old success cannot show
    // through while the ping runs.
    service->connection = false;
    _startTimeout();
    // The callbacks capture this number by value. Once a later ping raises pingNumber_, they can
    // see that they are late.
    const int ping = ++pingNumber_;
    pingOpen_ = true;
    // Captured by the callbacks below, so the command stays alive until the ping is answered, even
    // if its caller has let it go.
    auto self = this->self<ServerCommand>();
    ServerPtr entry = model_->serverRouter->getServerByName(service->servicename);
    auto responder = business::service::recordResponder<OnlineResponseVO>(
        [self, ping, service](const std::shared_ptr<OnlineResponseVO>& online) { self->_onOnlineResult(ping, service, online); },
        [self, ping, service](const ServiceFault&) { self->_onOnlineFault(ping, service); });
    // The fault is deferred to a later loop turn. Run directly, a row of entries that cannot be
    // pinged would nest _pingServers and _onOnlineFault ever deeper on one stack.
    if (!services_ || !pingService(*services_, entry, model::Constants::DATA_REFRESH_TIME, responder, presenter_))
        loop_->defer([self, ping, service] { self->_onOnlineFault(ping, service); });  // nothing can ping it
}

void ServerCommand::_startTimeout() {
    auto self = this->self<ServerCommand>();  // first: the old guard may be the last holder
    _stopPing();
    pingTimer = loop_->setTimeout(PING_GUARD_MS, [self] { self->_onPingTimeout(); });
}

void ServerCommand::_stopPing() {
    auto self = this->self<ServerCommand>();  // the guard may be the last holder
    if (pingTimer) loop_->clearTimeout(pingTimer);
    // 0 means that no guard is pending, which makes a second call harmless.
    pingTimer = 0;
}

void ServerCommand::_onPingTimeout() {
    pingTimer = 0;
    // Closing the ping makes its own later answer fail the pingOpen_ test, even when no newer ping
    // has started. That answer then updates its entry but does not advance the walk again.
    pingOpen_ = false;
    if (server) server->connection = false;
    _finalizePingTest();
}

void ServerCommand::_onOnlineResult(int ping, const ServerPtr& service, const std::shared_ptr<OnlineResponseVO>& online) {
    // Worked out before _stopPing and pingOpen_ change the state it reads. If ping 3 timed out and
    // ping 4 is running, the answer to 3 compares 3 with 4, so it neither clears the guard of 4
    // nor ends it.
    const bool current = ping == pingNumber_ && pingOpen_;
    if (current) {
        _stopPing();
        pingOpen_ = false;
    }
    if (online) {
        // A field absent from the answer clears the stored one, so values from an earlier ping do
        // not linger. A null record leaves all three as they were.
        service->versionDLL = online->Version.value_or("");
        service->versionMigration = online->Migration.value_or("");
        service->extraData = online->Data.value_or("");
        service->connection = true;
        // A server that answers again is the chosen one again, whatever failed before.
        dispatcher_->dispatchEvent(event::UpdateServerStatusEvent(service->url(), true));
    } else {
        service->connection = false;
    }
    util::trace("SERVER: ", service->url(), " | DISPONÍVEL");
    if (current) _finalizePingTest();
    else updateConnectivityIndicator();
}

void ServerCommand::_onOnlineFault(int ping, const ServerPtr& service) {
    const bool current = ping == pingNumber_ && pingOpen_;
    if (current) {
        _stopPing();
        pingOpen_ = false;
    }
    // Sent for late faults too. The guard timer sends no such notice, so after a time-out the
    // endpoint choice hears of the failure only if the fault still comes.
    dispatcher_->dispatchEvent(event::UpdateServerStatusEvent(service->url()));
    service->connection = false;
    util::trace("SERVER: ", service->url(), " | INDISPONÍVEL");
    if (current) _finalizePingTest();
    else updateConnectivityIndicator();
}

void ServerCommand::_finalizePingTest() {
    updateConnectivityIndicator();
    // With onLoad_ set, the first ping to end answers the caller and the walk goes no further.
    if (endOfPingCallback && !onLoad_) {
        ++pingIndex;
        // Copied because the step replaces endOfPingCallback, through _pingServer or
        // _finalizePingCue, which would otherwise destroy the function while it runs.
        auto next = endOfPingCallback;
        next();
    } else {
        answerResult();
    }
}

void ServerCommand::updateConnectivityIndicator() {
    const auto& panel = model_->connectivityPanel;
    if (!panel) return;
    ServerPtr service = commandClass_ && model_->serverRouter ? model_->serverRouter->getServerByClass(*commandClass_)
                                                              : nullptr;
    // The level follows the service of commandClass_ alone: 3 when it is connected, 0 when it is
    // not or when no class, router or entry is found.
    panel->setIntensity(service && service->connection ? 3 : 0);
}

// ---- Version list -------------------------------------------------------------------------------

void ServerCommand::getServicesVersionInfo() {
    model_->serviceInformation = std::make_shared<std::vector<view::popups::vo::ServiceVersionPtr>>();
    auto self = this->self<ServerCommand>();
    // Each request is sent from the answer to the one before, so the rows always stand in this
    // order, however fast each service is.
    sendVersionRequest(ServiceInformationEvent::GET_USER_SERVICE_VERSION_EVENT, "User", [self] {
        self->sendVersionRequest(ServiceInformationEvent::GET_NAVIGATION_SERVICE_VERSION_EVENT, "Navigation", [self] {
            self->sendVersionRequest(ServiceInformationEvent::GET_EVALUATION_SERVICE_VERSION_EVENT, "Evaluation",
                                     [self] {
                                         self->sendVersionRequest(ServiceInformationEvent::GET_BI_SERVICE_VERSION_EVENT,
                                                                  "Intelligence", nullptr);
                                     });
        });
    });
}

void ServerCommand::sendVersionRequest(const std::string& type, std::string label, std::function<void()> next) {
    auto self = this->self<ServerCommand>();
    // Serves both outcomes: the fault handler passes null, which gives a row of "-" values and
    // still starts the next request. One dead service therefore does not cut the list short.
    auto onAnswer = [self, label, next](const std::shared_ptr<OnlineResponseVO>& online) {
        std::string version = "-", migration = "-";
        if (online) {
            version = online->Version.value_or("-");
            migration = online->Migration.value_or("-");
        }
        if (auto list = self->model_->serviceInformation)
            list->push_back(std::make_shared<ServiceVersionVO>(label, version, migration));
        if (next) next();
    };
    dispatcher_->dispatchEvent(ServiceInformationEvent(
        type, business::service::recordResponder<OnlineResponseVO>(onAnswer, [onAnswer](const ServiceFault&) { onAnswer(nullptr); })));
}

}  // namespace vindel::control::command
