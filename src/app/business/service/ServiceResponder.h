#pragma once
// The result and fault callback pair of a requester. Either callback may be empty; an empty one
// is never called. Request events hold it by shared_ptr (null: no responder).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "app/error/ServiceFault.h"
#include "app/business/service/ServiceResult.h"
#include "platform/json/Mapper.h"

namespace vindel::business::service {

struct ServiceResponder {
    // One responder type serves every request: receivers read the answer through answerRecord /
    // answerValue below, or build the responder with recordResponder.
    std::function<void(const ServiceResult& answer)> result;
    std::function<void(const ServiceFault& fault)> fault;

    void callResult(const ServiceResult& answer) const {
        if (result) result(answer);
    }
    // A value a command hands on: no call answered it.
    void callResult(ServiceAnswer value) const { callResult(ServiceResult(std::move(value))); }
    void callResult() const { callResult(ServiceAnswer()); }  // an answer without a value
    void callFault(const ServiceFault& f) const {
        if (fault) fault(f);
    }
};

using ServiceResponderPtr = std::shared_ptr<ServiceResponder>;

// One function as both result and fault, as many senders pass (it receives the value or the fault).
inline ServiceResponderPtr makeResponder(std::function<void(const ServiceResult&)> result,
                                         std::function<void(const ServiceFault&)> fault = {}) {
    return std::make_shared<ServiceResponder>(ServiceResponder{std::move(result), std::move(fault)});
}

// A responder that only hears that the answer came (its value is not read).
inline ServiceResponderPtr completionResponder(std::function<void()> done,
                                               std::function<void(const ServiceFault&)> fault = {}) {
    auto r = std::make_shared<ServiceResponder>();
    if (done) r->result = [done = std::move(done)](const ServiceResult&) { done(); };
    r->fault = std::move(fault);
    return r;
}

namespace detail {
template <class T, class V>
struct IsAnswerKind;
template <class T, class... Kinds>
struct IsAnswerKind<T, std::variant<Kinds...>> : std::bool_constant<(std::is_same_v<T, Kinds> || ...)> {};
template <class T>
inline constexpr bool isAnswerKind = IsAnswerKind<T, ServiceAnswer>::value;

// The gateway hands its objects with their class name where the web service hands records: the
// JSON text of such an object named `recordName`, none for any other answer.
std::optional<std::string> gatewayObjectNamed(const ServiceAnswer& answer, std::string_view recordName);
}  // namespace detail

// The record (or handed-on object) an answer carries, or null: no answer, or one of another kind.
template <class T>
std::shared_ptr<T> answerRecord(const ServiceAnswer& answer) {
    if constexpr (detail::isAnswerKind<std::shared_ptr<T>>) {
        const auto* p = std::get_if<std::shared_ptr<T>>(&answer);
        return p ? *p : nullptr;
    } else {
        static_assert(std::is_base_of_v<platform::json::Record, T>, "no answer carries this type");
        if (const auto* p = std::get_if<std::shared_ptr<platform::json::Record>>(&answer))
            return std::dynamic_pointer_cast<T>(*p);
        if (const auto text = detail::gatewayObjectNamed(answer, T::describe().name()))
            if (auto mapped = platform::json::parse<T>(*text)) return std::make_shared<T>(std::move(*mapped));
        return nullptr;
    }
}
template <class T>
std::shared_ptr<T> answerRecord(const ServiceResult& answer) {
    return answerRecord<T>(answer.result);
}

// A plain answer (a URL text, a truth value), or nothing when the answer is of another kind.
template <class T>
std::optional<T> answerValue(const ServiceAnswer& answer) {
    static_assert(detail::isAnswerKind<T>, "no answer is of this kind");
    if (const auto* p = std::get_if<T>(&answer)) return *p;
    return std::nullopt;
}
template <class T>
std::optional<T> answerValue(const ServiceResult& answer) {
    return answerValue<T>(answer.result);
}

// A responder whose result callback takes the record T (null when the answer held none).
template <class T>
ServiceResponderPtr recordResponder(std::function<void(const std::shared_ptr<T>&)> result,
                                    std::function<void(const ServiceFault&)> fault = {}) {
    auto r = std::make_shared<ServiceResponder>();
    if (result) r->result = [result = std::move(result)](const ServiceResult& answer) { result(answerRecord<T>(answer)); };
    r->fault = std::move(fault);
    return r;
}

}  // namespace vindel::business::service
