#pragma once
// An order to open an internal or external app, given by its descriptor.

#include <functional>
#include <memory>
#include <string>

#include "app/control/event/EventClass.h"

namespace vindel::view::apps { class AbstractApp; }

namespace vindel::control::event {

class OpenAppEvent final : public EventClass<OpenAppEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "OpenAppEvent";
    static inline const std::string OPEN_APP_EVENT = "VDL1.OPEN_APP_EVENT";

    explicit OpenAppEvent(std::shared_ptr<view::apps::AbstractApp> app, Point anchorPoint = {}, std::function<void()> errorCallbackHandler = {})
        : EventClass<OpenAppEvent>(OPEN_APP_EVENT, false, {}) {
        this->app = std::move(app);
        this->anchorPoint = std::move(anchorPoint);
        this->errorCallbackHandler = std::move(errorCallbackHandler);
    }

    std::shared_ptr<view::apps::AbstractApp> app;
    Point anchorPoint;
    std::function<void()> errorCallbackHandler;
    // Set by the opening command when an outside app could not be started (its own alert shows
    // instead): no app will take the window, so nothing should wait for one.
    bool startFailed = false;
    // Runs once the outside process that this order started has ended (desktop); may run long after
    // the order, or never.
    std::function<void()> endedHandler;

    static const std::vector<EventField<OpenAppEvent>>& fields() {
        static const std::vector<EventField<OpenAppEvent>> table = {
            field<OpenAppEvent>("app", &OpenAppEvent::app),
            field<OpenAppEvent>("anchorPoint", &OpenAppEvent::anchorPoint),
            field<OpenAppEvent>("errorCallbackHandler", &OpenAppEvent::errorCallbackHandler)};
        return table;
    }
};

}  // namespace vindel::control::event
