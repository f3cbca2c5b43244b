/*
 * Chooses a background's clock: the given juggler wins, then the stage's, and null without either.
 */
#include "app/view/backgrounds/AbstractBackground.h"

#include "platform/display/Stage.h"

namespace vindel::view::backgrounds {

platform::display::Juggler* AbstractBackground::clock() const {
    if (juggler) return juggler;
    auto* s = stage();
    return s ? &s->juggler() : nullptr;
}

}  // namespace vindel::view::backgrounds
