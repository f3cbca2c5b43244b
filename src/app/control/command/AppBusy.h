#pragma once
// The app host's busy flag as the commands reach it through the container: while it is set, an
// answer of the question session is in flight and the host swallows the back key.

namespace vindel::control::command {

class AppBusy {
public:
    virtual ~AppBusy() = default;
    virtual void setAppBusy(bool busy) = 0;
};

}  // namespace vindel::control::command
