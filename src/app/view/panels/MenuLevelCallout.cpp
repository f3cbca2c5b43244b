/*
 * Fills and lays out the summary of a level's proficiency counts and score. initialize creates the
 * labels and takes over the skin's icons, draw writes the texts when the data is invalid, and
 * layoutParts walks down the parts with a running y, ending by setting the control's size from the
 * widest part and the final y. Icons, counts and names are parallel arrays sharing one index
 * order.
 */
#include "app/view/panels/MenuLevelCallout.h"

#include <algorithm>

namespace vindel::view::panels {

using platform::controls::Label;

namespace {
constexpr std::array<const char*, 4> kNames = {"NA", "Baixa", "Regular", "Boa"};
// Multipliers for lblXoffset, one per name: at the default 10 the names are shifted by 24, 17, 11
// and 22.
constexpr std::array<double, 4> kIndent = {2.4, 1.7, 1.1, 2.2};
constexpr const char* kObservation = "*A proficiência se refere a última execução do módulo";
}  // namespace

void MenuLevelCallout::initialize() {
    auto label = [this](const std::string& style) -> Label& {
        auto& l = addChild(std::make_unique<Label>());
        l.addStyleName(style);
        return l;
    };
    lblTitle_ = &label(LBL_TITLE_NAME);
    lblTitle_->setText(txtProficiencyTitle);
    lblScoreTitle_ = &label(LBL_TITLE_NAME);
    lblScoreTitle_->setText(txtScoreTitle);
    lblScore_ = &label(LBL_SCORE_NAME);
    // Must keep the order of kNames and of the values in draw, or counts would stand under the
    // wrong icons.
    std::array<std::unique_ptr<platform::display::DisplayObject>*, 4> given = {&itemNeverDone, &itemBad, &itemRegular, &itemGood};
    for (int i = 0; i < 4; ++i)
        if (*given[i]) icons_[i] = &addChild(std::move(*given[i]));
    for (int i = 0; i < 4; ++i) counts_[i] = &label(LBL_ITEM_NAME);
    for (int i = 0; i < 4; ++i) names_[i] = &label(LBL_PROFICIENCY_NAME);
    observation_ = &label(LBL_OBSERVATION);
}

void MenuLevelCallout::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA);
    if (data) {
        const std::array<int, 4> values = {neverdone, bad, regular, good};
        for (int i = 0; i < 4; ++i) {
            counts_[i]->setText(std::to_string(values[i]));
            names_[i]->setText(kNames[i]);
        }
        lblScore_->setText(std::to_string(score));
        observation_->setText(kObservation);
    }
    if (data || isInvalid(INVALIDATION_FLAG_SIZE) || isInvalid(INVALIDATION_FLAG_LAYOUT)) layoutParts();
}

void MenuLevelCallout::layoutParts() {
    double y = paddingTop();
    const double left = paddingLeft();
    double widest = 0;
    // Validates first, so that the size belongs to the current text and style.
    auto measure = [](Label& l) {
        l.validate();
        return std::pair{l.actualWidth(), l.actualHeight()};
    };
    auto [tw, th] = measure(*lblTitle_);
    lblTitle_->setPosition(left, y);
    widest = std::max(widest, tw);
    y += th + gapTitle1 + gapProficiencyLabels;

    // A rowBottom of -1 means that no icon was placed.
    double x = left, rowBottom = -1;
    bool anyIcon = false;
    for (int i = 0; i < 4; ++i) {
        auto* icon = icons_[i];
        // A missing icon takes no room. The gap is added before each later icon, so none trails at
        // the end of the row.
        if (!icon) continue;
        if (anyIcon) x += gapItensHorizontal;
        anyIcon = true;
        icon->setPosition(x, y);
        const auto b = icon->bounds(this);
        auto [cw, ch] = measure(*counts_[i]);
        // Centres the count under its icon: a count 12 wide under an icon 40 wide starts 14 to the
        // right of x.
        counts_[i]->setPosition(x + (b.width - cw) / 2, y + b.height + gapItensVertical);
        measure(*names_[i]);
        // The name hangs on the count's position, so a change to gapItensVertical moves both. A
        // count at y 100 puts the name at 68 by default.
        names_[i]->setPosition(x + lblXoffset * kIndent[i], counts_[i]->y() - lblYoffset);
        rowBottom = std::max(rowBottom, counts_[i]->y() + ch);
        x += b.width;
    }
    for (int i = 0; i < 4; ++i) {
        counts_[i]->setVisible(icons_[i] != nullptr);
        names_[i]->setVisible(icons_[i] != nullptr);
    }
    if (anyIcon) widest = std::max(widest, x - left);
    // Without icons y stays put and the area gap is left out.
    if (rowBottom >= 0) y = std::max(rowBottom + gapArea, y);

    auto [ow, oh] = measure(*observation_);
    // Only the drawn label is raised by a third of its height; y still advances by all of it, so
    // the score title does not move up.
    observation_->setPosition(left, y - oh / 3);
    widest = std::max(widest, ow);
    y += oh;
    auto [stw, sth] = measure(*lblScoreTitle_);
    lblScoreTitle_->setPosition(left, y);
    widest = std::max(widest, stw);
    y += sth + gapTitle2;
    auto [sw, sh] = measure(*lblScore_);
    lblScore_->setPosition(left, y);
    widest = std::max(widest, sw);
    y += sh;
    setSizeInternal(widest + paddingLeft() + paddingRight(), y + paddingBottom(), Invalidate::No);
}

}  // namespace vindel::view::panels
