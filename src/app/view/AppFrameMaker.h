#pragma once
// The open-app command's frames, made of this layer's App.

#include "app/control/command/AppFrames.h"

namespace vindel::platform::ioc { class Container; }

namespace vindel::view {

class AppFrameMaker final : public control::command::AppFrames {
public:
    // The apps of its frames run on the container's loop (looked up at each frame: the rigs add it
    // after the views).
    explicit AppFrameMaker(platform::ioc::Container& container) : container_(container) {}
    std::unique_ptr<platform::display::DisplayObject> frameFor(Request request) override;

private:
    platform::ioc::Container& container_;
};

// The view classes behind the commands' interfaces (popups, app frames), as beans of `c`.
void addCommandViews(platform::ioc::Container& c);

}  // namespace vindel::view
