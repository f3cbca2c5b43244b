#pragma once
// The open-app command's frames, made of this layer's App.

#include "app/control/command/AppFrames.h"

namespace vindel::platform::ioc { class Container; }

namespace vindel::view {

class AppFrameMaker final : public control::command::AppFrames {
public:
    std::unique_ptr<platform::display::DisplayObject> frameFor(Request request) override;
};

// The view classes behind the commands' interfaces (popups, app frames), as beans of `c`.
void addCommandViews(platform::ioc::Container& c);

}  // namespace vindel::view
