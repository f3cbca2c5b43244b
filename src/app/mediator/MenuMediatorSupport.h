#pragma once
// Small helpers the menu mediator's files share: typed answers and responders.

#include <any>
#include <functional>
#include <memory>
#include <utility>

#include "app/business/service/ServiceFault.h"
#include "app/business/service/ServiceResponder.h"

namespace vindel::mediator::menu {

// The record an answer carries, or null (no answer, or another kind).
template <class T>
std::shared_ptr<T> answerAs(const std::any& value) {
    if (auto* p = std::any_cast<std::shared_ptr<T>>(&value)) return *p;
    return nullptr;
}

inline business::service::ServiceResponderPtr responder(std::function<void(const std::any&)> result,
                                                        std::function<void(const business::service::ServiceFault&)> fault) {
    auto r = std::make_shared<business::service::ServiceResponder>();
    r->result = std::move(result);
    r->fault = std::move(fault);
    return r;
}

// A navigation level's record whose only field set is its Navigation block.
template <class T, class Nav>
std::shared_ptr<T> rebuilt(const std::shared_ptr<Nav>& navigation) {
    if (!navigation) return nullptr;
    auto vo = std::make_shared<T>();
    vo->Navigation = navigation;
    return vo;
}

}  // namespace vindel::mediator::menu
