#pragma once
// The two kinds of failure the container reports.
//
// WiringError: the wiring is wrong (a missing bean, a type mapped to two commands, a view hook for
// a class that is not a view class). It shows at start() or at the first get() and is fixed in the
// tables, never handled at run time.
// PayloadError: a handler asked for a payload property the dispatched event lacks, or for a type
// the property does not hold. Thrown from inside the dispatch, so it reaches the caller's dispatch
// boundary (the loop's uncaught-error path).

#include <stdexcept>
#include <string>

namespace vindel::platform::ioc {

class WiringError : public std::runtime_error {
public:
    explicit WiringError(const std::string& message) : std::runtime_error(message) {}
};

class PayloadError : public std::runtime_error {
public:
    explicit PayloadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vindel::platform::ioc
