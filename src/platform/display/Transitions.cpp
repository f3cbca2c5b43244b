#include "platform/display/Transitions.h"

#include <algorithm>

namespace vindel::platform::display::Transitions {

double apply(Transition transition, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (transition) {
        case Transition::Linear: return t;
        case Transition::EaseIn: return t * t * t;
        case Transition::EaseOut: {
            double u = 1 - t;
            return 1 - u * u * u;
        }
        case Transition::EaseInOut:
            return t < 0.5 ? 4 * t * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) * (2 - 2 * t) / 2;
    }
    return t;
}

std::optional<Transition> byName(std::string_view name) {
    if (name == "linear") return Transition::Linear;
    if (name == "easeIn") return Transition::EaseIn;
    if (name == "easeOut") return Transition::EaseOut;
    if (name == "easeInOut") return Transition::EaseInOut;
    return std::nullopt;
}

}  // namespace vindel::platform::display::Transitions
