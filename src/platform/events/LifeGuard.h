#pragma once
// The one lifetime guard for "this callback may outlive its owner": the owner derives from
// Weakable (every display object does), and wraps what it hands out (service answers, timers,
// popup buttons, process ends) with whileAlive(*this, fn). Once the owner is destroyed the wrapped
// callback does nothing. A plain reference to an object owned elsewhere is a WeakRef.

#include <utility>

#include "platform/events/WeakRef.h"

namespace vindel::platform::events {

// fn, called with whatever the caller passes, while owner lives; a no-op afterwards.
template <typename Fn>
auto whileAlive(const Weakable& owner, Fn fn) {
    return [token = owner.lifeToken(), fn = std::move(fn)](auto&&... args) {
        if (!token.expired()) fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace vindel::platform::events
