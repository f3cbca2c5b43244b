#pragma once
// Pings service endpoints: marks each pinged registry entry connected or not, keeps the versions of
// its ping answer, sets the connectivity level and reports a failed ping (UpdateServerStatusEvent)
// so that the endpoint choice can mark the endpoint failed. Also collects the service-version list.
//
// A ping ends once, at the first of its answer, its fault and its 5000 ms guard. An answer that
// comes after the guard still updates the entry it belongs to and the level, but answers nobody and
// leaves later pings alone.

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

#include "app/business/service/ServerVO.h"
#include "app/control/command/AbstractCommand.h"
#include "app/control/command/ConnectivityIndicatorMaker.h"
#include "app/error/VDLError.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/WeakRef.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::business::service { struct OnlineResponseVO; }

namespace vindel::control::command {

class ServerCommand : public AbstractCommand {
public:
    static constexpr int PING_GUARD_MS = 5000;

    ~ServerCommand() override;

    std::string_view commandName() const override { return "ServerCommand"; }
    void inject(platform::ioc::Container& c) override;
    void execute(platform::events::Event& event) override;

    void updateConnectivityIndicator();

protected:
    void checkEndpoints();
    void checkCommandEndpoint();
    void _pingServers();
    business::service::ServerPtr _getPingableServer();
    void _pingServer(const business::service::ServerPtr& service, std::function<void()> next = nullptr);
    void _startTimeout();
    void _stopPing();
    void _onPingTimeout();
    void _onOnlineResult(int ping, const business::service::ServerPtr& service,
                         const std::shared_ptr<business::service::OnlineResponseVO>& online);
    void _onOnlineFault(int ping, const business::service::ServerPtr& service);
    void _finalizePingTest();
    void _finalizePingCue();
    void getServicesVersionInfo();
    void answerResult();
    void answerSetupError(const error::VDLError& error);

    void sendVersionRequest(const std::string& type, std::string label, std::function<void()> next);

    int pingIndex = 0;
    business::service::ServerPtr server;
    platform::runtime::TimerId pingTimer = 0;
    std::function<void()> endOfPingCallback;

private:
    std::shared_ptr<ConnectivityIndicatorMaker> indicatorMaker_;  // none: no indicator is made
    business::service::ServiceResponderPtr responder_;
    platform::events::WeakRef<platform::events::EventDispatcher> presenter_;  // the root view, else the bus
    bool onLoad_ = false;
    std::optional<std::type_index> commandClass_;
    int pingNumber_ = 0;    // the running ping; answers of earlier ones are late
    bool pingOpen_ = false; // the running ping has not ended
    bool answered_ = false;
};

}  // namespace vindel::control::command
