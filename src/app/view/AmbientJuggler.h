#pragma once
// The clock of a screen's idle decoration (a bird's loop, the sparkles of won stars): it advances
// its objects a fixed number of times a second instead of every frame, with the time summed up, so
// a still screen with such a loop draws a small frame that often rather than sixty times a second
// (12: a cartoon drawn "on twos").
// Transitions, tweens and touches keep the stage's own juggler and every frame.

#include "platform/display/Juggler.h"

namespace vindel::platform::display {
class Stage;
}

namespace vindel::view {

class AmbientJuggler : public platform::display::Juggler {
public:
    static constexpr double kStepsPerSecond = 12;

    // The stage's ambient clock, made and put on the stage's juggler on first use.
    static AmbientJuggler& forStage(platform::display::Stage& stage);

    void advanceTime(double seconds) override;

private:
    double pending_ = 0;
};

}  // namespace vindel::view
