#pragma once
// Base of the five tree-level requests; never built by itself. Depths: 1 discipline, 2 level, 3 axis,
// 4 skill, 5 module, 6 content.

#include <string>

#include "app/control/event/AbstractEvent.h"
#include "app/control/event/navigation/NavigationNode.h"

namespace vindel::control::event::navigation {

class GetNavigationEvent : public AbstractEvent {
public:
    static constexpr std::string_view CLASS_NAME = "GetNavigationEvent";

protected:
    GetNavigationEvent(std::string type, int startDepth, int endDepth, bool indicated, NodePtr node = nullptr,
                       ServiceResponderPtr responder = nullptr)
        : AbstractEvent(std::move(type), std::move(responder), false, {}) {
        this->startDepth = startDepth;
        this->endDepth = endDepth;
        this->indicated = indicated;
        this->node = std::move(node);
    }

public:
    int endDepth = 0;
    int startDepth = 0;
    bool indicated = false;
    NodePtr node;

    // The fields of this base, for the tables of its subclasses (request-id order).
    template <class T>
    static std::vector<EventField<T>> baseFields() {
        return {field<T>("endDepth", &GetNavigationEvent::endDepth),
                field<T>("startDepth", &GetNavigationEvent::startDepth),
                field<T>("indicated", &GetNavigationEvent::indicated), field<T>("node", &GetNavigationEvent::node)};
    }
    // Payloads by name, for handlers bound by property names.
    std::optional<std::any> property(std::string_view name) const override {
        for (const auto& f : baseFields<GetNavigationEvent>())
            if (f.name == name) return f.get(*this);
        return AbstractEvent::property(name);
    }
    std::string_view className() const override { return CLASS_NAME; }
};

}  // namespace vindel::control::event::navigation
