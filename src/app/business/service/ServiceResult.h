#pragma once
// What a connector hands a result callback: the answer value and the call answered.

#include <any>
#include <memory>

namespace vindel::business::service {

class ServiceCall;

struct ServiceResult {
    std::any result;  // a response record (shared_ptr), a URL text, a truth value or a plain object
    std::shared_ptr<ServiceCall> call;
};

}  // namespace vindel::business::service
