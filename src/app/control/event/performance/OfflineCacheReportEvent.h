#pragma once
// Fills the local server's report cache.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::performance {

class OfflineCacheReportEvent final : public RequestEvent<OfflineCacheReportEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "OfflineCacheReportEvent";
    static inline const std::string ID = "VDL1.OFFLINE_CACHE_REPORT_EVENT";

    explicit OfflineCacheReportEvent(ServiceResponderPtr responder = nullptr, bool bubbles = false)
        : RequestEvent<OfflineCacheReportEvent>(ID, std::move(responder), bubbles, {}) {}

    static const std::vector<EventField<OfflineCacheReportEvent>>& fields() {
        static const std::vector<EventField<OfflineCacheReportEvent>> table = {};
        return table;
    }
};

}  // namespace vindel::control::event::performance
