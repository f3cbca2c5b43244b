#pragma once
// The teacher's classes; only `range` is sent.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::follow {

class ListClassesEvent final : public RequestEvent<ListClassesEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ListClassesEvent";
    static inline const std::string LIST_CLASSES_EVENT = "VAPPFOLLOW.LIST_CLASSES_EVENT";

    explicit ListClassesEvent(int id = 0, int range = 0, ServiceResponderPtr responder = nullptr)
        : RequestEvent<ListClassesEvent>(LIST_CLASSES_EVENT, std::move(responder), false, {}) {
        this->id = id;
        this->range = range;
    }

    int id = 0;
    int range = 0;

    static const std::vector<EventField<ListClassesEvent>>& fields() {
        static const std::vector<EventField<ListClassesEvent>> table = {
            field<ListClassesEvent>("id", &ListClassesEvent::id),
            field<ListClassesEvent>("range", &ListClassesEvent::range)};
        return table;
    }
};

}  // namespace vindel::control::event::follow
