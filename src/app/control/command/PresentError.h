#pragma once
// Hands an error straight to the error presenter (the command the loop's boundary reaches through
// Core), on the container's bus: for a callback that has nothing to unwind, where a throw would
// only travel to the boundary. The presenter sees what it sees of an uncaught error: the value
// itself and its description (type name, message, number, stack trace).

#include <exception>

namespace vindel::platform::events { class EventDispatcher; }

namespace vindel::control::command {

// `thrown` holds the value; `error` is the same value, described.
void presentError(platform::events::EventDispatcher& bus, std::exception_ptr thrown, const std::exception& error);

template <typename Error>
void presentError(platform::events::EventDispatcher& bus, const Error& error) {
    presentError(bus, std::make_exception_ptr(error), error);
}

}  // namespace vindel::control::command
