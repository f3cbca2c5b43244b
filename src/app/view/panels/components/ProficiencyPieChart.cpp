/*
 * Turns four percentages into overlapping bars that look stacked. setData() stores the shares and
 * works out the grey rest, initialize() creates the bars and the title, and draw() sets heights
 * and colours on a data pass, then positions everything on a data or size pass.
 */
#include "app/view/panels/components/ProficiencyPieChart.h"

#include <cmath>

namespace vindel::view::panels::components {

using platform::display::Quad;

void ProficiencyPieChart::setData(double badPerc, double regularPerc, double goodPerc, double perfectPerc,
                                  double unfinishedPerc) {
    bad_ = badPerc;
    regular_ = regularPerc;
    good_ = goodPerc;
    perfect_ = perfectPerc;
    const double sum = bad_ + regular_ + good_ + perfect_;
    // Shares of 25, 25, 25 and 0 leave 25 unfinished; from a sum of 100 up, the caller's value is
    // used.
    unfinished_ = sum < 100 ? 100 - sum : unfinishedPerc;
    invalidate();
}

void ProficiencyPieChart::initialize() {
    // Back to front: the tallest bar first.
    const std::uint32_t colors[5] = {unfinishedColor, perfectColor, goodColor, regularColor, badColor};
    // The array order must match the enum from kUnfinished to kBad, by which draw() and the height
    // getters pick their bars.
    for (int i = 0; i < 5; ++i) bars_[i] = &addChild(std::make_unique<Quad>(chartWidth, 0, colors[i]));
    auto label = std::make_unique<platform::controls::Label>();
    label->addStyleName(LBL_TITLE_NAME);
    label->setTouchable(false);
    title_ = &addChild(std::move(label));
}

void ProficiencyPieChart::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE);
    const double H = chartHeight;
    if (data) {
        const double shares[4] = {bad_, regular_, good_, perfect_};
        Quad* order[4] = {bars_[kBad], bars_[kRegular], bars_[kGood], bars_[kPerfect]};
        const std::uint32_t colors[5] = {unfinishedColor, perfectColor, goodColor, regularColor, badColor};
        for (int i = 0; i < 5; ++i) bars_[i]->setColor(colors[i]);
        double t = 0;
        for (int i = 0; i < 4; ++i) {
            // Each bar covers its own share plus those below it: 25, 25, 25 and 0 at height 70
            // give 17, 34, 51 and 51, so the empty perfect bar hides behind good. The grey bar
            // adds its 17.5 uncut and reaches 68.5.
            const double own = std::trunc(shares[i] / 100 * H);
            order[i]->setSize(chartWidth, own + t);
            t += own;
        }
        bars_[kUnfinished]->setSize(chartWidth, t + unfinished_ / 100 * H);
        title_->setText(title);
    }
    if (data || size) {
        title_->validate();
        const double width = pieRadius * 2.0;
        setSizeInternal(width, H + gap + title_->actualHeight(), Invalidate::No);
        const double baseline = pieRadius * 2.0;
        for (auto* bar : bars_) bar->setPosition((width - bar->width()) / 2, baseline - bar->height());
        title_->setPosition((width - title_->actualWidth()) / 2, baseline + gap);
    }
}

}  // namespace vindel::view::panels::components
