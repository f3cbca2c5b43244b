#pragma once
// What a connector hands a result callback: the answer value and the call answered (held weakly,
// as in ServiceFault).

#include <any>
#include <memory>

namespace vindel::business::service {

class ServiceCall;

struct ServiceResult {
    // A response record (shared_ptr), a URL text, a truth value or a plain object: the kind depends
    // on the request, and one result type serves them all.
    std::any result;
    std::weak_ptr<ServiceCall> call;
};

}  // namespace vindel::business::service
