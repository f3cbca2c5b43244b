#pragma once
// Placeholder shell view: the real App frame comes with its own subsystem. It is a plain, empty
// container so that the view wiring (AppController, the container's view hooks) is real.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/view/apps/InternalApp.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"

namespace vindel::view {

class App : public platform::display::DisplayObjectContainer {
public:
    // Set by the opener before the frame is added.
    std::optional<platform::display::Point> animationStartPoint;  // the zoom's origin (stage point)
    std::shared_ptr<apps::InternalApp> main;                      // the app the frame runs
    std::function<void()> errorCallbackHandler;                   // run when an opening error's alert closes
    std::string interactionPanelName = "core-app-interactionpanel";
    std::string descriptionLabelName = "core-app-header-description-label";

    // Closes the view; the placeholder only hides.
    virtual void deactivate() { setVisible(false); }
};

}  // namespace vindel::view
