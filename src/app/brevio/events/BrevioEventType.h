#pragma once
// The kit's event types. The types travel as plain events carrying these texts; TAB carries the key
// event that raised it as its data.

#include <string>

#include "platform/events/Event.h"
#include "platform/runtime/NativeEvents.h"

namespace vindel::brevio::events {

class BrevioEventType : public platform::events::Event {
public:
    static constexpr const char* SNAP_COMPLETE = "snapComplete";
    static constexpr const char* STOP = "stop";
    static constexpr const char* START = "start";
    static constexpr const char* SEARCH = "search";
    static constexpr const char* BEGIN_ANIMATION = "beginAnimation";
    static constexpr const char* END_ANIMATION = "endAnimation";
    static constexpr const char* HOLD_INTERACTION = "holdInteraction";
    static constexpr const char* TAB = "tab";

    explicit BrevioEventType(std::string type, bool bubbles = false) : Event(std::move(type), bubbles) {}
    BrevioEventType(std::string type, bool bubbles, const platform::runtime::NativeKeyboardEvent& key)
        : Event(std::move(type), bubbles, key) {}
    std::string_view className() const override { return "BrevioEventType"; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<BrevioEventType>(*this); }
};

}  // namespace vindel::brevio::events
