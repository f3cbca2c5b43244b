#pragma once
// Fills the local server's navigation cache.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::navigation {

class OfflineCacheNavigationEvent final : public RequestEvent<OfflineCacheNavigationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "OfflineCacheNavigationEvent";
    static inline const std::string ID = "VDL1.OFFLINE_CACHE_NAVIGATION_EVENT";

    explicit OfflineCacheNavigationEvent(ServiceResponderPtr responder = nullptr, bool bubbles = false)
        : RequestEvent<OfflineCacheNavigationEvent>(ID, std::move(responder), bubbles, {}) {}

    static const std::vector<EventField<OfflineCacheNavigationEvent>>& fields() {
        static const std::vector<EventField<OfflineCacheNavigationEvent>> table = {};
        return table;
    }
};

}  // namespace vindel::control::event::navigation
