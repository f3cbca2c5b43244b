#pragma once
// The runtime's uncaught-error event as the error presenter receives it: the thrown value itself
// (to read a VDLError's callback and show flag) and the loop's description of it.

#include <exception>

#include "platform/runtime/EventLoop.h"

namespace vindel::control::event {

struct UncaughtErrorInfo {
    std::exception_ptr error;                      // the thrown value
    platform::runtime::UncaughtError description;  // type name, message, stack trace, number
};

}  // namespace vindel::control::event
