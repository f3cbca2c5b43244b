#pragma once
// The navigator's transition between two backgrounds: from the login to the menu background and
// from the menu to the simple one the new background fades in; any other change with an old
// background puts the old one on top and fades it out; the first show completes at once.
// The navigator's completion is called exactly once per transition.

#include <functional>
#include <string>

namespace vindel::platform::controls {
class ScreenNavigator;
}
namespace vindel::platform::display {
class DisplayObject;
class Juggler;
}  // namespace vindel::platform::display

namespace vindel::view::backgrounds {

class BackgroundFadeTransition {
public:
    // Installs itself as the navigator's transition. Throws std::invalid_argument without one.
    explicit BackgroundFadeTransition(platform::controls::ScreenNavigator* navigator,
                                      platform::display::Juggler* juggler = nullptr);

    platform::controls::ScreenNavigator* navigator;
    double duration = 0.25;      // s
    double delay = 0.1;          // s
    std::string ease = "linear";
    platform::display::Juggler* juggler;  // null = the navigator's stage's

    // The navigator's transition function (public for tests).
    void transition(platform::display::DisplayObject* oldBackground, platform::display::DisplayObject* newBackground,
                    std::function<void()> complete);

private:
    void finish();
    std::function<void()> savedCompleteHandler;
};

}  // namespace vindel::view::backgrounds
