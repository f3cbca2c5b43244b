#pragma once
// A skill's header on the skills screen: the skill's description in upper case, then a green line to
// the right edge. A description wider than 95 % of the header is cut with the truncation text.

#include <string>

#include "app/brevio/controls/RecordItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"

namespace vindel::view::renderers {

// Its item is the skill's description.
class MenuSkillHeaderItemRenderer : public brevio::controls::RecordItemRenderer<std::string> {
public:
    static inline const std::string SKILL_LABEL_NAME = "MenuSkillHeaderItemRenderer.SKILL_LABEL_NAME";

    double gap = 10;  // between the text and the line; set by the skin

    MenuSkillHeaderItemRenderer() { redrawOnEveryItem(); }

    platform::controls::List* owner() const override { return nullptr; }
    void setOwner(platform::controls::List*) override {}
    bool isItemSelected() const override { return false; }
    void setItemSelected(bool) override {}

    platform::controls::Label* nameSkill() const { return nameSkill_; }
    platform::display::Quad* line() const { return line_; }

protected:
    void initialize() override;
    void draw() override;

private:
    platform::controls::Label* nameSkill_ = nullptr;
    platform::display::Quad* line_ = nullptr;
    bool limitGiven_ = false;
};

}  // namespace vindel::view::renderers
