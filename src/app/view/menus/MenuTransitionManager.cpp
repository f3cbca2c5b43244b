/*
 * Animates the change between two menu screens and tells the background about it. The navigator's
 * call reaches transition, which stores both screens and the completion; animate then waits until
 * a screen's list is ready and picks the movement by the screen's order. entranceEnded and
 * exitEnded each clear their half of the shared state, and whichever comes second runs the
 * completion, so it runs once. Delayed callbacks go through whileAlive or weak references, because
 * the manager or a screen may be gone when they fire.
 */
#include "app/view/menus/MenuTransitionManager.h"

#include <stdexcept>

#include "app/control/event/AppEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/MenuTransitionParts.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/events/LifeGuard.h"

namespace vindel::view::menus {

using control::event::AppEvent;
using control::event::MenuEvent;
using platform::display::DisplayObject;
using platform::display::Juggler;
using platform::display::Transition;
namespace ControlEvents = platform::controls::ControlEvents;

namespace {
// These must equal what the screens' order() returns: MenuLevel answers 2, MenuSkill 3 and
// MenuModule 4. A larger number is deeper in the menu, and 0 is left for "no menu screen", as
// orderOf returns it.
constexpr int kAreas = 1, kLevels = 2, kSkills = 3, kModules = 4, kContents = 5;

int orderOf(const AbstractMenu* screen) { return screen ? screen->order() : 0; }

// A list that scales (and fades) or slides as one is drawn as one picture of itself at rest while
// it tweens, and live again when the tween ends: far cheaper than scaling each card, icon and text.
// The picture holds what the stage shows of the list at rest (call it there), and `reach` (in the
// list's parent's units) further up and down for a slide; growing about a point on the stage it
// never shows more than that.
std::function<void()> asPictureWhile(DisplayObject& list, double reach, std::function<void()> ended) {
    std::optional<platform::display::Rectangle> shown;
    // Off the stage, or at scale 0 where the division below would fail, the rectangle stays empty
    // and the picture is requested without bounds.
    if (auto* stage = list.stage(); stage && list.scaleY() != 0) {
        const platform::display::Point a = list.globalToLocal({0, 0});
        const platform::display::Point b = list.globalToLocal({stage->stageWidth(), stage->stageHeight()});
        // The reach is given in the parent's units and the rectangle is in the list's own: at
        // scale 0.5 a reach of 400 becomes 800 above and 800 below.
        const double more = reach / list.scaleY();
        shown = platform::display::Rectangle{a.x, a.y - more, b.x - a.x, b.y - a.y + 2 * more};
    }
    list.setDrawnAsPicture(list.scaleX(), shown);
    // The weak reference covers a list destroyed during its tween; the end is still reported then,
    // so the transition can complete.
    return [ref = list.weakRef(), ended = std::move(ended)] {
        if (auto* l = ref.get()) l->setDrawnAsPicture(std::nullopt);
        if (ended) ended();
    };
}
}  // namespace

MenuTransitionManager::MenuTransitionManager(platform::controls::ScreenNavigator* navigator) : navigator_(navigator) {
    if (!navigator) throw std::invalid_argument("ScreenNavigator não pode ser null.");
    // While this manager lives it takes the completion; once it is gone the change completes at once.
    auto run = whileAlive(*this, [this](DisplayObject* o, DisplayObject* n, std::function<void()>& done) {
        // The exchange empties the caller's function, which is how the wrapper below learns that
        // the manager has taken over the completion. If the manager is gone, this body does not
        // run, done stays filled and the wrapper calls it.
        transition(o, n, std::exchange(done, {}));
    });
    navigator->setTransition([run](DisplayObject* o, DisplayObject* n, std::function<void()> done) {
        run(o, n, done);
        if (done) done();
    });
}

MenuTransitionManager::~MenuTransitionManager() = default;

// A juggler set on the manager wins, then that of the screen's stage, then that of the navigator's
// stage, which serves a screen not yet on the stage itself.
Juggler& MenuTransitionManager::clock(AbstractMenu& screen) const {
    if (juggler) return *juggler;
    if (auto* s = screen.stage()) return s->juggler();
    if (auto* s = navigator_->stage()) return s->juggler();
    static Juggler idle;  // off the stage nothing would advance it; a programmer error upstream
    return idle;
}

void MenuTransitionManager::transition(DisplayObject* oldObject, DisplayObject* newObject, std::function<void()> done) {
    if (!oldObject && !newObject)
        throw std::invalid_argument("Cannot transition if both old screen and new screen are null.");
    auto* oldScreen = dynamic_cast<AbstractMenu*>(oldObject);
    auto* newScreen = dynamic_cast<AbstractMenu*>(newObject);
    // Only menu screens are kept; a missing or different object leaves null, which counts as
    // already finished. With no old screen, the end of the entrance alone therefore runs the
    // completion.
    old_ = oldScreen;
    new_ = newScreen;
    done_ = std::move(done);
    // Drops what is left of the previous change, so a screen that was still waiting for its list
    // does not start an outdated animation.
    waits_.clear();

    const int oldOrder = orderOf(oldScreen), newOrder = orderOf(newScreen);
    // Going from levels (2) to skills (3) is deeper: the levels leave to the front and the skills
    // come from the back. Going back reverses both. Without an old screen the order is 0, so a
    // first menu screen also enters from the back.
    const bool deeper = newOrder > oldOrder;
    // The old screen moves towards the viewer when going deeper, so it has to be drawn over the
    // new one. Swapping is possible only while both share a parent.
    if (oldObject && newObject && deeper && oldObject->parent() && oldObject->parent() == newObject->parent())
        oldObject->parent()->swapChildren(*oldObject, *newObject);

    Juggler* onClock = nullptr;
    if (newScreen) {
        onClock = &clock(*newScreen);
        animate(*newScreen, deeper ? Direction::InFromBack : Direction::InFromFront);
    }
    if (oldScreen) {
        if (!onClock) onClock = &clock(*oldScreen);
        animate(*oldScreen, deeper ? Direction::OutToFront : Direction::OutToBack);
    }
    // A screen that is not a menu screen has nothing to animate: it has ended at once.
    if (newObject && !newScreen) entranceEnded();
    if (oldObject && !oldScreen) exitEnded();
    sendBackground(oldOrder, newOrder, onClock);
}

// ---- Start of one screen's animation ------------------------------------------------------------

void MenuTransitionManager::whenListReady(AbstractMenu& screen, std::function<void()> start) {
    // The animations read the list's position, size and scale as its rest state, so they may start
    // only once the list is created and on the stage. A ready list starts at once, within this
    // call.
    auto* list = screen.menu();
    if (list && list->isCreated() && list->stage()) {
        start();
        return;
    }
    platform::events::WeakRef<AbstractMenu> ref(&screen);
    if (!list) {
        // The screen has not initialised yet: its list comes with its initialisation.
        waits_.push_back(screen.on(ControlEvents::INITIALIZE, [this, ref, start](platform::events::Event&) {
            // Checks again instead of starting, because the list that initialisation has just made
            // may still have to be created; the second round then waits for CREATION_COMPLETE.
            if (auto* s = ref.get()) whenListReady(*s, start);
        }));
        return;
    }
    waits_.push_back(list->on(ControlEvents::CREATION_COMPLETE, [ref, start](platform::events::Event&) {
        if (ref) start();
    }));
}

// The end callback is bound to the entrance or the exit here, so the per-screen methods need not
// know which half they report. A screen with an order not listed below has no movement and reports
// its end at once.
void MenuTransitionManager::animate(AbstractMenu& screen, Direction direction) {
    const bool entrance = direction == Direction::InFromBack || direction == Direction::InFromFront;
    auto ended = whileAlive(*this, [this, entrance] {
        if (entrance) entranceEnded();
        else exitEnded();
    });
    platform::events::WeakRef<AbstractMenu> ref(&screen);
    whenListReady(screen, whileAlive(*this, [this, ref, direction, ended] {
        auto* s = ref.get();
        if (!s) return;
        switch (s->order()) {
            case kAreas: animateAreas(*s, direction, ended); break;
            case kLevels: animateLevels(*s, direction, ended); break;
            case kSkills: animateSkills(*s, direction, ended); break;
            case kModules: animateModules(*s, direction, ended); break;
            case kContents: animateContents(*s, direction, ended); break;
            default: ended();
        }
    }));
}

// ---- Per screen ---------------------------------------------------------------------------------

void MenuTransitionManager::animateAreas(AbstractMenu& screen, Direction direction, std::function<void()> ended) {
    if (dispatcher) {
        MenuEvent hide(MenuEvent::SET_USERNAME_VISIBILITY, true, false);
        dispatcher->dispatchEvent(hide);
    }
    auto& j = clock(screen);
    auto* parts = dynamic_cast<MenuTransitionParts*>(&screen);
    DisplayObject* ground = parts ? parts->transitionGround() : nullptr;
    auto move = [&](DisplayObject& o, double entranceLess, double exitLess, std::function<void()> onEnd) {
        // The rest values are read before anything is moved, and entrances tween back to them, so
        // a screen ends where its layout placed it. At scale 0 the unscaled height is taken as 0
        // to avoid a division by zero.
        const double restScale = o.scaleX(), restY = o.y(), restHeight = o.height();
        const double unscaledHeight = restScale != 0 ? restHeight / restScale : 0;
        auto& t = j.tween(o, duration).setDelay(delay);
        switch (direction) {
            case Direction::InFromBack:
                o.setScale(restScale - entranceLess);
                t.scaleTo(restScale);
                break;
            case Direction::InFromFront:
                o.setScale(restScale - entranceLess);
                // For rest scale 1, entranceLess 0.8 and height 600, the object starts at scale
                // 0.2 and 600 * 0.2 = 120 below its rest position.
                o.setY(restY + unscaledHeight * (restScale - entranceLess));
                t.scaleTo(restScale).animate("y", restY);
                break;
            case Direction::OutToBack: t.scaleTo(restScale - exitLess); break;
            case Direction::OutToFront: t.scaleTo(restScale + 0.5).animate("y", restY + 1.5 * restHeight); break;
        }
        if (onEnd) t.onComplete(std::move(onEnd));
    };
    // The ground gets no end callback. It shares duration and delay with the list, whose end
    // stands for both, so the end is reported once.
    if (ground) move(*ground, 0.3, 0.4, nullptr);
    move(*screen.menu(), 0.8, 0.8, std::move(ended));
}

void MenuTransitionManager::animateLevels(AbstractMenu& screen, Direction direction, std::function<void()> ended) {
    auto& list = *screen.menu();
    const double restScale = list.scaleX(), restY = list.y();
    // Shrunk from its rest, the list would show more of its content than the stage shows at rest
    // (the levels past the edges): those changes stay live.
    const bool grows = direction == Direction::InFromFront || direction == Direction::OutToFront;
    // The picture is measured at rest, so this has to precede the changes of scale and y below.
    // Either branch moves ended away; only ends may be used from here on.
    auto ends = grows ? asPictureWhile(list, 0, std::move(ended)) : std::move(ended);
    auto& t = clock(screen).tween(list, duration).setDelay(delay);
    // From rest scale 1 the back position is scale 0.2 and the front position is scale 2.2, faded
    // out and with y at 1.6 times its rest value, so 700 becomes 1120. An entrance starts where
    // the exit in the same direction would end.
    switch (direction) {
        case Direction::InFromBack:
            list.setScale(restScale - 0.8);
            t.scaleTo(restScale);
            break;
        case Direction::InFromFront:
            list.setScale(restScale + 1.2);
            list.setY(1.6 * restY);
            list.setAlpha(0);
            t.scaleTo(restScale).animate("y", restY).fadeTo(1);
            break;
        case Direction::OutToBack: t.scaleTo(restScale - 0.8); break;
        case Direction::OutToFront: t.scaleTo(restScale + 1.2).animate("y", 1.6 * restY).fadeTo(0); break;
    }
    t.onComplete(std::move(ends));
}

void MenuTransitionManager::animateSkills(AbstractMenu& screen, Direction direction, std::function<void()> ended) {
    auto& list = *screen.menu();
    // The fade is a child of the screen and not of the list, so it would stand still while the
    // list slides away under it. The next scroll event decides again whether it shows.
    if (auto* parts = dynamic_cast<MenuTransitionParts*>(&screen))
        if (auto* gradient = parts->transitionGradient()) gradient->setVisible(false);
    // The top padding is added so that the list clears the screen's top edge: resting at y = 80
    // with height 500, it moves by 580 to -500, and its bottom edge is at 0.
    const double restY = list.y(), d = list.height() + screen.paddingTop();
    Transition curve = Transition::EaseInBack;
    double wait = 0, from = restY, to = restY;
    // Entrances override curve, wait and start, so they begin after the delay while an exit starts
    // immediately. Each case changes only one end of the movement; the other stays at rest.
    switch (direction) {
        case Direction::InFromBack: curve = Transition::EaseOutBounce; wait = delay; from = restY - d; break;
        case Direction::InFromFront: curve = Transition::Linear; wait = delay; from = restY + d; break;
        case Direction::OutToBack: to = restY - d; break;
        case Direction::OutToFront: to = restY + d; break;
    }
    // Taken before setY, while the list is at rest, with the slide distance as reach, so that
    // content outside the stage at rest is in the picture when the slide brings it into view.
    auto ends = asPictureWhile(list, d, std::move(ended));
    list.setY(from);
    clock(screen).tween(list, duration, curve).setDelay(wait).animate("y", to).onComplete(std::move(ends));
}

void MenuTransitionManager::animateModules(AbstractMenu& screen, Direction direction, std::function<void()> ended) {
    auto& list = *screen.menu();
    // Moves like the skills but without the padding in the distance and without a picture, so the
    // cards are drawn live throughout. The front position lies 30 beyond the list's height for
    // both entering and leaving.
    const double restY = list.y(), h = list.height();
    Transition curve = Transition::EaseInBack;
    double wait = 0, from = restY, to = restY;
    switch (direction) {
        case Direction::InFromBack: curve = Transition::EaseOutBounce; wait = delay; from = restY - h; break;
        case Direction::InFromFront: curve = Transition::Linear; wait = delay; from = restY + h + 30; break;
        case Direction::OutToBack: to = restY - h; break;
        case Direction::OutToFront: to = restY + h + 30; break;
    }
    list.setY(from);
    clock(screen).tween(list, duration, curve).setDelay(wait).animate("y", to).onComplete(std::move(ended));
}

void MenuTransitionManager::animateContents(AbstractMenu& screen, Direction direction, std::function<void()> ended) {
    auto& j = clock(screen);
    auto& list = *screen.menu();
    auto* parts = dynamic_cast<MenuTransitionParts*>(&screen);
    // Hidden parts count as absent: they get no tween, and the end of the entrance does not wait
    // for them.
    auto shown = [](DisplayObject* o) { return o && o->visible() ? o : nullptr; };
    DisplayObject* board = parts ? shown(parts->transitionQuestions()) : nullptr;
    DisplayObject* achievements = parts ? shown(parts->transitionAchievements()) : nullptr;
    DisplayObject* bottom = parts ? shown(parts->transitionBottom()) : nullptr;
    const double left = screen.paddingLeft();

    if (direction == Direction::InFromBack) {
        // Everything slides in together; the end is reported once, after the last of them.
        auto remaining = std::make_shared<int>(0);
        // The counter is raised for every part before the juggler can finish a tween. With only
        // the board visible next to the list it starts at 2, the first end leaves 1 and the second
        // reaches 0 and reports. The list is always counted, so there is an end to report even
        // without other parts.
        auto one = [remaining, ended] {
            if (--*remaining == 0) ended();
        };
        auto slideIn = [&](DisplayObject& o, const char* property, double offset) {
            // The current value is the rest value, and the part is moved by the offset before
            // tweening back. The property name must be one the object knows, since the result is
            // dereferenced unchecked.
            const double rest = *o.numericProperty(property);
            o.setNumericProperty(property, rest + offset);
            ++*remaining;
            j.tween(o, duration, Transition::EaseOutBounce).setDelay(duration).animate(property, rest).onComplete(one);
        };
        // A board of width 400 with a left padding of 20 starts 420 left of its rest position,
        // which takes the padding into account as well as its width.
        if (board) slideIn(*board, "x", -(board->width() + left));
        if (achievements) slideIn(*achievements, "x", achievements->width());
        if (bottom) slideIn(*bottom, "y", bottom->height());
        slideIn(list, "y", list.height());
        return;
    }
    if (direction == Direction::InFromFront) {
        const double restY = list.y();
        // Only the list moves when coming back from the front; board, achievements and bottom are
        // left as they are.
        list.setY(restY + list.height());
        j.tween(list, duration, Transition::EaseOutBounce).setDelay(duration).animate("y", restY).onComplete(std::move(ended));
        return;
    }
    // Leaving to the back takes the other parts along, while leaving to the front moves the list
    // alone. All these tweens share one duration and have no delay, so the list's end at the
    // bottom reports for all of them.
    if (direction == Direction::OutToBack) {
        if (board) j.tween(*board, duration, Transition::EaseIn).animate("x", board->x() - board->width() - left);
        if (achievements) {
            // achievements is non-null only when parts is, so parts needs no check of its own
            // here.
            parts->stopAchievementAnimations();
            j.tween(*achievements, duration, Transition::EaseIn).animate("x", achievements->x() + achievements->width());
        }
        if (bottom) j.tween(*bottom, duration, Transition::EaseIn).animate("y", bottom->y() + bottom->height());
    }
    j.tween(list, duration, Transition::EaseIn).animate("y", list.y() + list.height()).onComplete(std::move(ended));
}

// ---- Ends ---------------------------------------------------------------------------------------

void MenuTransitionManager::entranceEnded() {
    // The pointer is cleared before activate, so a nested call during it finds the entrance
    // already finished and does not activate the screen twice. If the old screen is still leaving,
    // nothing more happens here and exitEnded runs the completion later.
    if (auto* screen = new_) {
        new_ = nullptr;
        screen->activate();
    }
    new_ = nullptr;
    if (!old_ && done_) {
        auto done = std::move(done_);  // running it may start the next transition
        // A moved-from function has no guaranteed state; clearing it makes the test of done_ fail
        // for any later call, and it must happen before done can set up a new transition.
        done_ = nullptr;
        done();
    }
}

// The mirror of entranceEnded: it runs the completion only if the new screen has already finished,
// or if there was none.
void MenuTransitionManager::exitEnded() {
    if (auto* screen = old_) {
        old_ = nullptr;
        screen->deactivate();
    }
    old_ = nullptr;
    if (!new_ && done_) {
        auto done = std::move(done_);
        done_ = nullptr;
        done();
    }
}

// ---- Background ---------------------------------------------------------------------------------

void MenuTransitionManager::send(const std::string& type, bool bubbles) {
    // Without a dispatcher the events are dropped and the screens still animate.
    if (!dispatcher) return;
    AppEvent e(type, bubbles);
    dispatcher->dispatchEvent(e);
}

void MenuTransitionManager::sendStep(int step) {
    if (!dispatcher) return;
    AppEvent e(AppEvent::BG_NAVIGATETO, false, step);
    dispatcher->dispatchEvent(e);
}

// The background kind is announced at once and the step within it usually follows after a delay.
// Steps count per kind: no menu screen is 1, areas 2, levels and contents 3; on the menu
// background skills are 1 and modules 2. Between skills and modules a relative move is sent
// instead, while entering either from elsewhere, such as levels to skills, sets the step
// immediately. An order outside these sends nothing.
void MenuTransitionManager::sendBackground(int oldOrder, int newOrder, Juggler* onClock) {
    std::function<void()> later;
    if (newOrder == 0 || newOrder == kAreas || newOrder == kLevels || newOrder == kContents) {
        send(AppEvent::BG_SHOWLOGINBG);
        const int step = newOrder == 0 ? 1 : newOrder == kAreas ? 2 : 3;
        later = whileAlive(*this, [this, step] { sendStep(step); });
    } else if (newOrder == kSkills || newOrder == kModules) {
        send(AppEvent::BG_SHOWMENUBG);
        if (newOrder == kSkills && oldOrder == kModules)
            later = whileAlive(*this, [this] { send(AppEvent::BG_NAVIGATEPREVIOUS); });
        else if (newOrder == kModules && oldOrder == kSkills)
            later = whileAlive(*this, [this] { send(AppEvent::BG_NAVIGATENEXT); });
        else sendStep(newOrder == kSkills ? 1 : 2);
    }
    // With no menu screen on either side there is no clock, and the delayed step is not sent.
    if (later && onClock) onClock->delayCall(later, delayBackground);
}

}  // namespace vindel::view::menus
