#pragma once
// Fills the local server's evaluation cache.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::evaluation {

class OfflineCacheEvaluationEvent final : public RequestEvent<OfflineCacheEvaluationEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "OfflineCacheEvaluationEvent";
    static inline const std::string ID = "VDL1.OFFLINE_CACHE_EVALUATION_EVENT";

    explicit OfflineCacheEvaluationEvent(ServiceResponderPtr responder = nullptr, bool bubbles = false)
        : RequestEvent<OfflineCacheEvaluationEvent>(ID, std::move(responder), bubbles, {}) {}

    static const std::vector<EventField<OfflineCacheEvaluationEvent>>& fields() {
        static const std::vector<EventField<OfflineCacheEvaluationEvent>> table = {};
        return table;
    }
};

}  // namespace vindel::control::event::evaluation
