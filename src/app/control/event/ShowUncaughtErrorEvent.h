/*
 * Wraps the details of an uncaught error in an event with a fixed type, so they can travel to a
 * listener by value.
 */
#pragma once
// An uncaught error on its way to the error presenter; dispatched on the root view.

#include <string>

#include "app/control/event/EventClass.h"
#include "app/control/event/UncaughtErrorInfo.h"

namespace vindel::control::event {

class ShowUncaughtErrorEvent final : public EventClass<ShowUncaughtErrorEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ShowUncaughtErrorEvent";
    static inline const std::string UNCAUGHT_EVENT = "VDL1.UNCAUGHT_EVENT";

    explicit ShowUncaughtErrorEvent(UncaughtErrorInfo errorEvent)
        : EventClass<ShowUncaughtErrorEvent>(UNCAUGHT_EVENT, false, {}) {
        this->errorEvent = std::move(errorEvent);
    }

    // The exception_ptr inside keeps the thrown object alive after its catch block has ended.
    // Check it for null before std::rethrow_exception, which requires a non-null pointer.
    UncaughtErrorInfo errorEvent;

    static const std::vector<EventField<ShowUncaughtErrorEvent>>& fields() {
        static const std::vector<EventField<ShowUncaughtErrorEvent>> table = {
            field<ShowUncaughtErrorEvent>("errorEvent", &ShowUncaughtErrorEvent::errorEvent)};
        return table;
    }
};

}  // namespace vindel::control::event
