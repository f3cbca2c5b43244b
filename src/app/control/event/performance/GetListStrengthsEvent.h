#pragma once
// A performance list request; the constructor builds `vo`.

#include <memory>
#include <string>

#include "app/business/service/vo/apps/performance/PerformanceRequestVO.h"
#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::performance {

using business::service::vo::apps::performance::PerformanceRequestVO;

class GetListStrengthsEvent final : public RequestEvent<GetListStrengthsEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetListStrengthsEvent";
    static inline const std::string EVENT_ID = "korvel.apps.performance.control.event.GetListStrengthsEvent";

    GetListStrengthsEvent(int idUser, int node, int level, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetListStrengthsEvent>(EVENT_ID, std::move(responder), false, {}) {
        vo = std::make_shared<PerformanceRequestVO>();
        vo->UserId = idUser;
        vo->Node = node;
        vo->Level = level;
    }

    std::shared_ptr<PerformanceRequestVO> vo;

    static const std::vector<EventField<GetListStrengthsEvent>>& fields() {
        static const std::vector<EventField<GetListStrengthsEvent>> table = {
            field<GetListStrengthsEvent>("vo", &GetListStrengthsEvent::vo)};
        return table;
    }
};

}  // namespace vindel::control::event::performance
