#pragma once
// A question view for the follow-up.

#include <string>

#include "app/control/event/apps/GetQuestionEvent.h"

namespace vindel::control::event::follow {

class GetFollowQuestionEvent final : public RequestEvent<GetFollowQuestionEvent, apps::GetQuestionEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "GetFollowQuestionEvent";
    static inline const std::string GET_QUESTION_EVENT = "korvel.vindel.control.event.follow.GetFollowQuestionEvent";

    GetFollowQuestionEvent(int idQuestion, int width, int height, ServiceResponderPtr responder = nullptr)
        : RequestEvent<GetFollowQuestionEvent, apps::GetQuestionEvent>(GET_QUESTION_EVENT, idQuestion, width, height,
                                                                       std::move(responder)) {}

    static const std::vector<EventField<GetFollowQuestionEvent>>& fields() {
        static const std::vector<EventField<GetFollowQuestionEvent>> table =
            apps::GetQuestionEvent::baseFields<GetFollowQuestionEvent>();
        return table;
    }
};

}  // namespace vindel::control::event::follow
