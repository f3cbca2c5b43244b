#include "platform/controls/StateValueSelector.h"

#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"

namespace vindel::platform::controls {

void StateWithToggleValueSelector::setValueForState(std::any value, const std::string& state, bool isSelected) {
    (isSelected ? selectedValues_ : values_)[state] = std::move(value);
}

void StateWithToggleValueSelector::clearValueForState(const std::string& state, bool isSelected) {
    (isSelected ? selectedValues_ : values_).erase(state);
}

std::any StateWithToggleValueSelector::valueForState(const std::string& state, bool isSelected) const {
    auto& table = isSelected ? selectedValues_ : values_;
    auto it = table.find(state);
    return it == table.end() ? std::any{} : it->second;
}

std::any StateWithToggleValueSelector::valueFor(const display::DisplayObject& target, const std::string& state) const {
    auto* button = dynamic_cast<const Button*>(&target);
    bool selected = button && button->isSelected();
    if (selected) {
        if (auto v = valueForState(state, true); v.has_value()) return v;
        if (defaultSelectedValue.has_value()) return defaultSelectedValue;
    }
    if (auto v = valueForState(state, false); v.has_value()) return v;
    return defaultValue;
}

std::unique_ptr<display::DisplayObject> StateWithToggleValueSelector::updateValue(display::DisplayObject&, const std::string&,
                                                                                  std::unique_ptr<display::DisplayObject>) {
    return nullptr;
}

Button::StateFunction StateWithToggleValueSelector::asStateFunction(std::shared_ptr<StateWithToggleValueSelector> self) {
    return [self](Button& b, const std::string& state, std::unique_ptr<display::DisplayObject> old) {
        return self->updateValue(b, state, std::move(old));
    };
}

std::unique_ptr<display::DisplayObject> ImageStateValueSelector::updateValue(display::DisplayObject& target, const std::string& state,
                                                                             std::unique_ptr<display::DisplayObject> old) {
    std::any value = valueFor(target, state);
    auto* tex = std::any_cast<display::TexturePtr>(&value);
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
    std::any value = valueFor(target, state);
    auto* set = std::any_cast<display::Scale9Textures>(&value);
    if (!set) return nullptr;
    if (auto* image = dynamic_cast<display::Scale9Image*>(old.get())) {
        image->setTextures(*set);
        return old;
    }
    return std::make_unique<display::Scale9Image>(*set);
}

}  // namespace vindel::platform::controls
