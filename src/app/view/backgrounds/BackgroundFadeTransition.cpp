/*
 * Fades between the navigator's backgrounds by tweening the alpha of just one of the two, the new
 * or the old. The navigator calls in through the function installed by the constructor and is
 * answered through its completion callback, which runs when the tween ends, or at once without an
 * old background or a clock.
 */
#include "app/view/backgrounds/BackgroundFadeTransition.h"

#include <stdexcept>

#include "app/view/backgrounds/LoginBackground.h"
#include "app/view/backgrounds/MenuBackground.h"
#include "app/view/backgrounds/SimpleBackground.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"

namespace vindel::view::backgrounds {

using platform::display::DisplayObject;

// The installed function holds a bare pointer to this object, which must therefore outlive the
// navigator's use of it.
BackgroundFadeTransition::BackgroundFadeTransition(platform::controls::ScreenNavigator* navigator,
                                                   platform::display::Juggler* juggler)
    : navigator(navigator), juggler(juggler) {
    if (!navigator) throw std::invalid_argument("BackgroundFadeTransition needs a navigator");
    navigator->setTransition([this](DisplayObject* o, DisplayObject* n, std::function<void()> done) {
        transition(o, n, std::move(done));
    });
}

void BackgroundFadeTransition::transition(DisplayObject* oldBackground, DisplayObject* newBackground,
                                          std::function<void()> complete) {
    if (!oldBackground && !newBackground)
        throw std::logic_error("Cannot transition if both old background and new background are null.");
    // Each transition keeps its own completion: a second show during a fade must not steal it.
    auto once = std::make_shared<std::function<void()>>(std::move(complete));
    // Copies of the handler share one callback. The first call moves it out and clears it, so a
    // further call finds null and does nothing.
    savedCompleteHandler = [once] {
        auto fn = std::move(*once);
        *once = nullptr;
        if (fn) fn();
    };
    auto end = savedCompleteHandler;
    platform::display::Juggler* j = juggler;
    if (!j && navigator->stage()) j = &navigator->stage()->juggler();
    if (!oldBackground || !j) {
        finish();
        return;
    }
    const auto transitionOf = platform::display::Transitions::byName(ease).value_or(platform::display::Transition::Linear);
    const bool fadeIn = (dynamic_cast<LoginBackground*>(oldBackground) && dynamic_cast<MenuBackground*>(newBackground)) ||
                        (dynamic_cast<MenuBackground*>(oldBackground) && dynamic_cast<SimpleBackground*>(newBackground));
    if (fadeIn && newBackground) {
        // Hidden before the tween is added, or the new background would show in full during the
        // delay.
        newBackground->setAlpha(0);
        j->tween(*newBackground, duration, transitionOf).fadeTo(1).setDelay(delay).onComplete(end);
        return;
    }
    oldBackground->setAlpha(1);
    auto* parent = oldBackground->parent();
    // With the old background at index 0 and the new at 1, the swap puts the old on top, so its
    // fade uncovers the new one.
    if (parent && newBackground && newBackground->parent() == parent &&
        parent->childIndex(*oldBackground) < parent->childIndex(*newBackground))
        parent->swapChildren(*oldBackground, *newBackground);
    j->tween(*oldBackground, duration, transitionOf).fadeTo(0).setDelay(delay).onComplete(end);
}

void BackgroundFadeTransition::finish() {
    // Cleared before the call, so a completion that starts another transition does not lose the
    // handler that one saves.
    auto done = std::move(savedCompleteHandler);
    savedCompleteHandler = nullptr;
    if (done) done();
}

}  // namespace vindel::view::backgrounds
