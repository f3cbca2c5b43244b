/*
 * Draws a skill heading in upper case with a thin line filling the rest of the row. Each draw
 * settles the size first, then the text and its width limit, and only then measures the label,
 * since the line gets the width that the label leaves.
 */
#include "app/view/renderers/MenuSkillHeaderItemRenderer.h"

#include <algorithm>
#include <cctype>

#include "app/brevio/controls/text/CustomBitmapFontTextRenderer.h"

namespace vindel::view::renderers {

namespace {
// Upper case of ASCII letters and of the two-byte Latin-1 letters (á -> Á) the curriculum uses.
std::string upper(std::string s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) s[i] = static_cast<char>(std::toupper(c));
        else if (c == 0xC3 && i + 1 < s.size()) {
            auto& n = reinterpret_cast<unsigned char&>(s[i + 1]);
            // Lower case lies 0x20 above upper case here: á is C3 A1 and Á is C3 81. B7 is the
            // division sign, and ÿ (BF) has its capital outside this block, so both stay as they
            // are.
            if (n >= 0xA0 && n <= 0xBE && n != 0xB7) n -= 0x20;
            ++i;
        }
    }
    return s;
}
}  // namespace

void MenuSkillHeaderItemRenderer::initialize() {
    auto label = std::make_unique<platform::controls::Label>();
    label->addStyleName(SKILL_LABEL_NAME);
    nameSkill_ = &addChild(std::move(label));
    line_ = &addChild(std::make_unique<platform::display::Quad>(1, 1, 0x009239));
}

void MenuSkillHeaderItemRenderer::draw() {
    const double w = needsWidth() ? 600 : explicitWidth();
    const double h = needsHeight() ? 55 : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    if (isInvalid(INVALIDATION_FLAG_DATA)) {
        nameSkill_->setText(upper(item()));
    }
    if (!limitGiven_) {
        if (auto* r = dynamic_cast<brevio::controls::text::CustomBitmapFontTextRenderer*>(nameSkill_->textRenderer())) {
            // A limit that is already set is kept; NaN means none was given.
            if (std::isnan(r->limitX)) r->limitX = 0.95 * w;
            limitGiven_ = true;
        }
    }
    nameSkill_->validate();
    const double maxText = 0.95 * w;
    // With w 600 and gap 10, a 200 wide label leaves a line of 390. A label wider than 570 counts
    // as 560, so the line keeps 30.
    const double used = nameSkill_->actualWidth() > maxText ? maxText - gap : nameSkill_->actualWidth();
    line_->setSize(std::max(0.0, w - used - gap), 1);
    const double centre = paddingTop() + h / 2;
    nameSkill_->setPosition(0, centre - nameSkill_->actualHeight() / 2);
    line_->setPosition(w - line_->width(), centre);
}

}  // namespace vindel::view::renderers
