/*
 * Checks that listeners run by descending priority, with ties kept in registration order,
 * whichever way they were registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

using namespace vindel::platform::events;

TEST(EventDispatcherPriority, HigherFirstEqualInRegistrationOrder) {
    EventDispatcher d;
    std::vector<std::string> order;
    d.addEventListener("k", [&](Event&) { order.push_back("zero-a"); });
    d.addEventListener("k", [&](Event&) { order.push_back("minus"); }, -3);
    auto sub = d.on("k", [&](Event&) { order.push_back("high"); }, 10);
    d.addEventListener("k", [&](Event&) { order.push_back("zero-b"); });
    d.addEventListener("k", [&](Event& e) { order.push_back("high-2"); e.preventDefault(); }, 10);
    Event e("k");
    d.dispatchEvent(e);
    // The default priority is 0, so -3 runs last; on() and addEventListener() share one ordering,
    // as the two 10s show.
    EXPECT_EQ(order, (std::vector<std::string>{"high", "high-2", "zero-a", "zero-b", "minus"}));
    EXPECT_TRUE(e.isDefaultPrevented());
}
