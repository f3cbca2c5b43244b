/*
 * Shows a module's proficiency as three pie charts with a legend, or a spinner or failure message
 * in their place. initialize builds the children hidden, starts the spinner and sends a request
 * carrying the module; the answer comes back through setChartsData or showFailedMessage, which
 * both stop the spinner and switch what is visible. draw only places the children and does not
 * decide which of them show.
 */
#include "app/view/panels/MenuSkillCallout.h"

#include <cmath>

#include "app/business/service/vo/bi/BIRecords.h"
#include "app/control/event/MenuEvent.h"
#include "platform/display/Animatable.h"
#include "platform/display/Stage.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::view::panels {

using components::ProficiencyPieChart;
using control::event::MenuEvent;
using platform::controls::Label;

MenuSkillCallout::MenuSkillCallout(std::shared_ptr<business::service::vo::navigation::ModuloVO> vo) : vo_(std::move(vo)) {}

// Covers a callout destroyed while it is still waiting for its answer.
MenuSkillCallout::~MenuSkillCallout() { stopSpinner(); }

void MenuSkillCallout::initialize() {
    if (loadingAnimation) {
        spinner_ = &addChild(std::move(loadingAnimation));
        spinner_->setVisible(false);
    }
    auto label = [this](const std::string& style) -> Label& {
        auto l = std::make_unique<Label>();
        l->addStyleName(style);
        l->setTouchable(false);
        return addChild(std::move(l));
    };
    failed_ = &label(LBL_FAILED_TO_LOAD_NAME);
    failed_->setVisible(false);
    title_ = &label(LBL_PROFICIENCY_TITLE_NAME);
    const std::string chartNames[3] = {CHART_CLASS_NAME, CHART_SCHOOL_NAME, CHART_NATIONAL_NAME};
    for (int i = 0; i < 3; ++i) {
        auto chart = std::make_unique<ProficiencyPieChart>();
        chart->addStyleName(chartNames[i]);
        charts_[i] = &addChild(std::move(chart));
    }
    // Icons and legend labels share one order, perfect to bad, which draw reads backwards. An icon
    // the skin left out keeps a null square, but its label is still made.
    std::unique_ptr<platform::display::DisplayObject>* icons[4] = {&perfectSubIcon, &goodSubIcon, &regularSubIcon, &badSubIcon};
    const std::string legendNames[4] = {LBL_PERFECT_SUB_NAME, LBL_GOOD_SUB_NAME, LBL_REGULAR_SUB_NAME, LBL_BAD_SUB_NAME};
    for (int i = 0; i < 4; ++i) {
        if (*icons[i]) squares_[i] = &addChild(std::move(*icons[i]));
        legend_[i] = &label(legendNames[i]);
    }
    showCharts(false);
    if (loading_ && spinner_) {
        spinner_->setVisible(true);
        // A spinner that is no skeleton, or whose data lacks this animation, is shown without
        // setting one.
        if (auto* skeleton = dynamic_cast<platform::skeleton::SkeletonAnimation*>(spinner_);
            skeleton && skeleton->data().findAnimation(LOADING_ANIMATION))
            skeleton->state().setAnimation(0, LOADING_ANIMATION, platform::skeleton::Loop::Forever);
        if (auto* a = dynamic_cast<platform::display::Animatable*>(spinner_); a && stage())
            stage()->juggler().add(*a, spinner_->lifeToken());
    }
    // Sent last, because a listener may answer during the dispatch and the children must exist by
    // then.
    MenuEvent request(MenuEvent::MODULEPROFICIENCYCHARTREQUEST, false,
                      static_cast<platform::display::DisplayObject*>(this));
    request.extra = vo_;
    dispatchEvent(request);
}

void MenuSkillCallout::showCharts(bool show) {
    if (title_) title_->setVisible(show);
    for (auto* c : charts_)
        if (c) c->setVisible(show);
    for (auto* s : squares_)
        if (s) s->setVisible(show);
    for (auto* l : legend_)
        if (l) l->setVisible(show);
}

void MenuSkillCallout::stopSpinner() {
    // Cleared before the null check, so loading also ends when the skin gave no spinner. Calling
    // this again only repeats the removal and the hiding.
    loading_ = false;
    if (!spinner_) return;
    if (auto* a = dynamic_cast<platform::display::Animatable*>(spinner_); a && stage()) stage()->juggler().remove(a);
    spinner_->setVisible(false);
}

