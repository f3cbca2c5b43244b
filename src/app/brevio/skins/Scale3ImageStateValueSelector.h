#pragma once
// Gives a button or tile the scale-3 image of its state. Values are Scale3Textures; the old image
// is reused with the new textures. imageProperties are set on the image by name when the image
// has such a numeric property.

#include <map>
#include <string>

#include "platform/controls/StateValueSelector.h"
#include "platform/display/ScaleTextures.h"

namespace vindel::brevio::skins {

class Scale3ImageStateValueSelector : public platform::controls::StateWithToggleValueSelector<platform::display::Scale3Textures> {
public:
    std::map<std::string, double> imageProperties;

    std::unique_ptr<platform::display::DisplayObject> updateValue(
        platform::display::DisplayObject& target, const std::string& state,
        std::unique_ptr<platform::display::DisplayObject> oldValue = nullptr) override;
};

}  // namespace vindel::brevio::skins
