/*
 * Swaps screens made on demand from registered items. showScreen() builds and adds the new screen,
 * makes it active, and hands both screens to the transition with a completion callback from
 * beginTransition(). That callback disposes of the old screen and, for the latest transition,
 * reports completion. Old and new are therefore children at the same time until the callback runs,
 * and overlapping transitions are told apart by a serial number.
 */
#include "platform/controls/ScreenNavigator.h"

#include <cassert>

#include "platform/controls/ControlEvents.h"
#include "platform/display/Stage.h"

namespace vindel::platform::controls {

ScreenNavigator::ScreenNavigator() = default;
ScreenNavigator::~ScreenNavigator() = default;

// An item added under an existing id replaces the earlier one.
void ScreenNavigator::addScreen(std::string id, ScreenNavigatorItem item) { screens_[std::move(id)] = std::move(item); }

void ScreenNavigator::removeScreen(const std::string& id) {
    if (id == activeId_) clearScreen();
    screens_.erase(id);
}

display::DisplayObject* ScreenNavigator::showScreen(const std::string& id) {
    auto it = screens_.find(id);
    assert(it != screens_.end() && "no screen registered with that id");
    if (it == screens_.end()) return nullptr;
    if (id == activeId_ && active_) return active_;
    display::DisplayObject* old = active_;
    // From here the outgoing screen's events no longer navigate, although it stays in the tree
    // until its transition ends.
    screenSubs_.clear();

    auto made = it->second.factory ? it->second.factory() : nullptr;
    if (!made) return nullptr;
    // Owner and id are set before the properties function runs, so that function can already read
    // them.
    if (auto* screen = dynamic_cast<Screen*>(made.get())) {
        screen->owner_ = this;
        screen->screenID_ = id;
    }
    if (it->second.properties) it->second.properties(*made);
    // Sized ahead of addChild() when both dimensions are explicit; otherwise draw() sizes it once
    // the navigator's own size is known.
    if (auto* c = dynamic_cast<Control*>(made.get()); c && !needsWidth() && !needsHeight()) c->setSize(actualWidth(), actualHeight());
    auto& shown = addChild(std::move(made));
    active_ = &shown;
    activeId_ = id;
    for (auto& [type, target] : it->second.events)
        screenSubs_.push_back(shown.on(type, [this, target = target](events::Event&) { showScreen(target); }));
    for (auto& [type, fn] : it->second.calls) screenSubs_.push_back(shown.on(type, fn));

    // Begun before the events, so a "change" listener finds isTransitionActive() true, and a
    // showScreen() call made there gets a later serial.
    auto done = beginTransition(old);
    dispatchEventWith(ControlEvents::CHANGE);
    dispatchEventWith(ControlEvents::TRANSITION_START);
    if (transition_) {
        // The copy keeps the callable alive if setTransition() is called while it runs.
        auto transition = transition_;
        transition(old, &shown, done);
    } else {
        done();
    }
    invalidate(INVALIDATION_FLAG_LAYOUT);
    return active_;
}

std::function<void()> ScreenNavigator::beginTransition(display::DisplayObject* old) {
    transitioning_ = true;
    const int serial = ++transitionSerial_;
    events::WeakRef<display::DisplayObject> oldRef(old);
    // A tween may outlast the navigator; the weak reference turns a late callback into a no-op.
    events::WeakRef<DisplayObject> self(this);
    return [this, self, oldRef, serial] {
        if (!self) return;
        if (auto* o = oldRef.get()) finishTransition(o);
        // If A to B has serial 1 and B to C starts as serial 2 before it ends, the first callback
        // removes A but leaves the flag set; the second removes B and sends the event.
        if (serial == transitionSerial_) {
            transitioning_ = false;
            dispatchEventWith(ControlEvents::TRANSITION_COMPLETE);
        }
    };
}

void ScreenNavigator::finishTransition(display::DisplayObject* old) {
    // An old screen that has since been moved to another parent is left alone.
    if (old->parent() == this) removeChild(*old, display::Dispose::Yes);
}

void ScreenNavigator::clearScreen() {
    if (!active_) return;
    display::DisplayObject* old = active_;
    // Cleared first, so "change" listeners see no active screen.
    active_ = nullptr;
    activeId_.clear();
    screenSubs_.clear();
    if (!transition_) {
        finishTransition(old);
        dispatchEventWith(ControlEvents::CHANGE);
        return;
    }
    // The transition takes the old screen out as on a change to another (the menu's sends its
    // scenery back to where it starts); "change" goes first, and no "transitionStart".
    auto done = beginTransition(old);
    dispatchEventWith(ControlEvents::CHANGE);
    auto transition = transition_;
    transition(old, nullptr, done);
}

void ScreenNavigator::draw() {
    // A dimension without an explicit value follows the stage, or is 0 while off it.
    double w = needsWidth() ? (stage() ? stage()->stageWidth() : 0) : explicitWidth();
    double h = needsHeight() ? (stage() ? stage()->stageHeight() : 0) : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    if (auto* c = dynamic_cast<Control*>(active_)) c->setSize(actualWidth(), actualHeight());
    setClipRect(clipContent ? std::optional<display::Rectangle>(display::Rectangle{0, 0, actualWidth(), actualHeight()})
                            : std::nullopt);
}

ScreenNavigator::Transition ScreenNavigator::fade(double durationSeconds, double delaySeconds) {
    return [durationSeconds, delaySeconds](display::DisplayObject* old, display::DisplayObject* next, std::function<void()> done) {
        display::Stage* s = next ? next->stage() : (old ? old->stage() : nullptr);
        // With no new screen, as from clearScreen(), or no stage and thus no juggler, it completes
        // at once.
        if (!next || !s) {
            done();
            return;
        }
        // Set right away so the screen stays invisible through the delay: fade(0.5, 0.2) starts to
        // show it after 0.2 s and finishes at 0.7 s.
        next->setAlpha(0);
        s->juggler().tween(*next, durationSeconds).fadeTo(1).setDelay(delaySeconds).onComplete(done);
    };
}

}  // namespace vindel::platform::controls
