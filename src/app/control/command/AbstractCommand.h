#pragma once
// The base of every command that calls a service: the request gate, the request id, the send
// through a connector, the retries of transport failures with an endpoint check in between, the
// faults it builds itself, the relay of answers and server faults to the caller's responder, the
// session flag and the failure analytics.
//
// Life: the container makes one command per event and drops it when execute() returns; every
// callback the command leaves behind (its responders on a ServiceCall, the endpoint-check
// responders, timers) holds a shared_ptr of it, so it lives until the last answer. dispose()
// releases the event: a disposed command sends nothing more and ignores later answers.
//
// Guarantees beyond the bare protocol:
//  - a request refused at the gate (requests blocked and priority above 1) is answered with the
//    "requests blocked" fault on a later loop turn instead of never; the same holds after an
//    endpoint check, which does not let blocked requests out either. Requests are blocked while
//    a session alert is up, and a caller that raised the busy overlay for its request takes it
//    down only on an answer: left unanswered, the overlay would cover that alert for good;
//  - an operation the current connector does not serve is answered with a fault on a later turn.
// Every send (a resend too) takes the request id `Guid` gives for the event and hands it to the
// connector of its call (callService) as the request's "GUID" header; requestId() gives it to a
// delegate the command sends through itself.
// Everything runs on the loop thread.

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "app/business/service/Connector.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/ServiceResult.h"
#include "app/control/event/AbstractEvent.h"
#include "platform/ioc/Command.h"

namespace vindel::business::service { class Services; }
namespace vindel::model { class Model; }
namespace vindel::tracker { class Tracker; }
namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::control::command {

using business::service::ServiceFault;
using business::service::ServiceResult;

class AbstractCommand : public platform::ioc::Command {
public:
    // Texts of the faults the base builds.
    static inline const std::string NO_CONNECTION_STRING = "NoConection";
    static inline const std::string NO_CONNECTION_MESSAGE = "Servidor não respondeu o ping";
    static inline const std::string TIMEOUT_CODE = "ServerTimeout";
    static inline const std::string TIMEOUT_DETAIL =
        "ServerTimeout#Tentativas esgotadas e não houve resposta do servidor";
    static inline const std::string BLOCKED_CODE = "NoSession";
    static inline const std::string BLOCKED_DETAIL = "NoSession#Requisições bloqueadas até um novo login";
    static inline const std::string UNSERVED_DETAIL_SUFFIX = "::Operação não atendida pelo conector";
    // Error numbers of this runtime that get the ids "30" and "80".
    static constexpr int NULL_REFERENCE_ERROR = 1009;
    static inline const std::string UNEXPECTED_ERROR_ID = "Error";  // no texts of its own: the unexpected error's
    static constexpr int BUFFER_ERROR = 3672;

    AbstractCommand();
    ~AbstractCommand() override;

    void inject(platform::ioc::Container& c) override;
    void execute(platform::events::Event& event) override;  // the gate

    // The command's exact class: the registry key.
    std::type_index ClassName() const { return typeid(*this); }
    // The class name without package, as fault details show it.
    virtual std::string_view commandName() const = 0;

    virtual void result(const ServiceResult& answer);
    virtual void fault(const ServiceFault& fault);

    bool isDisposed() const { return disposed_; }
    int attempts() const { return attempts_; }
    const std::string& action() const { return action_; }
    int priority() const { return priority_; }

protected:
    // The subclass's send step: build the record and call exactly one operation with callService().
    virtual void executeRequest();
    // Keeps a copy of the request event, as execute() does first; for subclasses that replace execute().
    void keepEvent(platform::events::Event& event);

    // What a delegate does: the connector that serves `serverName` now, one operation on it, and
    // this command registered as the call's responder. A missing service, connector or call ends
    // the request with the "not served" fault on a later turn.
    void callService(const std::string& serverName,
                     const std::function<business::service::ServiceCallPtr(business::service::Connector&)>& op);
    // Stores the millisecond clock in `duration` (after the operation call).
    void markSent();
    // The id of the last send; "" before any (a command that skips the gate sends none).
    const std::string& requestId() const { return requestId_; }

    // Relays to the caller (the base result relay, without analytics).
    void relayResult(const ServiceResult& answer);
    // The plain relay of two commands: the command is done before the caller hears the answer, and
    // an error of the caller's callback is not made a fault for the caller: it goes on to the
    // loop's boundary, which tells the pupil once.
    void plainRelay(const ServiceResult& answer);
    // Turns the error being handled (call from a catch block) into a fault for the caller.
    void _onError(std::exception_ptr error);
    void dispose();

    void trackFaultEvent();
    void trackTiming(const std::string& name);
    void raiseInvalidSession(const ServiceFault& fault);  // the "004..." path of two commands

    business::service::ServiceResponderPtr makeSelfResponder();
    std::int64_t nowMs() const;

    template <class E>
    E* eventAs() const { return dynamic_cast<E*>(event_.get()); }
    event::AbstractEvent* event() const { return event_.get(); }

    std::int32_t duration = 0;
    std::string action_;
    int priority_ = 5;

    std::shared_ptr<tracker::Tracker> tracker_;
    platform::events::EventDispatcher* dispatcher_ = nullptr;
    std::shared_ptr<model::Model> model_;
    std::shared_ptr<business::service::Services> services_;
    platform::runtime::EventLoop* loop_ = nullptr;

private:
    void send();  // _onExecuteRequest
    void dispatchCheck(std::function<void()> onResult, std::function<void()> onFault);
    void _onPingResult();
    void _onCheckEndpointResult();
    void _onCheckEndpointFault();
    void _onNoConnection();
    void _onTimeout();
    void endWith(const ServiceFault& fault);
    void endLater(ServiceFault fault);  // ends on a later loop turn
    void liftIndicator();
    bool isBlocked() const;
    tracker::Tracker& tracker() const;

    std::unique_ptr<event::AbstractEvent> event_;
    std::string requestId_;
    int attempts_ = 0;
    bool disposed_ = false;
};

// The code of a server fault: the detail before its first "#", the errorID when the detail has
// none, "" without a detail.
std::string faultCodeOf(const ServiceFault& fault);
bool isSessionEndCode(std::string_view code);  // "004.1", "004.2", "004.3"

}  // namespace vindel::control::command
