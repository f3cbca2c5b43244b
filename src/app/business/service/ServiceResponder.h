#pragma once
// The result and fault callback pair of a requester. Either callback may be empty; an empty one
// is never called. Request events hold it by shared_ptr (null: no responder).

#include <any>
#include <functional>
#include <memory>

#include "app/business/service/ServiceFault.h"

namespace vindel::business::service {

struct ServiceResponder {
    std::function<void(const std::any& value)> result;
    std::function<void(const ServiceFault& fault)> fault;

    void callResult(const std::any& value) const {
        if (result) result(value);
    }
    void callFault(const ServiceFault& f) const {
        if (fault) fault(f);
    }
};

using ServiceResponderPtr = std::shared_ptr<ServiceResponder>;

// One function as both result and fault, as many senders pass (it receives the value or the fault).
inline ServiceResponderPtr makeResponder(std::function<void(const std::any&)> result,
                                         std::function<void(const ServiceFault&)> fault = {}) {
    return std::make_shared<ServiceResponder>(ServiceResponder{std::move(result), std::move(fault)});
}

}  // namespace vindel::business::service
