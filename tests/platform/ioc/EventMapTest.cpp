/*
 * Checks how an EventMap tracks the listeners it attaches to dispatchers. An entry is identified
 * by target, event type and handler, where a handler is an owner with a method or a string key.
 * That identity prevents double listening and finds the entry to remove. The map detaches what it
 * still tracks when it is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ioc/EventMap.h"

using namespace vindel::platform;
using events::Event;
using events::EventDispatcher;
using ioc::EventMap;

namespace {

struct Mediator {
    void onTap(Event&) { ++taps; }
    void onHold(Event&) { ++holds; }
    int taps = 0;
    int holds = 0;
};

TEST(EventMap, SameTargetTypeAndHandlerIsListenedToOnce) {
    EventDispatcher button;
    EventMap map;
    Mediator a;
    Mediator b;
    int named = 0;
    map.addMap(button, "tap", &a, &Mediator::onTap);
    map.addMap(button, "tap", &a, &Mediator::onTap);
    map.addMap(button, "tap", &a, &Mediator::onHold);  // another method: another handler
    map.addMap(button, "tap", &b, &Mediator::onTap);   // another owner: another handler
    map.addMap(button, "tap", "count", [&](Event&) { ++named; });
    // The key "count" is taken, so this lambda is dropped rather than swapped in: named ends at 1,
    // not 101.
    map.addMap(button, "tap", "count", [&](Event&) { named += 100; });
    button.dispatchEventWith("tap");
    EXPECT_EQ(a.taps, 1);
    EXPECT_EQ(a.holds, 1);
    EXPECT_EQ(b.taps, 1);
    EXPECT_EQ(named, 1);

    map.removeMap(button, "tap", &a, &Mediator::onTap);
    map.removeMap(button, "tap", "count");
    button.dispatchEventWith("tap");
    EXPECT_EQ(a.taps, 1);
    EXPECT_EQ(a.holds, 2);
    EXPECT_EQ(named, 1);
}

TEST(EventMap, ForgettingATargetKeepsItsListenersAttachedAndOutOfTheMapsReach) {
    EventDispatcher popup;
    EventDispatcher view;
    EventMap map;
    Mediator m;
    map.addMap(popup, "open", &m, &Mediator::onTap);
    map.addMap(view, "open", &m, &Mediator::onHold);
    // Only the map's record of popup goes. removeAllMappedEvents() then no longer knows that
    // listener and detaches just the one on view.
    map.removeAllForDispatcher(popup);
    map.removeAllMappedEvents();
    popup.dispatchEventWith("open");
    view.dispatchEventWith("open");
    EXPECT_EQ(m.taps, 1);   // still attached
    EXPECT_EQ(m.holds, 0);  // detached
}

TEST(EventMap, DetachesAllOnDestructionAndToleratesTargetsThatDiedFirst) {
    EventDispatcher kept;
    auto gone = std::make_unique<EventDispatcher>();
    std::vector<std::string> calls;
    {
        EventMap map;
        map.addMap(kept, "x", "k", [&](Event&) { calls.push_back("kept"); });
        map.addMap(*gone, "x", "k", [&](Event&) { calls.push_back("gone"); });
        kept.addEventListener("x", [&](Event&) { calls.push_back("outside the map"); });
        // The target dies before the map, whose destructor must cope with an entry for a
        // dispatcher that no longer exists.
        gone.reset();
        kept.dispatchEventWith("x");
    }
    kept.dispatchEventWith("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "outside the map", "outside the map"}));
}

}  // namespace
