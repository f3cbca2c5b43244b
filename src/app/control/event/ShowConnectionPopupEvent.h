/*
 * Carries one string that tells the receiver which popup is meant. The event type is ID whatever
 * that string says, so listeners register for ID and then look at popupType.
 */
#pragma once
// Opens the settings and connection popup on a screen; never carries a responder.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class ShowConnectionPopupEvent final : public RequestEvent<ShowConnectionPopupEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ShowConnectionPopupEvent";
    static inline const std::string ID = "korvel.vindel.control.event.ShowConnectionPopupEvent";
    // These four are plain strings apart from the event type; the constructor uses none of them
    // and accepts other text as well.
    static inline const std::string HOLD_POPUP = "hold_popup";
    static inline const std::string CLEAR_POPUP = "clear_popup";
    static inline const std::string TYPE_OPTIONS = "options";
    static inline const std::string TYPE_ABOUT = "about";

    // The base receives nullptr as its responder, so a sender cannot pass one.
    explicit ShowConnectionPopupEvent(std::string popupType)
        : RequestEvent<ShowConnectionPopupEvent>(ID, nullptr, false, {}) {
        this->popupType = std::move(popupType);
    }

    std::string popupType;

    static const std::vector<EventField<ShowConnectionPopupEvent>>& fields() {
        static const std::vector<EventField<ShowConnectionPopupEvent>> table = {
            field<ShowConnectionPopupEvent>("popupType", &ShowConnectionPopupEvent::popupType)};
        return table;
    }
};

}  // namespace vindel::control::event
