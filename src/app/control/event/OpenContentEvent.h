/*
 * Carries an open order whose sender chooses two separate things: the event type string, which
 * listeners match, and the numeric openType. No field holds the content itself. There is no
 * responder parameter, so errorCallbackHandler is the way back that the payload offers.
 */
#pragma once
// An order to open one content, with its open mode; never bubbles.

#include <functional>
#include <string>

#include "app/control/event/EventClass.h"

namespace vindel::control::event {

class OpenContentEvent final : public EventClass<OpenContentEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "OpenContentEvent";
    static inline const std::string OPEN_CONTENT_EVENT = "VDL1.OPEN_CONTENT_EVENT";
    static inline const std::string OPEN_CONTENT_LINK = "VDL1.OPEN_CONTENT_LINK";
    static inline const std::string OPEN_CONTENT_DOC_EVENT = "VDL1.OPEN_CONTENT_DOC_EVENT";
    static inline const std::string OPEN_CONTENT_EVALUATION_EVENT = "VDL1.OPEN_CONTENT_EVALUATION_EVENT";
    static inline const std::string OPEN_CONTENT_MULTIMEDIA_EVENT = "VDL1.OPEN_CONTENT_MULTIMEDIA_EVENT";
    static inline const std::string OPEN_CONTENT_YOUTUBE_EVENT = "VDL1.OPEN_CONTENT_YOUTUBE_EVENT";
    // These are values for openType, not event types. The constructor's default is 0, the same as
    // TYPE_VIEWER, and TYPE_QUILLO is negative, so a test such as openType > 0 leaves out both.
    static constexpr int TYPE_QUILLO = -1;
    static constexpr int TYPE_VIEWER = 0;
    static constexpr int TYPE_INTENT = 1;
    static constexpr int TYPE_URL = 2;
    static constexpr int TYPE_APP = 3;

    // Only the type is required, and it is not checked against the constants above. With the type
    // alone, openType is 0, both flags are false and the callback is empty.
    explicit OpenContentEvent(std::string type, int openType = 0, bool showBusy = false, bool updateNavigation = false,
                              Point anchorPoint = {}, std::function<void()> errorCallbackHandler = {})
        : EventClass<OpenContentEvent>(std::move(type), false, {}) {
        this->openType = openType;
        this->showBusy = showBusy;
        this->updateNavigation = updateNavigation;
        this->anchorPoint = std::move(anchorPoint);
        this->errorCallbackHandler = std::move(errorCallbackHandler);
    }

    int openType = 0;
    bool showBusy = false;
    bool updateNavigation = false;
    Point anchorPoint;
    // May be empty; calling an empty std::function throws std::bad_function_call, so test it
    // first.
    std::function<void()> errorCallbackHandler;

    static const std::vector<EventField<OpenContentEvent>>& fields() {
        static const std::vector<EventField<OpenContentEvent>> table = {
            field<OpenContentEvent>("openType", &OpenContentEvent::openType),
            field<OpenContentEvent>("showBusy", &OpenContentEvent::showBusy),
            field<OpenContentEvent>("updateNavigation", &OpenContentEvent::updateNavigation),
            field<OpenContentEvent>("anchorPoint", &OpenContentEvent::anchorPoint),
            field<OpenContentEvent>("errorCallbackHandler", &OpenContentEvent::errorCallbackHandler)};
        return table;
    }
};

}  // namespace vindel::control::event
