#pragma once
// The rows of the level and axis/skills screens: a level row (icon, level name, arrow; a tap
// raises SELECT_LEVEL_EVENT), the axis header (background, axis icon, name) and a skill row
// (icon, skill name, arrow; a tap outside the name raises SELECT_SKILL_EVENT, a tap on the name
// shows the full name in a callout).

#include <memory>
#include <string>

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/events/Subscription.h"

namespace vindel::apps::index {

// Base of the level and skill rows: a toggle row whose label is a text field of its record, with an
// accessory placed by hand at its right end.
class IndexListRow : public platform::controls::DefaultListItemRenderer {
public:
    std::unique_ptr<platform::display::DisplayObject> accessory;  // set by the skin
    double accessoryGap = 20;
    platform::display::DisplayObject* accessoryDisplay() const { return accessory_; }

protected:
    void initialize() override;
    void draw() override;
    platform::display::DisplayObject* accessory_ = nullptr;
};

class ItemRenderLevel : public IndexListRow {
public:
    ItemRenderLevel();

protected:
    void trigger() override;
};

class ItemRenderSkill : public IndexListRow {
public:
    static constexpr const char* BTNMORETEXT_NAME = "appindex.skillrender.btnmoretext";

    ItemRenderSkill();
    double labelRightBorder = 0;
    platform::controls::Button* nameButton() const { return nameButton_; }

protected:
    void initialize() override;
    void draw() override;
    void trigger() override;

private:
    platform::controls::Button* nameButton_ = nullptr;
    platform::events::Subscription guard_;
};

// The group header of the axis/skills list.
class ItemRenderAxis : public platform::controls::Control {
public:
    static constexpr const char* NAME_AXIS_LABEL = "Vindel-App-Index-Screen-Axis-Skills-Axis-Label-Name";

    explicit ItemRenderAxis(std::string header = {});
    std::unique_ptr<platform::display::DisplayObject> background, icon;  // set by the skin
    double iconOffsetX = 0, labelOffsetX = 0;
    platform::controls::Label* label() const { return label_; }

protected:
    void initialize() override;
    void draw() override;

private:
    std::string header_;
    platform::display::DisplayObject* bg_ = nullptr;
    platform::display::DisplayObject* icon_ = nullptr;
    platform::controls::Label* label_ = nullptr;
};

}  // namespace vindel::apps::index
