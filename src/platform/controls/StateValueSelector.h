#pragma once
// Values by state, and a second table for a toggle that is selected, with a default value and a
// default selected value. updateValue() turns the value of a target's state into a display object
// (skins and icons); the base answers nullptr (it only stores values), subclasses make images.
// Buttons use one through Button::setStateToSkinFunction(selector.asStateFunction()).

#include <any>
#include <map>
#include <memory>
#include <string>

#include "platform/controls/Button.h"

namespace vindel::platform::controls {

class StateWithToggleValueSelector {
public:
    virtual ~StateWithToggleValueSelector() = default;

    std::any defaultValue;
    std::any defaultSelectedValue;

    virtual void setValueForState(std::any value, const std::string& state, bool isSelected = false);
    void clearValueForState(const std::string& state, bool isSelected = false);
    std::any valueForState(const std::string& state, bool isSelected = false) const;
    // The value for target's state: the selected table for a selected toggle, then the plain one,
    // then the defaults. Empty when none applies.
    std::any valueFor(const display::DisplayObject& target, const std::string& state) const;

    virtual std::unique_ptr<display::DisplayObject> updateValue(display::DisplayObject& target, const std::string& state,
                                                                std::unique_ptr<display::DisplayObject> oldValue = nullptr);
    Button::StateFunction asStateFunction(std::shared_ptr<StateWithToggleValueSelector> self);

private:
    std::map<std::string, std::any> values_, selectedValues_;
};

// TexturePtr values -> Image (reused and re-measured when the old skin is an Image).
class ImageStateValueSelector : public StateWithToggleValueSelector {
public:
    std::unique_ptr<display::DisplayObject> updateValue(display::DisplayObject& target, const std::string& state,
                                                        std::unique_ptr<display::DisplayObject> oldValue = nullptr) override;
};

// Scale9Textures values -> Scale9Image (reused when the old skin is one).
class Scale9ImageStateValueSelector : public StateWithToggleValueSelector {
public:
    std::unique_ptr<display::DisplayObject> updateValue(display::DisplayObject& target, const std::string& state,
                                                        std::unique_ptr<display::DisplayObject> oldValue = nullptr) override;
};

}  // namespace vindel::platform::controls
