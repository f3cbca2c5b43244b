#pragma once
// The common machinery of the app's event classes: each class lists its public payload fields
// once, in declaration order, and this template answers property(name), className() and clone()
// from that list. Handlers bound by payload property names read the fields through property();
// the request id reads each field's text, made from the field's own type.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/control/event/RequestText.h"
#include "platform/events/Event.h"

namespace vindel::control::event {

using platform::events::Event;

// A stage point (x, y), as anchors of zoom transitions are given; (0, 0) when the sender has none.
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

template <class T>
struct EventField {
    std::string_view name;
    // Handlers are bound to payloads by name, whatever their type: the lookup is type-erased.
    std::function<std::any(const T&)> get;
    std::function<std::string(const T&)> text;  // requestText of the value
};

// A field of T (or of one of its bases) by member pointer.
template <class T, class B, class M>
EventField<T> field(std::string_view name, M B::*member) {
    return {name, [member](const T& event) -> std::any { return event.*member; },
            [member](const T& event) { return requestText(event.*member); }};
}

template <class Derived, class Base = Event>
class EventClass : public Base {
public:
    using Base::Base;

    // Payloads are looked up by name for handlers bound by property names.
    std::optional<std::any> property(std::string_view name) const override {
        for (const auto& f : Derived::fields())
            if (f.name == name) return f.get(static_cast<const Derived&>(*this));
        return Base::property(name);
    }
    std::string_view className() const override { return Derived::CLASS_NAME; }
    std::unique_ptr<Event> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace vindel::control::event
