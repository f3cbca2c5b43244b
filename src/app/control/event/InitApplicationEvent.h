#pragma once
// The one-time start-up type; the system sends it as a plain event and never builds this class.

#include <string>

#include "app/control/event/EventClass.h"

namespace vindel::control::event {

class InitApplicationEvent final : public EventClass<InitApplicationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "InitApplicationEvent";
    static inline const std::string INIT_EVENT = "VN2.INIT_EVENT";

    InitApplicationEvent() : EventClass<InitApplicationEvent>(INIT_EVENT, false, {}) {}

    static const std::vector<EventField<InitApplicationEvent>>& fields() {
        static const std::vector<EventField<InitApplicationEvent>> table = {};
        return table;
    }
};

}  // namespace vindel::control::event
