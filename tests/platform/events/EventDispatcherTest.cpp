/*
 * Exercises event dispatch through listeners that change the dispatcher while it is running: they
 * remove and add listeners, destroy an ancestor, or destroy the dispatcher itself. Listeners write
 * into local vectors and counters, and the expected order is compared afterwards. Bubbling goes
 * through Node, whose bubbleParent() supplies the next dispatcher up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

using namespace vindel::platform::events;

namespace {
class Node : public EventDispatcher {
public:
    EventDispatcher* bubbleParent() const override { return parent; }
    Node* parent = nullptr;
};
}  // namespace

TEST(EventDispatcher, RunsListenersInOrderAndSkipsOneRemovedDuringDispatch) {
    EventDispatcher d;
    std::vector<int> calls;
    // Captured by reference, so the first listener sees the id that is assigned after it was
    // registered.
    ListenerId second = 0;
    d.addEventListener("x", [&](Event&) { calls.push_back(1); d.removeEventListener(second); });
    second = d.addEventListener("x", [&](Event&) { calls.push_back(2); });
    d.addEventListener("x", [&](Event&) { calls.push_back(3); d.addEventListener("x", [&](Event&) { calls.push_back(4); }); });
    d.dispatchEventWith("x");
    // Listener 2 was removed before its turn, and listener 4, added while 3 ran, has to wait for
    // the next dispatch.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    calls.clear();
    d.dispatchEventWith("x");
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
}

TEST(EventDispatcher, SubscriptionEndsListenerAndOutlivesDispatcher) {
    int calls = 0;
    Subscription sub;
    {
        EventDispatcher d;
        sub = d.on("x", [&](Event&) { ++calls; });
        d.dispatchEventWith("x");
        sub.reset();
        d.dispatchEventWith("x");
        sub = d.on("x", [&](Event&) { ++calls; });
    }
    sub.reset();  // dispatcher already gone
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, BubblesToAncestorsAndSurvivesDestroyedAncestor) {
    auto root = std::make_unique<Node>();
    auto mid = std::make_unique<Node>();
    Node leaf;
    mid->parent = root.get();
    leaf.parent = mid.get();
    std::vector<std::string> seen;
    leaf.addEventListener("b", [&](Event& e) { seen.push_back("leaf"); EXPECT_EQ(e.target(), &leaf); });
    // Frees root while the event is still climbing; mid's parent pointer now dangles, so dispatch
    // must not follow it afterwards.
    mid->addEventListener("b", [&](Event& e) { seen.push_back("mid"); EXPECT_EQ(e.currentTarget(), mid.get()); root.reset(); });
    root->addEventListener("b", [&](Event&) { seen.push_back("root"); });
    leaf.dispatchEventWith("b", true);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "mid"}));
}

TEST(EventDispatcher, StopPropagationAndNonBubblingStayAtTarget) {
    Node parent, child;
    child.parent = &parent;
    int parentCalls = 0;
    parent.addEventListener("e", [&](Event&) { ++parentCalls; });
    child.dispatchEventWith("e", false);
    // The first dispatch stays at the child because it does not bubble, this second one because
    // the listener stops it.
    auto id = child.addEventListener("e", [](Event& e) { e.stopPropagation(); });
    child.dispatchEventWith("e", true);
    EXPECT_EQ(parentCalls, 0);
    child.removeEventListener(id);
    child.dispatchEventWith("e", true);
    EXPECT_EQ(parentCalls, 1);
}

TEST(EventDispatcher, DispatcherDestroyedByItsOwnListener) {
    auto d = std::make_unique<EventDispatcher>();
    int after = 0;
    d->addEventListener("x", [&](Event&) { d.reset(); });
    d->addEventListener("x", [&](Event&) { ++after; });
    auto* raw = d.get();
    raw->dispatchEventWith("x");
    // The dispatch loop has to stop once its dispatcher is gone.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(d, nullptr);
}
