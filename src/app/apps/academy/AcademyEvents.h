#pragma once
// The practices app's notices: the data request (on the app, not bubbling) and the open order of the
// selected card (bubbling from the card, data the card's PracticeVO).

#include <any>
#include <string>

#include "platform/events/Event.h"

namespace vindel::apps::academy {

class AcademyEvents : public platform::events::Event {
public:
    static inline const std::string REQUEST_PRACTICES_EVENT = "Korvel-Vindel-AppAcademy-Request-Practices-Event";
    static inline const std::string OPEN_PRACTICE_EVENT = "Korvel-Vindel-AppAcademy-Open-Practice-Event";

    explicit AcademyEvents(std::string type, bool bubbles = false, std::any data = {})  // the platform Event carries its payload untyped
        : Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace vindel::apps::academy
