#pragma once
// The loop source that empties SDL's event queue each turn and hands the window's events to its
// stage. Made and registered by Window::open(); it outlives a Window destroyed by one of the
// handlers it is running, and then stops reading (the rest stays in SDL's queue).

#include <memory>
#include <span>
#include <vector>

#include "platform/runtime/LoopSource.h"

namespace vindel::platform::runtime {

class Window;

class SdlEventSource final : public LoopSource, public std::enable_shared_from_this<SdlEventSource> {
public:
    explicit SdlEventSource(Window& window) : window_(&window) {}

    void prepare(std::vector<pollfd>& fds, int& timeoutMs) override;
    void dispatch(std::span<const pollfd> fds) override;

    // The Window is going away.
    void detach() { window_ = nullptr; }

    // Maps an SDL key code to a Keys value (0 when it has none).
    static int keyCodeFor(int sdlKeycode);

private:
    void handle(const void* sdlEvent);
    Window* window_;
};

}  // namespace vindel::platform::runtime
