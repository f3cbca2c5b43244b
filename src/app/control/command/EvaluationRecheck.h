#pragma once
// The menu's re-check of the module's evaluation, as the open-content command and the attempts
// popup reach it: the command through the container, the popup from the panel that opens it. The
// menu mediator is the one implementation.

namespace vindel::control::command {

class EvaluationRecheck {
public:
    virtual ~EvaluationRecheck() = default;
    // Arms the foreground re-check: an evaluation has left for an external app.
    virtual void addActiveEvent() = 0;
    // That external app's process ended: without a window manager handing the focus back, its end
    // is the only sign that the pupil has returned.
    virtual void outsideEvaluationEnded() = 0;
    // Re-reads the module's evaluation (the attempts popup closed).
    virtual void checkEvaluation() = 0;
};

}  // namespace vindel::control::command
