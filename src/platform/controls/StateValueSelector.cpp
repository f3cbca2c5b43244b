/*
 * Turns a state's stored value into a skin, reusing the old display object when its type fits and
 * making a new one otherwise. Both overrides own the old object they are given, so one they don't
 * return is destroyed on return.
 */
#include "platform/controls/StateValueSelector.h"

#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"

namespace vindel::platform::controls {

// These pair with the extern template declarations in the header, so the member code is emitted
// here once.
template class StateWithToggleValueSelector<display::TexturePtr>;
template class StateWithToggleValueSelector<display::Scale9Textures>;
template class StateWithToggleValueSelector<display::Scale3Textures>;

std::unique_ptr<display::DisplayObject> ImageStateValueSelector::updateValue(display::DisplayObject& target, const std::string& state,
                                                                             std::unique_ptr<display::DisplayObject> old) {
    auto tex = valueFor(target, state);
    // A null texture stored for a state counts as no value: no skin results.
    if (!tex || !*tex) return nullptr;
    if (auto* image = dynamic_cast<display::Image*>(old.get())) {
        image->setTexture(*tex);
        image->readjustSize();
        return old;
    }
    return std::make_unique<display::Image>(*tex);
}

std::unique_ptr<display::DisplayObject> Scale9ImageStateValueSelector::updateValue(display::DisplayObject& target, const std::string& state,
                                                                                   std::unique_ptr<display::DisplayObject> old) {
    auto set = valueFor(target, state);
    if (!set) return nullptr;
    if (auto* image = dynamic_cast<display::Scale9Image*>(old.get())) {
        image->setTextures(*set);
        return old;
    }
    return std::make_unique<display::Scale9Image>(*set);
}

}  // namespace vindel::platform::controls