void MenuSkillCallout::setChartsData(const std::optional<ProficiencyShares>& classChart,
                                     const std::optional<ProficiencyShares>& school,
                                     const std::optional<ProficiencyShares>& national) {
    // The answer may come before the first draw; validating creates the charts that the data is
    // written to.
    if (!isInitialized()) validate();
    const std::optional<ProficiencyShares>* values[3] = {&classChart, &school, &national};
    // A group without shares gets four zeros and 100 as the fifth value, so no earlier figures
    // stay on its chart.
    for (int i = 0; i < 3; ++i) {
        if (!charts_[i]) continue;
        if (*values[i]) charts_[i]->setData((*values[i])->orange, (*values[i])->yellow, (*values[i])->green, (*values[i])->purple);
        else charts_[i]->setData(0, 0, 0, 0, 100);
    }
    stopSpinner();
    // Hides the message of an earlier failure, so a later success replaces it.
    if (failed_) failed_->setVisible(false);
    showCharts(true);
}

namespace {
// A row's shares; a missing or non-numeric share counts as 0.
std::optional<ProficiencyShares> sharesOf(const mediator::ProficiencyChartCallout::Values& row) {
    // A missing row gives no shares at all, while a row without usable values gives four zeros.
    // The two reach the chart differently, since only the first gets the fifth value of 100.
    if (!row) return std::nullopt;
    auto share = [&](const char* key) {
        if (!row->Values.is_object()) return 0.0;
        auto it = row->Values.find(key);
        return it != row->Values.end() && it->is_number() ? it->get<double>() : 0.0;
    };
    return ProficiencyShares{share("orange"), share("yellow"), share("green"), share("purple")};
}
}  // namespace

void MenuSkillCallout::setChartsData(Values classValues, Values schoolValues, Values nationalValues) {
    setChartsData(sharesOf(classValues), sharesOf(schoolValues), sharesOf(nationalValues));
}

void MenuSkillCallout::showFailedMessage() {
    // As in setChartsData, the children must exist before they are switched.
    if (!isInitialized()) validate();
    stopSpinner();
    showCharts(false);
    if (failed_) failed_->setVisible(true);
}

void MenuSkillCallout::draw() {
    const double w = needsWidth() ? 310 : explicitWidth();
    const double h = needsHeight() ? 170 : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    if (!isInvalid(INVALIDATION_FLAG_SIZE) && !isInvalid(INVALIDATION_FLAG_DATA)) return;
    if (spinner_) {
        // Centred by its drawn bounds: a skeleton's origin is its root, not a corner.
        spinner_->setScale(0.5);
        // Back to the origin before measuring; otherwise the offset of the last layout would be
        // part of b.x. With w 310 and bounds from -40, 80 wide, the spinner goes to x 155.
        spinner_->setPosition(0, 0);
        const auto b = spinner_->bounds(this);
        spinner_->setPosition((w - b.width) / 2 - b.x, (h - b.height) / 2 - b.y);
    }
    // The width is fixed before validating, so the height used for centring belongs to the text at
    // that width.
    failed_->setWidth(w - paddingLeft() - paddingRight());
    failed_->validate();
    failed_->setPosition((w - failed_->actualWidth()) / 2, (h - failed_->actualHeight()) / 2);
    title_->validate();
    title_->setPosition((w - title_->actualWidth()) / 2, paddingTop());
    const double chartsTop = paddingTop() + title_->actualHeight() + gap + 20;
    // Chart centres as fractions of the width: at 310 they lie at 46.5, 155 and 263.5.
    const double centres[3] = {0.15, 0.5, 0.85};
    for (int i = 0; i < 3; ++i) {
        charts_[i]->validate();
        charts_[i]->setPosition(w * centres[i] - charts_[i]->actualWidth() / 2, chartsTop);
    }
    // The middle line of the legend row, measured from the bottom of the third chart. Squares and
    // labels are centred on it, the labels then raised by labelDiff.
    const double rowY = chartsTop + charts_[2]->actualHeight() + gap - 10;
    double x = paddingLeft();
    // Legend left to right: bad, regular, good, perfect (stored perfect first).
    for (int i = 3; i >= 0; --i) {
        // Without a square its label starts at x directly, leaving no hole in the row.
        if (auto* s = squares_[i]) {
            s->setPosition(x, rowY - s->height() / 2);
            x += std::round(s->width() + subGap * 0.5);
        }
        auto* l = legend_[i];
        l->validate();
        l->setPosition(x, rowY - l->actualHeight() / 2 - labelDiff);
        // Rounding keeps the steps whole: with a subGap of 10, a square 12 wide advances x by 17
        // and a label 40 wide by 52.
        x += std::round(l->actualWidth() + subGap * 1.2);
    }
}

}  // namespace vindel::view::panels
