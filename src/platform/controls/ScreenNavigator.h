#pragma once
// Shows one screen at a time. Screens are registered by id with a factory; each show makes a fresh
// screen, and the old one is removed and disposed when the transition completes. The transition is
// a replaceable function (old, new, done); the default swaps at once. "change", then
// "transitionStart", is sent when a new screen starts showing (it is already the active one), and
// "transitionComplete" when the transition ends.
// Events of a screen can be mapped to other screen ids (show that screen) or to functions.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/controls/Control.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::controls {

class ScreenNavigator;

// A screen base: knows its navigator and id.
class Screen : public Control {
public:
    ScreenNavigator* owner() const { return owner_; }
    const std::string& screenID() const { return screenID_; }

private:
    friend class ScreenNavigator;
    ScreenNavigator* owner_ = nullptr;
    std::string screenID_;
};

struct ScreenNavigatorItem {
    std::function<std::unique_ptr<display::DisplayObject>()> factory;
    std::map<std::string, std::string> events;                    // event type -> screen id
    std::map<std::string, std::function<void(events::Event&)>> calls;  // event type -> function
    std::function<void(display::DisplayObject&)> properties;      // set on each new screen
};

class ScreenNavigator : public Control {
public:
    // (old screen or nullptr, new screen or nullptr, call when done)
    using Transition = std::function<void(display::DisplayObject*, display::DisplayObject*, std::function<void()>)>;

    ScreenNavigator();
    ~ScreenNavigator() override;

    void addScreen(std::string id, ScreenNavigatorItem item);
    void removeScreen(const std::string& id);
    bool hasScreen(const std::string& id) const { return screens_.count(id) != 0; }
    // The new screen (the one shown when id is already active, without a new transition).
    display::DisplayObject* showScreen(const std::string& id);
    void clearScreen();
    const std::string& activeScreenID() const { return activeId_; }
    display::DisplayObject* activeScreen() const { return active_; }
    bool isTransitionActive() const { return transitioning_; }

    void setTransition(Transition transition) { transition_ = std::move(transition); }
    bool clipContent = false;

    // A fade of the new screen from 0 to 1 on the stage's juggler.
    static Transition fade(double durationSeconds, double delaySeconds = 0);

protected:
    void draw() override;

private:
    void finishTransition(display::DisplayObject* old);
    // Starts a transition away from old: what runs at its end (old removed, "transitionComplete").
    std::function<void()> beginTransition(display::DisplayObject* old);

    std::map<std::string, ScreenNavigatorItem> screens_;
    std::string activeId_;
    display::DisplayObject* active_ = nullptr;
    std::vector<events::Subscription> screenSubs_;
    Transition transition_;
    bool transitioning_ = false;
    int transitionSerial_ = 0;
};

}  // namespace vindel::platform::controls
