#pragma once
// A performance list request; the constructor builds `vo`.

#include <memory>
#include <string>

#include "app/business/service/vo/apps/performance/PerformanceRequestVO.h"
#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::performance {

using business::service::vo::apps::performance::PerformanceRequestVO;

class GetListEvent final : public RequestEvent<GetListEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetListEvent";
    static inline const std::string EVENT_ID = "korvel.apps.performance.control.event.GetListEvent";

    GetListEvent(int idUser, int node, int level, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetListEvent>(EVENT_ID, std::move(responder), false, {}) {
        vo = std::make_shared<PerformanceRequestVO>();
        vo->UserId = idUser;
        vo->Node = node;
        vo->Level = level;
    }

    std::shared_ptr<PerformanceRequestVO> vo;

    static const std::vector<EventField<GetListEvent>>& fields() {
        static const std::vector<EventField<GetListEvent>> table = {field<GetListEvent>("vo", &GetListEvent::vo)};
        return table;
    }
};

}  // namespace vindel::control::event::performance
