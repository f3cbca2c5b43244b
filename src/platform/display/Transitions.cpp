/*
 * Turns linear progress into eased progress by stateless formulas, and maps curve names to the
 * enum value that selects one.
 */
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
            // Two cubic halves meeting at 0.5: t = 0.25 gives 4 * 0.015625 = 0.0625, t = 0.75
            // gives 1 - 0.125 / 2 = 0.9375.
            return t < 0.5 ? 4 * t * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) * (2 - 2 * t) / 2;
        case Transition::EaseOutBounce: {
            // Three shrinking bounces after the first arrival.
            constexpr double s = 7.5625, p = 2.75;
            if (t < 1 / p) return s * t * t;
            // The same parabola moved to its own low point: 0.75 at t = 1.5 / 2.75, back up to 1
            // at 2 / 2.75.
            if (t < 2 / p) { t -= 1.5 / p; return s * t * t + 0.75; }
            if (t < 2.5 / p) { t -= 2.25 / p; return s * t * t + 0.9375; }
            t -= 2.625 / p;
            return s * t * t + 0.984375;
        }
        case Transition::EaseInBack: {
            constexpr double s = 1.70158;  // the usual overshoot: about 10% back before leaving
            // Below zero until t passes s / (s + 1), about 0.63: t = 0.5 gives about -0.088, so
            // callers must accept values outside 0..1.
            return t * t * ((s + 1) * t - s);
        }
    }
    return t;
}

std::optional<Transition> byName(std::string_view name) {
    if (name == "linear") return Transition::Linear;
    if (name == "easeIn") return Transition::EaseIn;
    if (name == "easeOut") return Transition::EaseOut;
    if (name == "easeInOut") return Transition::EaseInOut;
    if (name == "easeOutBounce") return Transition::EaseOutBounce;
    if (name == "easeInBack") return Transition::EaseInBack;
    return std::nullopt;
}

}  // namespace vindel::platform::display::Transitions
