#pragma once
// The result and fault callback pair of a requester. Either callback may be empty; an empty one
// is never called. Request events hold it by shared_ptr (null: no responder).

#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "app/business/service/ServiceFault.h"
#include "app/business/service/ServiceResult.h"

namespace vindel::business::service {

struct ServiceResponder {
    // One responder type serves every request, so the answer arrives type-erased; receivers read it
    // through answerRecord / answerValue below, or build the responder with recordResponder.
    std::function<void(const std::any& value)> result;
    std::function<void(const ServiceFault& fault)> fault;

    void callResult(const std::any& value) const {
        if (result) result(value);
    }
    void callResult() const { callResult(std::any()); }  // an answer without a value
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

// A responder that only hears that the answer came (its value is not read).
inline ServiceResponderPtr completionResponder(std::function<void()> done,
                                               std::function<void(const ServiceFault&)> fault = {}) {
    auto r = std::make_shared<ServiceResponder>();
    if (done) r->result = [done = std::move(done)](const std::any&) { done(); };
    r->fault = std::move(fault);
    return r;
}

// The answer inside a connector's ServiceResult, or the value itself when a command passed it on.
inline const std::any& unwrappedAnswer(const std::any& value) {
    if (const auto* r = std::any_cast<ServiceResult>(&value)) return r->result;
    return value;
}

// The record an answer carries, or null: no answer, or an answer of another kind.
template <class T>
std::shared_ptr<T> answerRecord(const std::any& value) {
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&unwrappedAnswer(value))) return *p;
    return nullptr;
}

// A plain answer (a URL text, a truth value), or nothing when the answer is of another kind.
template <class T>
std::optional<T> answerValue(const std::any& value) {
    if (const auto* p = std::any_cast<T>(&unwrappedAnswer(value))) return *p;
    return std::nullopt;
}

// A responder whose result callback takes the record T (null when the answer held none).
template <class T>
ServiceResponderPtr recordResponder(std::function<void(const std::shared_ptr<T>&)> result,
                                    std::function<void(const ServiceFault&)> fault = {}) {
    auto r = std::make_shared<ServiceResponder>();
    if (result) r->result = [result = std::move(result)](const std::any& value) { result(answerRecord<T>(value)); };
    r->fault = std::move(fault);
    return r;
}

}  // namespace vindel::business::service
