#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/events/LifeGuard.h"

using namespace vindel::platform::events;

namespace {

// An owner that hands out callbacks touching its own state, as the mediators and panels do.
struct Owner : Weakable {
    int calls = 0;
    std::string last;
    std::function<void(const std::string&)> callback() {
        return whileAlive(*this, [this](const std::string& text) {
            ++calls;
            last = text;
        });
    }
};

}  // namespace

TEST(LifeGuard, ACallbackRunsWithItsArgumentsWhileItsOwnerLives) {
    Owner owner;
    auto cb = owner.callback();
    cb("primeira");
    cb("segunda");
    EXPECT_EQ(owner.calls, 2);
    EXPECT_EQ(owner.last, "segunda");
}

TEST(LifeGuard, ACallbackThatOutlivesItsOwnerDoesNothing) {
    auto owner = std::make_unique<Owner>();
    auto cb = owner->callback();
    int ran = 0;
    std::function<void()> plain = whileAlive(*owner, [&ran] { ++ran; });  // touches nothing of the owner
    owner.reset();
    cb("depois");  // would write into freed memory were it not guarded (the sanitizer run sees it)
    plain();
    EXPECT_EQ(ran, 0);
}
