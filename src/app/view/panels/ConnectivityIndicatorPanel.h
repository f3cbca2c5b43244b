#pragma once
// A signal-strength image with four levels (0 to 3); the request layer keeps the level current.

#include <memory>
#include <vector>

#include "app/brevio/core/BrevioControl.h"
#include "app/control/command/ConnectivityIndicatorMaker.h"
#include "app/model/ConnectivityIndicator.h"
#include "platform/display/Image.h"

namespace vindel::view::panels {

class ConnectivityIndicatorPanel : public brevio::core::BrevioControl, public model::ConnectivityIndicator {
public:
    int Intensity() const override { return intensity_; }
    void setIntensity(int level) override;  // unchanged level: nothing; else invalidates "data"

    void setIndicator(std::unique_ptr<platform::display::Image> image);  // set by the theme
    platform::display::Image* indicator() const { return indicator_; }
    std::vector<platform::display::TexturePtr> intensityTextures;  // index = level; set by the theme

protected:
    void initialize() override;
    void draw() override;

private:
    int intensity_ = 0;
    platform::display::Image* indicator_ = nullptr;
    std::unique_ptr<platform::display::Image> pendingIndicator_;
};

// The maker the container holds for the start-up check.
class ConnectivityIndicatorPanels final : public control::command::ConnectivityIndicatorMaker {
public:
    std::shared_ptr<model::ConnectivityIndicator> makeIndicator() override {
        return std::make_shared<ConnectivityIndicatorPanel>();
    }
};

}  // namespace vindel::view::panels
