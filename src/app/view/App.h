#pragma once
// Placeholder shell view: the real App view comes with its own subsystem. It is a plain, empty
// container so that the view wiring (AppController, the container's view hooks) is real.

#include "platform/display/DisplayObjectContainer.h"

namespace vindel::view {

class App : public platform::display::DisplayObjectContainer {
public:
    // Closes the view; the placeholder only hides.
    virtual void deactivate() { setVisible(false); }
};

}  // namespace vindel::view
