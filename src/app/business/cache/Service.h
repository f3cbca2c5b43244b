#pragma once
// The remoting connector: calls named controllers of the legacy gateway through one remote-object
// proxy on the channel "my-amf" (request and connect time-out 30 s). Each served operation sets the
// proxy's source to its controller, sends the remote operation with the request record as its one
// argument and returns the ServiceCall at once; the answer goes to the call's responders in order.
// Login answers come back as LoginResponseVO (or AuthorizationResponseVO when the gateway names that
// class); truth values as bool; anything else as a shared remoting::Value.

#include <memory>
#include <string>
#include <vector>

#include "app/business/service/Connector.h"
#include "platform/remoting/RemoteObject.h"

namespace vindel::business::cache {

class Service : public service::Connector {
public:
    static inline const std::string CONTROLLER_PREFIX = "ServidorVindelEF.Controllers.";
    static inline const std::string CHANNEL_ID = "my-amf";

    // `endpoint` is the gateway's full address (the endpoint setting followed by "/Gateway.aspx").
    Service(platform::http::HttpClient& client, std::string destination, std::string endpoint);

    service::ServiceCallPtr online(int timeOutMs = 0) override;
    service::ServiceCallPtr login(service::In<service::vo::user::LoginRequestVO> request) override;
    service::ServiceCallPtr moduleReset(service::In<service::vo::navigation::RestartModuleRequestVO> request) override;
    service::ServiceCallPtr reviewOpen(service::In<service::vo::evaluation::QuestionsRequestVO> request) override;
    service::ServiceCallPtr contentOpen(service::In<service::vo::navigation::ConteudoRequisicaoVO> request) override;
    service::ServiceCallPtr notificationVisualized(
        service::In<service::vo::apps::notification::NotificationUserViewedRequestVO> request) override;
    service::ServiceCallPtr evaluation(service::In<service::vo::evaluation::AvaliacaoRequisicaoVO> request) override;
    service::ServiceCallPtr achievementVisualized(
        service::In<service::vo::apps::achievements::AchievementUserViewedRequestVO> request) override;

    platform::remoting::RemoteObject serviceControl;

protected:
    enum class Answer { Login, Plain };
    service::ServiceCallPtr send(const std::string& controller, const std::string& operation,
                                 std::shared_ptr<const platform::json::Record> body, Answer answer);
    // Runs before the call is returned: lets a subclass register its own responder first.
    virtual void registered(const service::ServiceCallPtr& call) {}

private:
    std::vector<std::shared_ptr<platform::remoting::PendingCall>> pending_;
};

}  // namespace vindel::business::cache
