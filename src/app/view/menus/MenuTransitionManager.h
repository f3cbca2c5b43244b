#pragma once
// The menu navigator's transition. For each change of screen it picks the direction from the two
// screens' depths (deeper when the incoming order is greater; equal counts as back), draws a deeper
// screen beneath the outgoing one, moves, scales or fades each screen's list and panels by the
// screen's kind, tells the background which scenery to show, and calls the navigator's completion
// exactly once, after the later of the two animations. An entrance waits for its screen's list to
// be built (the list enters the screen with its first collection); the list's place, scale and
// opacity at that moment are its rest values.
//
// Every tween and delayed background event runs on the given frame clock (the stage's juggler
// when none was set). The delayed background events are not cancelled by a later transition.

#include <functional>
#include <memory>

#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::controls { class ScreenNavigator; }
namespace vindel::platform::display {
class DisplayObject;
class Juggler;
}
namespace vindel::platform::events { class EventDispatcher; }

namespace vindel::view::menus {

class AbstractMenu;

class MenuTransitionManager : public platform::events::Weakable {
public:
    // Throws std::invalid_argument "ScreenNavigator não pode ser null." for a null navigator.
    explicit MenuTransitionManager(platform::controls::ScreenNavigator* navigator);
    ~MenuTransitionManager();
    MenuTransitionManager(const MenuTransitionManager&) = delete;
    MenuTransitionManager& operator=(const MenuTransitionManager&) = delete;

    platform::events::EventDispatcher* dispatcher = nullptr;  // the bus; injected
    platform::display::Juggler* juggler = nullptr;            // the frame clock; injected

    double duration = 0.25;        // seconds of every tween; also the contents screen's entrance wait
    double delay = 0;              // seconds before the tweens that wait
    double delayBackground = 0;    // seconds before the delayed background events

    // The navigator's transition operation. Throws std::invalid_argument when both are null.
    void transition(platform::display::DisplayObject* oldScreen, platform::display::DisplayObject* newScreen,
                    std::function<void()> done);

    AbstractMenu* oldScreen() const { return old_; }
    AbstractMenu* newScreen() const { return new_; }

private:
    enum class Direction { InFromBack, InFromFront, OutToBack, OutToFront };

    platform::display::Juggler& clock(AbstractMenu& screen) const;
    void whenListReady(AbstractMenu& screen, std::function<void()> start);
    void animate(AbstractMenu& screen, Direction direction);
    void animateAreas(AbstractMenu& screen, Direction direction, std::function<void()> ended);
    void animateLevels(AbstractMenu& screen, Direction direction, std::function<void()> ended);
    void animateSkills(AbstractMenu& screen, Direction direction, std::function<void()> ended);
    void animateModules(AbstractMenu& screen, Direction direction, std::function<void()> ended);
    void animateContents(AbstractMenu& screen, Direction direction, std::function<void()> ended);
    void entranceEnded();
    void exitEnded();
    void sendBackground(int oldOrder, int newOrder, platform::display::Juggler* onClock);
    void send(const std::string& type, bool bubbles = false);
    void sendStep(int step);

    platform::controls::ScreenNavigator* navigator_;
    std::function<void()> done_;
    AbstractMenu* old_ = nullptr;
    AbstractMenu* new_ = nullptr;
    std::vector<platform::events::Subscription> waits_;
};

}  // namespace vindel::view::menus
