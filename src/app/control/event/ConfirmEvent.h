#pragma once
// An order to ask the user yes or no; never bubbles.

#include <functional>
#include <string>

#include "app/control/event/EventClass.h"

namespace vindel::control::event {

class ConfirmEvent final : public EventClass<ConfirmEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ConfirmEvent";
    static inline const std::string CONFIRM_EXIT_EVENT = "VDL1.CONFIRM_EXIT_EVENT";
    static inline const std::string CONFIRM_MODULE_RESET_EVENT = "VDL1.CONFIRM_MODULE_RESET_EVENT";
    static inline const std::string CONFIRM_QUESTION_RETRY_EVENT = "VDL1.CONFIRM_QUESTION_RETRY_EVENT";
    static inline const std::string CONFIRM_QUESTION_REDIRECT_EVENT = "VDL1.CONFIRM_QUESTION_REDIRECT_EVENT";
    static inline const std::string CONFIRM_DIGNOSTIC_OPENING = "VDL1.CONFIRM_DIGNOSTIC_OPENING";

    explicit ConfirmEvent(std::string type, std::function<void()> okHandler = {},
                          std::function<void()> cancelHandler = {})
        : EventClass<ConfirmEvent>(std::move(type), false, {}) {
        this->okHandler = std::move(okHandler);
        this->cancelHandler = std::move(cancelHandler);
    }

    std::function<void()> okHandler;
    std::function<void()> cancelHandler;

    static const std::vector<EventField<ConfirmEvent>>& fields() {
        static const std::vector<EventField<ConfirmEvent>> table = {
            field<ConfirmEvent>("okHandler", &ConfirmEvent::okHandler),
            field<ConfirmEvent>("cancelHandler", &ConfirmEvent::cancelHandler)};
        return table;
    }
};

}  // namespace vindel::control::event
