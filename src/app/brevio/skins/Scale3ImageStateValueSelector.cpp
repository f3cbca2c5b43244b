/*
 * Turns the textures chosen for a state into a scale-3 image, reusing the old image when it is of
 * that type.
 */
#include "app/brevio/skins/Scale3ImageStateValueSelector.h"

#include "platform/display/Scale3Image.h"

namespace vindel::brevio::skins {

namespace pd = platform::display;

std::unique_ptr<pd::DisplayObject> Scale3ImageStateValueSelector::updateValue(pd::DisplayObject& target, const std::string& state,
                                                                             std::unique_ptr<pd::DisplayObject> oldValue) {
    auto textures = valueFor(target, state);
    // The old image was passed in by ownership, so it is destroyed on this return.
    if (!textures) return nullptr;
    std::unique_ptr<pd::DisplayObject> image;
    if (auto* old = dynamic_cast<pd::Scale3Image*>(oldValue.get())) {
        old->setTextures(*textures);
        // Without this a reused image would keep the size it had in its former state.
        old->setSize(textures->texture->width(), textures->texture->height());
        image = std::move(oldValue);
    } else {
        image = std::make_unique<pd::Scale3Image>(*textures);
    }
    // Applied after the size, so these values have the last word on new and reused images alike.
    for (auto& [name, v] : imageProperties)
        if (image->numericProperty(name)) image->setNumericProperty(name, v);
    return image;
}

}  // namespace vindel::brevio::skins
