#pragma once
// The base of the thin fronts through which commands send one service operation. Each operation
// asks Services for the connector of this delegate's endpoint (at every call), calls the connector
// operation with the record as given, and registers `command` on the returned call. A delegate
// never sees an answer and catches nothing. Each call carries `requestId` (the registry's pings
// carry none).
//
// When the connector serves no such operation (or no connector exists), `command` hears a fault
// on the next loop turn instead of waiting forever: code "", kind "Send_Sucess" (no retry),
// detail kNoOperationDetail. With no endpoint chosen (and no host of its own) nothing is sent: the
// same fault with detail kNoEndpointDetail.

#include <memory>
#include <string>
#include <utility>

#include "app/business/delegate/IServerDelegate.h"
#include "app/business/service/Connector.h"
#include "app/business/service/ServerVO.h"
#include "app/business/service/Services.h"

namespace vindel::business::delegate {

using service::In;
using service::ServerPtr;
using service::ServiceResponderPtr;

class AbstractDelegate : public IServerDelegate {
public:
    static inline const std::string kNoOperationDetail = "NoOperation#Operação indisponível neste modo de conexão.";
    static inline const std::string kNoEndpointDetail = "UdpRountineFailed#Nenhum servidor está configurado!";

    ServerPtr server;              // the endpoint every call of this delegate goes to
    ServiceResponderPtr command;   // registered on every call this delegate obtains
    std::string requestId;         // the id every call of this delegate carries; "" for none

    void online(int timeOutMs = 0) override {}  // the base pings nothing

protected:
    // Only subclasses are built.
    AbstractDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : server(std::move(server)), command(std::move(command)), services_(services) {}

    // Runs one connector operation: op(connector) returns the call or null.
    template <class Op>
    void send(Op&& op) {
        if (!service::Services::hasAddress(server)) {
            reportNoEndpoint();
            return;
        }
        auto connector = services_.service(server, requestId);
        service::ServiceCallPtr call = connector ? std::forward<Op>(op)(*connector) : nullptr;
        if (call) call->addResponder(command);
        else reportNoOperation();
    }

private:
    void reportNoOperation();
    void reportNoEndpoint();

    service::Services& services_;
};

// The registry's ping class for delegate type D.
template <class D>
service::DelegateClass delegateClass(std::string_view name) {
    return service::DelegateClass{
        name, [](service::Services& services, ServerPtr server, ServiceResponderPtr responder) {
            return std::unique_ptr<IServerDelegate>(std::make_unique<D>(services, std::move(server), std::move(responder)));
        }};
}

}  // namespace vindel::business::delegate
