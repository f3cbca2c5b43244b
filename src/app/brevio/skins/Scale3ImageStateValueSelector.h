#pragma once
// Gives a button or tile the scale-3 image of its state. Values are Scale3Textures; the old image
// is reused with the new textures. imageProperties are set on the image by name when the image
// has such a numeric property.

#include <map>
#include <stdexcept>
#include <string>

#include "platform/controls/StateValueSelector.h"
#include "platform/display/ScaleTextures.h"

namespace vindel::brevio::skins {

class Scale3ImageStateValueSelector : public platform::controls::StateWithToggleValueSelector {
public:
    std::map<std::string, double> imageProperties;

    // Throws std::invalid_argument when value is not a Scale3Textures; nothing is stored then. The
    // value is type-erased by the platform selector's signature (its tables serve every value kind).
    void setValueForState(std::any value, const std::string& state, bool isSelected = false) override;
    std::unique_ptr<platform::display::DisplayObject> updateValue(
        platform::display::DisplayObject& target, const std::string& state,
        std::unique_ptr<platform::display::DisplayObject> oldValue = nullptr) override;
};

}  // namespace vindel::brevio::skins
