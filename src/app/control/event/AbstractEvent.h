#pragma once
// The base of every request event: a fixed type string, public payload fields set by the
// constructor, and a `responder` (result and fault callbacks, or null). The command mapped to the
// type answers the responder at most once; an absent responder or callback is skipped.
//
// The request id is made from the type and the public fields in this order: `responder`, then
// the fields of an intermediate base, then the class's own fields in declaration order;
// requestFieldNames() gives that order. Only subclasses can be built.

#include <string>
#include <string_view>
#include <vector>

#include "app/business/service/ServiceResponder.h"
#include "app/control/event/EventClass.h"

namespace vindel::control::event {

using business::service::ServiceResponderPtr;

class AbstractEvent : public Event {
public:
    ServiceResponderPtr responder;

    // Payloads by name, for handlers bound by property names.
    std::optional<std::any> property(std::string_view name) const override {
        if (name == "responder") return responder;
        return Event::property(name);
    }
    // The text of a request field for the request id (requestText of its value); none for a name
    // that is no request field.
    virtual std::optional<std::string> requestFieldText(std::string_view name) const {
        if (name == "responder") return requestText(responder);
        return std::nullopt;
    }
    std::string_view className() const override { return "AbstractEvent"; }

    // The payload fields in request-id order, without `responder`.
    virtual std::vector<std::string_view> payloadFieldNames() const { return {}; }
    // "responder" followed by payloadFieldNames().
    std::vector<std::string_view> requestFieldNames() const {
        std::vector<std::string_view> names{"responder"};
        for (std::string_view n : payloadFieldNames()) names.push_back(n);
        return names;
    }

protected:
    // `data` is the base event's payload by name ("data").
    explicit AbstractEvent(std::string type, ServiceResponderPtr responder = nullptr, bool bubbles = false,
                           std::any data = {})
        : Event(std::move(type), bubbles, std::move(data)), responder(std::move(responder)) {}
};

template <class Derived, class Base = AbstractEvent>
class RequestEvent : public EventClass<Derived, Base> {
public:
    using EventClass<Derived, Base>::EventClass;

    std::vector<std::string_view> payloadFieldNames() const override {
        std::vector<std::string_view> names;
        for (const auto& f : Derived::fields()) names.push_back(f.name);
        return names;
    }
    std::optional<std::string> requestFieldText(std::string_view name) const override {
        for (const auto& f : Derived::fields())
            if (f.name == name) return f.text(static_cast<const Derived&>(*this));
        return Base::requestFieldText(name);
    }
};

}  // namespace vindel::control::event
