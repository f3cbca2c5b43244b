#pragma once
// The handle of one server call: which service and operation, the body sent, and the responders
// registered on it. The HTTP connector answers only the first responder.

#include <memory>
#include <string>
#include <vector>

#include "app/business/service/ServiceResponder.h"
#include "platform/json/RecordInfo.h"

namespace vindel::business::service {

class ServiceCall {
public:
    std::string source;       // service name
    std::string operation;    // controller "/" operation: "navigation/tree", "online/", "/"
    std::shared_ptr<const platform::json::Record> body;  // null: none
    std::string destination;  // fixed label of the connector kind
    std::vector<ServiceResponderPtr> responders;

    void addResponder(ServiceResponderPtr responder) { responders.push_back(std::move(responder)); }
    // The responder that hears the answer, or null.
    ServiceResponderPtr firstResponder() const { return responders.empty() ? nullptr : responders.front(); }
};

using ServiceCallPtr = std::shared_ptr<ServiceCall>;

}  // namespace vindel::business::service
