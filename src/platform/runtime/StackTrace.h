#pragma once
// Stack traces for error reports, and the interface an exception implements to carry its own
// number and the trace of where it was made (more useful than the catch site's).

#include <string>

namespace vindel::platform::runtime {

// "\tat <frame>" lines of the calling thread's stack, skipping the innermost `skip` frames.
std::string captureStackTrace(int skip = 1);

class TracedError {
public:
    virtual ~TracedError() = default;
    virtual int errorId() const { return 0; }
    virtual const std::string& stackTrace() const = 0;
};

}  // namespace vindel::platform::runtime
