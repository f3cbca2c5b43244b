#pragma once
// Values by state, and a second table for a toggle that is selected, with a default value and a
// default selected value. updateValue() turns the value of a target's state into a display object
// (skins and icons); the base answers nullptr (it only stores values), subclasses make images.
// Buttons use one through Button::setStateToSkinFunction(selector.asStateFunction()).
// The value kind is the template argument, so a selector cannot be handed a value it cannot show.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/ScaleTextures.h"

namespace vindel::platform::controls {

template <class Value>
class StateWithToggleValueSelector {
public:
    using ValueType = Value;

    virtual ~StateWithToggleValueSelector() = default;

    std::optional<Value> defaultValue;
    std::optional<Value> defaultSelectedValue;

    void setValueForState(Value value, const std::string& state, bool isSelected = false) {
        (isSelected ? selectedValues_ : values_).insert_or_assign(state, std::move(value));
    }
    void clearValueForState(const std::string& state, bool isSelected = false) {
        (isSelected ? selectedValues_ : values_).erase(state);
    }
    std::optional<Value> valueForState(const std::string& state, bool isSelected = false) const {
        auto& table = isSelected ? selectedValues_ : values_;
        auto it = table.find(state);
        return it == table.end() ? std::nullopt : std::optional<Value>(it->second);
    }
    // The value for target's state: the selected table for a selected toggle, then the plain one,
    // then the defaults. Empty when none applies.
    std::optional<Value> valueFor(const display::DisplayObject& target, const std::string& state) const {
        auto* button = dynamic_cast<const Button*>(&target);
        if (button && button->isSelected()) {
            if (auto v = valueForState(state, true)) return v;
            if (defaultSelectedValue) return defaultSelectedValue;
        }
        if (auto v = valueForState(state, false)) return v;
        return defaultValue;
    }

    virtual std::unique_ptr<display::DisplayObject> updateValue(display::DisplayObject& /*target*/, const std::string& /*state*/,
                                                                std::unique_ptr<display::DisplayObject> /*oldValue*/ = nullptr) {
        return nullptr;
    }
    Button::StateFunction asStateFunction(std::shared_ptr<StateWithToggleValueSelector> self) {
        return [self](Button& b, const std::string& state, std::unique_ptr<display::DisplayObject> old) {
            return self->updateValue(b, state, std::move(old));
        };
    }

private:
    std::map<std::string, Value> values_, selectedValues_;
};

// TexturePtr values -> Image (reused and re-measured when the old skin is an Image).
class ImageStateValueSelector : public StateWithToggleValueSelector<display::TexturePtr> {
public:
    std::unique_ptr<display::DisplayObject> updateValue(display::DisplayObject& target, const std::string& state,
                                                        std::unique_ptr<display::DisplayObject> oldValue = nullptr) override;
};

// Scale9Textures values -> Scale9Image (reused when the old skin is one).
class Scale9ImageStateValueSelector : public StateWithToggleValueSelector<display::Scale9Textures> {
public:
    std::unique_ptr<display::DisplayObject> updateValue(display::DisplayObject& target, const std::string& state,
                                                        std::unique_ptr<display::DisplayObject> oldValue = nullptr) override;
};

extern template class StateWithToggleValueSelector<display::TexturePtr>;
extern template class StateWithToggleValueSelector<display::Scale9Textures>;
extern template class StateWithToggleValueSelector<display::Scale3Textures>;

}  // namespace vindel::platform::controls
