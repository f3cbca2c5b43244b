#pragma once
// What a connector hands a result callback: the answer and the call answered (held weakly, as in
// ServiceFault). The answer is one of a closed set of kinds; which one depends on the request.

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace vindel::platform::json { class Record; }
namespace vindel::platform::remoting { struct Value; }
namespace vindel::view::popups::vo { class ConnectionEndpointVO; }
namespace vindel::control::event { class OpenContentEvent; }

namespace vindel::business::service {

class ServiceCall;

using ServiceAnswer = std::variant<
    std::monostate,                                         // answered, with no value
    bool,                                                   // a truth value (HTTP "Boolean", the gateway)
    std::string,                                            // a URL text
    std::shared_ptr<const nlohmann::json>,                  // an HTTP "Object" answer, as decoded
    std::shared_ptr<platform::json::Record>,                // a response record, of the request's type
    std::shared_ptr<platform::remoting::Value>,             // the gateway's value when it maps to no record
    std::shared_ptr<view::popups::vo::ConnectionEndpointVO>,  // the endpoint a server search chose
    std::shared_ptr<control::event::OpenContentEvent>>;     // the open order a content command built

struct ServiceResult {
    ServiceAnswer result;
    std::weak_ptr<ServiceCall> call;

    ServiceResult() = default;
    explicit ServiceResult(ServiceAnswer answer, std::weak_ptr<ServiceCall> answered = {})
        : result(std::move(answer)), call(std::move(answered)) {}
    // Not copyable, so that a callback still written for an untyped answer does not compile.
    ServiceResult(const ServiceResult&) = delete;
    ServiceResult& operator=(const ServiceResult&) = delete;
    ServiceResult(ServiceResult&&) = default;
    ServiceResult& operator=(ServiceResult&&) = default;

    ServiceResult copy() const { return ServiceResult(result, call); }
};

// A callback still written for the untyped answer would accept this and then miss every cast.
static_assert(!std::is_constructible_v<std::any, const ServiceResult&>);

}  // namespace vindel::business::service
