/*
 * Builds an event and answers its three base properties by name; an empty data payload still
 * counts as a present property.
 */
#include "platform/events/Event.h"

namespace vindel::platform::events {

Event::Event(std::string type, bool bubbles, std::any data)
    : data(std::move(data)), type_(std::move(type)), bubbles_(bubbles) {}

std::optional<std::any> Event::property(std::string_view name) const {
    if (name == "type") return std::any(type_);
    if (name == "data") return data;
    if (name == "bubbles") return std::any(bubbles_);
    return std::nullopt;
}

}  // namespace vindel::platform::events
