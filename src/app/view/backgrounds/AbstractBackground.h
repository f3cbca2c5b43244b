#pragma once
// The base of the full-screen backgrounds that the Background view's navigator shows one at a
// time. The five operations do nothing here. A background runs its tweens and delayed calls on
// the frame clock it is given (`juggler`), or on its stage's when none was given.

#include <string>

#include "app/brevio/core/Canvas.h"

namespace vindel::platform::display {
class Juggler;
}

namespace vindel::view::backgrounds {

// Whether a background moves to its new level with its tweens or jumps there.
enum class Animate { No, Yes };

class AbstractBackground : public brevio::core::Canvas {
public:
    static inline const std::string BG_LOGIN = "BG_LOGIN";
    static inline const std::string BG_MENU = "BG_MENU";
    static inline const std::string BG_SIMPLE = "BG_SIMPLE";

    virtual void navigateNext() {}
    virtual void navigatePrevious() {}
    virtual void navigateTo(int index, Animate animate) {}
    virtual void activate() {}
    virtual void deactivate() {}

    platform::display::Juggler* juggler = nullptr;  // the frame clock; null = the stage's

protected:
    platform::display::Juggler* clock() const;  // null off the stage without a given clock
};

}  // namespace vindel::view::backgrounds
