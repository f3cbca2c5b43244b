#pragma once
// A performance list request; the constructor builds `vo`.

#include <memory>
#include <string>

#include "app/business/service/vo/apps/performance/PerformanceRequestVO.h"
#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::performance {

using business::service::vo::apps::performance::PerformanceRequestVO;

class GetListDetailsEvent final : public RequestEvent<GetListDetailsEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetListDetailsEvent";
    static inline const std::string EVENT_ID = "korvel.apps.performance.control.event.GetListDetailsEvent";

    GetListDetailsEvent(int idUser, int node, int level, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetListDetailsEvent>(EVENT_ID, std::move(responder), false, {}) {
        vo = std::make_shared<PerformanceRequestVO>();
        vo->UserId = idUser;
        vo->Node = node;
        vo->Level = level;
    }

    std::shared_ptr<PerformanceRequestVO> vo;

    static const std::vector<EventField<GetListDetailsEvent>>& fields() {
        static const std::vector<EventField<GetListDetailsEvent>> table = {
            field<GetListDetailsEvent>("vo", &GetListDetailsEvent::vo)};
        return table;
    }
};

}  // namespace vindel::control::event::performance
