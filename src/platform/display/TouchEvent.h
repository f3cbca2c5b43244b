#pragma once
// Sent (bubbling) to the target of a touch. A hover that leaves an object is told to that object
// with the touch whose target is elsewhere, so getTouch(object) answers nullptr there.

#include <optional>
#include <vector>

#include "platform/display/DisplayEvents.h"
#include "platform/display/Touch.h"
#include "platform/events/Event.h"

namespace vindel::platform::display {

class TouchEvent : public events::Event {
public:
    explicit TouchEvent(std::vector<Touch> touches)
        : Event(DisplayEvents::TOUCH, true), touches_(std::move(touches)) {}

    const std::vector<Touch>& touches() const { return touches_; }
    // The touch of target (or of one of its descendants) with the phase and id, when given.
    const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt,
                          int id = -1) const;
    bool interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }

    std::string_view className() const override { return "TouchEvent"; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<TouchEvent>(*this); }

private:
    std::vector<Touch> touches_;
};

}  // namespace vindel::platform::display
