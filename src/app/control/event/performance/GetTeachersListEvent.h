#pragma once
// The teachers' report; the constructor builds `vo`.

#include <memory>
#include <string>

#include "app/business/service/vo/apps/performance/PerformanceRequestVO.h"
#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::performance {

using business::service::vo::apps::performance::PerformanceRequestVO;

class GetTeachersListEvent final : public RequestEvent<GetTeachersListEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetTeachersListEvent";
    static inline const std::string EVENT_ID = "korvel.apps.performance.control.event.GetTeachersListEvent";

    GetTeachersListEvent(int idUser, int node, int level, bool selectiveAccess, int baseProductClientId,
                         ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetTeachersListEvent>(EVENT_ID, std::move(responder), false, {}) {
        vo = std::make_shared<PerformanceRequestVO>();
        vo->UserId = idUser;
        vo->Node = node;
        vo->Level = level;
        vo->SelectiveAccess = selectiveAccess;
        vo->BaseProductClientId = baseProductClientId;
    }

    std::shared_ptr<PerformanceRequestVO> vo;

    static const std::vector<EventField<GetTeachersListEvent>>& fields() {
        static const std::vector<EventField<GetTeachersListEvent>> table = {
            field<GetTeachersListEvent>("vo", &GetTeachersListEvent::vo)};
        return table;
    }
};

}  // namespace vindel::control::event::performance
