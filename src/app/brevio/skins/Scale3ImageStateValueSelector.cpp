#include "app/brevio/skins/Scale3ImageStateValueSelector.h"

#include "platform/display/Scale3Image.h"

namespace vindel::brevio::skins {

namespace pd = platform::display;

void Scale3ImageStateValueSelector::setValueForState(std::any value, const std::string& state, bool isSelected) {
    if (!std::any_cast<pd::Scale3Textures>(&value))
        throw std::invalid_argument("Value for state must be a Scale3Textures instance.");
    StateWithToggleValueSelector::setValueForState(std::move(value), state, isSelected);
}

std::unique_ptr<pd::DisplayObject> Scale3ImageStateValueSelector::updateValue(pd::DisplayObject& target, const std::string& state,
                                                                             std::unique_ptr<pd::DisplayObject> oldValue) {
    std::any value = valueFor(target, state);  // the platform tables are type-erased; we stored only these
    auto* textures = std::any_cast<pd::Scale3Textures>(&value);
    if (!textures) return nullptr;
    std::unique_ptr<pd::DisplayObject> image;
    if (auto* old = dynamic_cast<pd::Scale3Image*>(oldValue.get())) {
        old->setTextures(*textures);
        old->setSize(textures->texture->width(), textures->texture->height());
        image = std::move(oldValue);
    } else {
        image = std::make_unique<pd::Scale3Image>(*textures);
    }
    for (auto& [name, v] : imageProperties)
        if (image->numericProperty(name)) image->setNumericProperty(name, v);
    return image;
}

}  // namespace vindel::brevio::skins
