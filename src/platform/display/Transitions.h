#pragma once
// Easing curves for tweens: progress 0..1 in, eased progress out.

#include <optional>
#include <string_view>

namespace vindel::platform::display {

enum class Transition { Linear, EaseIn, EaseOut, EaseInOut, EaseOutBounce, EaseInBack };

namespace Transitions {
inline constexpr const char* LINEAR = "linear";
inline constexpr const char* EASE_OUT = "easeOut";

double apply(Transition transition, double ratio);  // EaseOut: 1 - (1 - t)^3
std::optional<Transition> byName(std::string_view name);  // "linear", "easeIn", "easeOut", "easeInOut",
                                                          // "easeOutBounce", "easeInBack"
}  // namespace Transitions

}  // namespace vindel::platform::display
