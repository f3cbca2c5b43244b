#include "app/control/command/AbstractCommand.h"

#include "app/control/util/Guid.h"
#include "app/base/Trace.h"

#include <any>
#include <cassert>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/business/service/ServerRouter.h"
#include "app/business/service/Services.h"
#include "app/error/ErrorCodes.h"
#include "app/error/ServerError.h"
#include "app/error/VDLError.h"
#include "app/control/event/CheckEndpointStatusEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/tracker/Tracker.h"
#include "app/tracker/TrackerEvent.h"
#include "app/model/ConnectivityIndicator.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/StackTrace.h"

namespace vindel::control::command {

using business::service::ServiceResponder;
using business::service::ServiceResponderPtr;
using model::Constants;

namespace {

// The first frame of our own code in a "\tat ..." trace: class, method and line (0 when the frame
// carries none).
struct Frame {
    std::string className;
    std::string method;
    int line = 0;
};

std::optional<Frame> firstOwnFrame(const std::string& trace) {
    std::size_t pos = 0;
    while (pos < trace.size()) {
        std::size_t end = trace.find('\n', pos);
        if (end == std::string::npos) end = trace.size();
        std::string_view line(trace.data() + pos, end - pos);
        pos = end + 1;
        std::size_t start = line.find("vindel::");
        if (start == std::string_view::npos || line.find("vindel::platform::") == start) continue;
        std::string_view rest = line.substr(start);
        std::string_view name = rest.substr(0, rest.find('('));
        std::size_t sep = name.rfind("::");
        if (sep == std::string_view::npos) continue;
        Frame f;
        std::string_view owner = name.substr(0, sep);
        std::size_t ownerSep = owner.rfind("::");
        f.className = std::string(ownerSep == std::string_view::npos ? owner : owner.substr(ownerSep + 2));
        f.method = std::string(name.substr(sep + 2));
        std::size_t colon = line.rfind(':');
        if (colon != std::string_view::npos && colon + 1 < line.size()) {
            int n = 0;
            bool digits = false;
            for (std::size_t i = colon + 1; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
                n = n * 10 + (line[i] - '0');
                digits = true;
            }
            if (digits) f.line = n;
        }
        return f;
    }
    return std::nullopt;
}

ServiceFault builtFault(std::string code, std::string kind, std::string detail) {
    ServiceFault f;
    f.faultCode = std::move(code);
    f.faultString = std::move(kind);
    f.message = detail;
    f.faultDetail = std::move(detail);
    f.errorID = 0;
    return f;
}

}  // namespace

std::string faultCodeOf(const ServiceFault& fault) {
    if (!fault.faultDetail) return {};
    const std::string& detail = *fault.faultDetail;
    std::size_t hash = detail.find('#');
    if (hash != std::string::npos) return detail.substr(0, hash);
    return std::to_string(fault.errorID);
}

bool isSessionEndCode(std::string_view code) { return code == "004.1" || code == "004.2" || code == "004.3"; }

AbstractCommand::AbstractCommand()
    : action_(tracker::TrackerEvent::ACT_RETRY), attempts_(Constants::SERVICE_REQUEST_ATTEMPTS) {}

AbstractCommand::~AbstractCommand() = default;

void AbstractCommand::inject(platform::ioc::Container& c) {
    model_ = c.get<model::Model>();
    services_ = c.get<business::service::Services>();
    tracker_ = c.find<tracker::Tracker>();
    dispatcher_ = &c.dispatcher();
    // The loop bean, or else the loop the services answer on.
    if (auto loop = c.find<platform::runtime::EventLoop>()) loop_ = loop.get();
    else loop_ = &services_->transport().loop;
}

tracker::Tracker& AbstractCommand::tracker() const { return tracker_ ? *tracker_ : tracker::Tracker::getInstance(); }

std::int64_t AbstractCommand::nowMs() const { return loop_ ? loop_->nowMs() : 0; }

// ---- Gate ---------------------------------------------------------------------------------------

void AbstractCommand::keepEvent(platform::events::Event& e) {
    auto* request = dynamic_cast<event::AbstractEvent*>(&e);
    assert(request && "a request command serves request events");
    std::unique_ptr<platform::events::Event> copy = request->clone();
    event_.reset(static_cast<event::AbstractEvent*>(copy.release()));
}

void AbstractCommand::execute(platform::events::Event& e) {
    keepEvent(e);

    business::service::ServerPtr server =
        model_->serverRouter ? model_->serverRouter->getServerByClass(ClassName()) : nullptr;
    if (server && !server->connection) {
        dispatchCheck([this] { _onPingResult(); }, [this] { _onNoConnection(); });
        return;
    }
    if (isBlocked()) {
        endLater(builtFault(BLOCKED_CODE, "", BLOCKED_DETAIL));
        return;
    }
    liftIndicator();
    send();
}

bool AbstractCommand::isBlocked() const { return !model_->allowRequests && priority_ > 1; }

void AbstractCommand::liftIndicator() {
    if (const auto& panel = model_->connectivityPanel; panel && panel->Intensity() == 0) panel->setIntensity(3);
}

void AbstractCommand::dispatchCheck(std::function<void()> onResult, std::function<void()> onFault) {
    auto me = self<AbstractCommand>();
    // Each pair answers once, whatever the checker does.
    auto done = std::make_shared<bool>(false);
    auto responder = business::service::completionResponder(
        [me, done, onResult] {
            if (std::exchange(*done, true)) return;
            onResult();
        },
        [me, done, onFault](const ServiceFault&) {
            if (std::exchange(*done, true)) return;
            onFault();
        });
    event::CheckEndpointStatusEvent check(event::CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT, false,
                                          ClassName(), std::move(responder));
    dispatcher_->dispatchEvent(check);
}

void AbstractCommand::_onPingResult() {
    if (disposed_) return;
    // Blocked requests stay blocked, also when the service needed a check first.
    if (isBlocked()) {
        endWith(builtFault(BLOCKED_CODE, "", BLOCKED_DETAIL));
        return;
    }
    send();
}

// ---- Send ---------------------------------------------------------------------------------------

void AbstractCommand::send() {
    if (disposed_) return;
    // Each send asks Guid again: its rules decide whether a resend keeps the id.
    requestId_ = model_ && model_->guid ? model_->guid->getGuid(*event_) : std::string();
    executeRequest();
}

void AbstractCommand::executeRequest() { throw error::VDLError("override!"); }

ServiceResponderPtr AbstractCommand::makeSelfResponder() {
    auto me = self<AbstractCommand>();
    auto responder = std::make_shared<ServiceResponder>();
    responder->result = [me](const ServiceResult& answer) { me->result(answer); };
    responder->fault = [me](const ServiceFault& f) { me->fault(f); };
    return responder;
}

void AbstractCommand::callService(
    const std::string& serverName,
    const std::function<business::service::ServiceCallPtr(business::service::Connector&)>& op) {
    business::service::ServerPtr server =
        model_->serverRouter ? model_->serverRouter->getServerByName(serverName) : nullptr;
    business::service::ConnectorPtr connector = server ? services_->service(server, requestId_) : nullptr;
    business::service::ServiceCallPtr call = connector ? op(*connector) : nullptr;
    if (!call) {
        endLater(builtFault(std::to_string(error::ErrorCodes::EVENT_FLOW), NO_CONNECTION_STRING,
                            std::string(commandName()) + UNSERVED_DETAIL_SUFFIX));
        return;
    }
    call->addResponder(makeSelfResponder());
}

void AbstractCommand::markSent() { duration = static_cast<std::int32_t>(nowMs()); }

// ---- Answers ------------------------------------------------------------------------------------

void AbstractCommand::result(const ServiceResult& answer) { relayResult(answer); }

void AbstractCommand::relayResult(const ServiceResult& answer) {
    if (disposed_) return;
    ServiceResponderPtr responder = event_->responder;
    try {
        if (responder) responder->callResult(answer.result);
    } catch (...) {
        _onError(std::current_exception());
        return;
    }
    dispose();
}

void AbstractCommand::plainRelay(const ServiceResult& answer) {
    if (disposed_) return;
    ServiceResponderPtr responder = event_->responder;
    dispose();
    if (responder) responder->callResult(answer.result);
}

void AbstractCommand::_onError(std::exception_ptr error) {
    std::string id;
    std::string message;
    try {
        std::rethrow_exception(error);
    } catch (const error::VDLError& e) {
        id = e.id;
        message = e.message;
    } catch (...) {
        int number = 0;
        std::string trace;
        try {
            throw;
        } catch (const platform::runtime::TracedError& e) {
            number = e.errorId();
            trace = e.stackTrace();
        } catch (const std::bad_any_cast&) {
            number = NULL_REFERENCE_ERROR;
        } catch (const std::bad_optional_access&) {
            number = NULL_REFERENCE_ERROR;
        } catch (const std::bad_weak_ptr&) {
            number = NULL_REFERENCE_ERROR;
        } catch (const std::bad_function_call&) {
            number = NULL_REFERENCE_ERROR;
        } catch (const std::bad_alloc&) {
            number = BUFFER_ERROR;
        } catch (const std::length_error&) {
            number = BUFFER_ERROR;
        } catch (...) {
        }
        if (auto frame = firstOwnFrame(trace)) {
            message = "[Tipo: " + std::to_string(number) + ", Classe: " + frame->className +
                      ", Função: " + frame->method + "] (Linha: " + std::to_string(frame->line) + ")";
        } else {
            message = "[Tipo: " + std::to_string(number) + ", Não foi encontrado StackTrace]";
        }
        if (number == NULL_REFERENCE_ERROR) id = std::to_string(error::ErrorCodes::REFERENCE);
        else if (number == BUFFER_ERROR) id = std::to_string(error::ErrorCodes::BUFFER);
        // Most C++ errors carry no number, and id 0 has the texts of a lost connection: an error
        // of our own is an unexpected one. Its C++ type goes to the trace only.
        else if (number == 0) id = UNEXPECTED_ERROR_ID;
        else id = std::to_string(number);
        util::trace("AbstractCommand: error in a result callback:", platform::runtime::EventLoop::describeCurrentException().typeName,
                    message);
    }
    ServiceFault f = builtFault(id, id + "#" + message, id + "#" + message);
    if (event_ && event_->responder) event_->responder->callFault(f);
}

void AbstractCommand::fault(const ServiceFault& f) {
    if (disposed_) return;
    if (f.faultString == ServiceFault::SEND_FAILED) {
        const int configured = Constants::SERVICE_REQUEST_ATTEMPTS;
        if (attempts_ > 0 && attempts_ == configured) {
            dispatchCheck([this] { _onCheckEndpointResult(); }, [this] { _onCheckEndpointFault(); });
        } else if (attempts_ > 0) {
            --attempts_;
            send();
        } else {
            trackFaultEvent();
            _onTimeout();
        }
        return;
    }
    trackFaultEvent();
    const std::string code = faultCodeOf(f);
    ServiceResponderPtr responder = event_->responder;
    if (responder) responder->callFault(f);
    if (isSessionEndCode(code)) Constants::NEEDED_LOGOUT = true;
    dispose();
}

void AbstractCommand::_onCheckEndpointResult() {
    if (disposed_) return;
    business::service::ServerPtr server =
        model_->serverRouter ? model_->serverRouter->getServerByClass(ClassName()) : nullptr;
    if (server && server->connection) {
        --attempts_;
        send();
        return;
    }
    trackFaultEvent();
    _onNoConnection();
}

void AbstractCommand::_onCheckEndpointFault() {
    if (disposed_) return;
    trackFaultEvent();
    _onNoConnection();
}

void AbstractCommand::_onNoConnection() {
    endWith(builtFault(std::to_string(error::ErrorCodes::EVENT_FLOW), NO_CONNECTION_STRING,
                       std::string(commandName()) + "::" + NO_CONNECTION_MESSAGE));
}

void AbstractCommand::_onTimeout() { endWith(builtFault(TIMEOUT_CODE, "", TIMEOUT_DETAIL)); }

void AbstractCommand::endWith(const ServiceFault& f) {
    if (disposed_) return;
    ServiceResponderPtr responder = event_->responder;
    dispose();
    if (responder) responder->callFault(f);
}

void AbstractCommand::endLater(ServiceFault f) {
    if (!loop_) {
        endWith(f);
        return;
    }
    auto me = self<AbstractCommand>();
    loop_->defer([me, f = std::move(f)] { me->endWith(f); });
}

void AbstractCommand::dispose() {
    disposed_ = true;
    event_.reset();
}

// ---- Analytics and session ----------------------------------------------------------------------

void AbstractCommand::trackFaultEvent() {
    tracker().trackEvent(tracker::TrackEventVO(std::string(tracker::TrackerEvent::CAT_REQUEST), action_)
                             .withLabel(std::string(tracker::TrackerEvent::LBL_FAULT))
                             .withValue(1));
}

void AbstractCommand::trackTiming(const std::string& name) {
    const auto elapsed = static_cast<std::uint32_t>(std::max<std::int64_t>(0, nowMs() - duration));
    tracker().trackTiming(tracker::TrackTimingVO(std::string(tracker::TrackerEvent::CAT_REQUEST), elapsed)
                              .withName(name)
                              .withLabel(std::string(tracker::TrackerEvent::LBL_RESULT)));
}

void AbstractCommand::raiseInvalidSession(const ServiceFault& f) {
    platform::events::EventDispatcher* bus = dispatcher_;
    throw error::ServerError(f, [bus] {
        Constants::NEEDED_LOGOUT = true;
        if (bus) {
            event::MenuEvent closeApp(event::MenuEvent::INVALID_SESSION_INTERNAL_APP);
            bus->dispatchEvent(closeApp);
        }
    });
}

}  // namespace vindel::control::command
