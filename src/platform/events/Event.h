#pragma once
// The base of every event that travels on a dispatcher: the bus, a display object, the engine.
//
// An event has a string type, a bubbles flag and a free `data` payload. Subclasses add public
// payload fields and expose them by name through property(), which is how handlers bound with a
// list of payload property names receive their arguments. An event object may be dispatched more
// than once and copied as a value; target and currentTarget are reset at each dispatch.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events/WeakRef.h"

namespace vindel::platform::events {

class EventDispatcher;

class Event {
public:
    explicit Event(std::string type, bool bubbles = false, std::any data = {});
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }
    bool bubbles() const { return bubbles_; }
    void setBubbles(bool bubbles) { bubbles_ = bubbles; }

    std::any data;  // free payload; the "data" property

    EventDispatcher* target() const { return target_.get(); }
    EventDispatcher* currentTarget() const { return currentTarget_.get(); }

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    bool isPropagationStopped() const { return stopped_; }

    // A payload property by name ("type", "data", "bubbles" and whatever a subclass adds).
    // Subclasses call the base for names they do not know. nullopt: no such property.
    virtual std::optional<std::any> property(std::string_view name) const;

    // The class name used in diagnostics and by handlers that want "the whole event".
    virtual std::string_view className() const { return "Event"; }

    // A copy of the most derived event, for handlers that keep the event past the call.
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_ = false;
    WeakRef<EventDispatcher> target_;
    WeakRef<EventDispatcher> currentTarget_;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool defaultPrevented_ = false;
};

}  // namespace vindel::platform::events
