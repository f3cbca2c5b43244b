#pragma once
// A skill's header on the skills screen: the skill's description in upper case, then a green line to
// the right edge. A description wider than 95 % of the header is cut with the truncation text.

#include <any>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"

namespace vindel::view::renderers {

class MenuSkillHeaderItemRenderer : public brevio::core::BrevioControl, public platform::controls::ListItemRenderer {
public:
    static inline const std::string SKILL_LABEL_NAME = "MenuSkillHeaderItemRenderer.SKILL_LABEL_NAME";

    double gap = 10;  // between the text and the line; set by the skin

    // Data: the skill's description (text) or the skill record.
    const std::any& data() const override { return data_; }
    void setData(std::any data) override;
    std::size_t index() const override { return index_; }
    void setIndex(std::size_t index) override { index_ = index; }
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
    std::any data_;
    std::size_t index_ = 0;
    platform::controls::Label* nameSkill_ = nullptr;
    platform::display::Quad* line_ = nullptr;
    bool limitGiven_ = false;
};

}  // namespace vindel::view::renderers
