#pragma once
// A button: a skin and an icon per state (or state functions), a bitmap-font label, paddings,
// gap and offsets. "triggered" is sent only when the same touch went down and up inside it; a
// press dragged off shows "up" and does not trigger, and a press taken over by a scroll container
// is dropped. Toggle behaviour lives in ToggleButton.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/controls/Control.h"
#include "platform/display/BitmapTextFormat.h"
#include "platform/display/BitmapTextRenderer.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::display {
class TouchEvent;
}

namespace vindel::platform::controls {

enum class IconPosition { Left, Right, Top, Bottom, Manual };
enum class HorizontalAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom, Justify };

class Button : public Control {
public:
    static constexpr const char* STATE_UP = "up";
    static constexpr const char* STATE_DOWN = "down";
    static constexpr const char* STATE_HOVER = "hover";
    static constexpr const char* STATE_DISABLED = "disabled";

    // (target, state, old skin) -> skin; the old one may be returned to be reused.
    using StateFunction = std::function<std::unique_ptr<display::DisplayObject>(
        Button&, const std::string& state, std::unique_ptr<display::DisplayObject> old)>;
    using LabelFactory = std::function<std::unique_ptr<display::BitmapTextRenderer>()>;

    Button();
    ~Button() override;

    const std::string& label() const { return label_; }
    void setLabel(std::string label);
    const std::string& currentState() const { return state_; }
    virtual bool isSelected() const { return false; }

    // ---- Skins and icons --------------------------------------------------------------------
    void setDefaultSkin(std::unique_ptr<display::DisplayObject> skin);
    void setSkinForState(const std::string& state, std::unique_ptr<display::DisplayObject> skin);
    void setStateToSkinFunction(StateFunction fn);
    void setDefaultIcon(std::unique_ptr<display::DisplayObject> icon);
    void setIconForState(const std::string& state, std::unique_ptr<display::DisplayObject> icon);
    void setStateToIconFunction(StateFunction fn);
    display::DisplayObject* currentSkin() const { return currentSkin_; }
    display::DisplayObject* currentIcon() const { return currentIcon_; }

    // ---- Label ------------------------------------------------------------------------------
    void setLabelFactory(LabelFactory factory);
    // Applied to the label renderer whenever it is created (renderer fields set by skins).
    void setLabelProperties(std::function<void(display::BitmapTextRenderer&)> fn);
    void setDefaultLabelFormat(display::BitmapTextFormat format);
    void setLabelFormatForState(const std::string& state, display::BitmapTextFormat format);
    display::BitmapTextRenderer* labelRenderer() const { return labelRenderer_; }

    // ---- Layout -----------------------------------------------------------------------------
    IconPosition iconPosition = IconPosition::Left;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    double gap = 0;  // between icon and label
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    double labelOffsetX = 0, labelOffsetY = 0, iconOffsetX = 0, iconOffsetY = 0;
    bool useHandCursor = false;
    void setPadding(double v) { paddingTop = paddingRight = paddingBottom = paddingLeft = v; invalidate(INVALIDATION_FLAG_STYLES); }

    void setEnabled(bool enabled) override;

protected:
    void initialize() override;
    void draw() override;
    // The key used to find skins and icons (subclasses add "Selected").
    virtual std::string skinStateKey() const { return state_; }
    virtual void trigger();  // a completed press; sends "triggered"
    void setCurrentState(const std::string& state);
    void layoutContent();

private:
    struct Slot {
        std::unique_ptr<display::DisplayObject> byDefault;
        std::map<std::string, std::unique_ptr<display::DisplayObject>> byState;
        StateFunction function;
        std::unique_ptr<display::DisplayObject> fromFunction;  // kept for reuse when not shown
        std::string shownKey;  // where the shown object came from ("" = default, "\x01" = function)
    };
    void onTouch(display::TouchEvent& e);
    void cancelTouch();
    display::DisplayObject* refreshSlot(Slot& slot, display::DisplayObject* shown, std::size_t index);
    void refreshLabel();

    std::string label_;
    std::string state_ = STATE_UP;
    Slot skins_, icons_;
    display::DisplayObject* currentSkin_ = nullptr;
    display::DisplayObject* currentIcon_ = nullptr;
    LabelFactory labelFactory_;
    std::function<void(display::BitmapTextRenderer&)> labelProperties_;
    display::BitmapTextFormat defaultFormat_;
    std::map<std::string, display::BitmapTextFormat> stateFormats_;
    display::BitmapTextRenderer* labelRenderer_ = nullptr;
    int touchId_ = -1;
    events::Subscription claimSub_;
};

// A button that may stay selected. With isToggle a trigger flips the selection ("change").
class ToggleButton : public Button {
public:
    enum class Notify { No, Yes };
    bool isToggle = true;
    bool isSelected() const override { return selected_; }
    // Sends "change" when the value changes and notify is Yes (from code as from a touch).
    void setSelected(bool selected, Notify notify = Notify::Yes);

protected:
    std::string skinStateKey() const override;  // "downAndSelected" etc. tried first
    void trigger() override;

private:
    bool selected_ = false;
};

// A toggle with a ticked and an unticked icon beside its label.
class CheckBox : public ToggleButton {
public:
    CheckBox();
};

}  // namespace vindel::platform::controls
