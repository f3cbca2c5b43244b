#pragma once
// The full-screen layer below the menu and the login view: one screen navigator that shows one
// background at a time, always the view's size. BackgroundMediator registers and routes them.

#include "app/brevio/core/Canvas.h"
#include "platform/ioc/Injectable.h"

namespace vindel::platform::controls {
class ScreenNavigator;
}

namespace vindel::view::backgrounds {

class Background : public brevio::core::Canvas, public platform::ioc::Injectable {
public:
    Background();
    ~Background() override;

    // The container's post-construct step: the stage's size.
    void postConstruct() override;

    platform::controls::ScreenNavigator* navigator = nullptr;  // made on initialisation when missing

protected:
    void initialize() override;
    void draw() override;
};

}  // namespace vindel::view::backgrounds
