#pragma once
// One student's track.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::follow {

class VisualizeStudentTrackEvent final : public RequestEvent<VisualizeStudentTrackEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "VisualizeStudentTrackEvent";
    static inline const std::string VISUALIZE_STUDENT_TRACK_EVENT = "VAPPFOLLOW.VISUALIZE_STUDENT_TRACK_EVENT";

    VisualizeStudentTrackEvent(int idUsuario, int idAluno, int range, ServiceResponderPtr responder = nullptr)
        : RequestEvent<VisualizeStudentTrackEvent>(VISUALIZE_STUDENT_TRACK_EVENT, std::move(responder), false, {}) {
        this->idUsuario = idUsuario;
        this->idAluno = idAluno;
        this->range = range;
    }

    int idAluno = 0;
    int idUsuario = 0;
    int range = 0;

    static const std::vector<EventField<VisualizeStudentTrackEvent>>& fields() {
        static const std::vector<EventField<VisualizeStudentTrackEvent>> table = {
            field<VisualizeStudentTrackEvent>("idAluno", &VisualizeStudentTrackEvent::idAluno),
            field<VisualizeStudentTrackEvent>("idUsuario", &VisualizeStudentTrackEvent::idUsuario),
            field<VisualizeStudentTrackEvent>("range", &VisualizeStudentTrackEvent::range)};
        return table;
    }
};

}  // namespace vindel::control::event::follow
