#include "app/view/AmbientJuggler.h"

#include <map>
#include <memory>

#include "platform/display/Stage.h"

namespace vindel::view {

AmbientJuggler& AmbientJuggler::forStage(platform::display::Stage& stage) {
    // Owned by the stage's juggler; a stage made later at the same address finds the old one gone.
    static std::map<const platform::display::Stage*, std::weak_ptr<AmbientJuggler>> clocks;
    if (auto found = clocks[&stage].lock()) return *found;
    auto made = std::make_shared<AmbientJuggler>();
    stage.juggler().add(made);
    clocks[&stage] = made;
    return *made;
}

void AmbientJuggler::advanceTime(double seconds) {
    pending_ += seconds;
    // A little early rather than a whole frame late: 60 Hz frames of 16.7 ms step on every fifth.
    if (pending_ < 1.0 / kStepsPerSecond - 0.004) return;
    const double step = pending_;
    pending_ = 0;
    Juggler::advanceTime(step);
}

}  // namespace vindel::view
