/*
 * Assembles the chart board from the theme's parts and places them by fixed offsets plus the graph
 * and box sizes the theme sets. A new model goes to the chart in draw, while dates are written to
 * their labels at once. The size step runs before the layout step, because layout reads the panel
 * width and the box size that resize has just set. Axes, captions, chart and dates live in the
 * inner container, so their coordinates are relative to the box and not to the panel.
 */
#include "app/apps/performance/view/panels/PointsEvolutionPanel.h"

#include <cmath>
#include <numbers>

#include "app/apps/performance/view/panels/AdoptSkin.h"

namespace vindel::apps::performance::view::panels {

using platform::controls::Label;
using platform::display::DisplayObjectContainer;

void PointsEvolutionPanel::setData(Model model) {
    if (model == data_) return;
    data_ = std::move(model);
    invalidate(INVALIDATION_FLAG_DATA);
}

void PointsEvolutionPanel::setDates(const std::array<std::string, 10>& dates) {
    // Even slots hold first days and odd slots last days. The texts are not kept anywhere else, so
    // initialize must have made the labels before this call for the dates to show; the two period
    // words are likewise read only at this moment.
    for (int k = 0; k < 5; ++k) {
        if (topDates_[k]) topDates_[k]->setText(strPeriodTop + " " + dates[2 * k]);
        if (bottomDates_[k]) bottomDates_[k]->setText(strPeriodBottom + " " + dates[2 * k + 1]);
    }
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void PointsEvolutionPanel::initialize() {
    // The leaves lie behind the board.
    leafLeft_ = adoptSkin(*this, leafLeft);
    leafTop_ = adoptSkin(*this, leafTop);
    leafBottom_ = adoptSkin(*this, leafBottom);
    background_ = adoptSkin(*this, background);
    titleImage_ = adoptSkin(*this, titleImage);
    // Created after the board and title so that the box is drawn over them. Within it the frame
    // goes in first, behind the axes, chart and dates.
    if (!container_) container_ = &addChild(std::make_unique<DisplayObjectContainer>());
    auto& c = *container_;
    containerBg_ = adoptSkin(c, containerBg);
    auto caption = [&](const char* second) {
        auto l = std::make_unique<Label>();
        l->addStyleName(GRAPH_LABEL_NAME);
        l->addStyleName(second);
        return &c.addChild(std::move(l));
    };
    pointsLbl_ = caption(GRAPH_LABEL_POINTS);
    pointsLine_ = adoptSkin(c, pointsGraphLine);
    periodLbl_ = caption(GRAPH_LABEL_PERIOD);
    periodLine_ = adoptSkin(c, periodGraphLine);
    if (!chart_) chart_ = &c.addChild(std::make_unique<brevio::charts::VerticalBarChart>());
    chart_->setVisible(false);
    for (int k = 0; k < 5; ++k) {
        for (auto* slot : {&topDates_[k], &bottomDates_[k]}) {
            auto l = std::make_unique<Label>();
            l->addStyleName(GRAPH_PERIOD_LABEL_NAME);
            *slot = &c.addChild(std::move(l));
        }
        // Five weeks have four boundaries, so the last column gets no tick and index 4 of the skin
        // array is never touched.
        if (k < 4) separators_[k] = adoptSkin(c, periodSeparator[k]);
    }
}

void PointsEvolutionPanel::draw() {
    // A null model leaves the chart as it was: hidden if none has come yet, otherwise still
    // showing the last bars.
    if (isInvalid(INVALIDATION_FLAG_DATA) && data_ && chart_) {
        chart_->setDataProvider(data_->chartData());
        chart_->setVisible(true);
    }
    if (isInvalid(INVALIDATION_FLAG_SIZE)) resize();
    if (isInvalid(INVALIDATION_FLAG_LAYOUT) || isInvalid(INVALIDATION_FLAG_SIZE)) layout();
}

void PointsEvolutionPanel::resize() {
    // The panel takes its own size from the background skin, not from its host; AppPerformance
    // reads that size after validating the panel to set its pivot.
    if (background_) setSizeInternal(background_->width(), background_->height(), Invalidate::No);
    if (titleImage_) titleImage_->setPivot(titleImage_->width() / 2, 0);
    if (containerBg_) {
        containerBg_->setWidth(containerWidth);
        containerBg_->setHeight(containerHeight);
    }
    if (pointsLine_) {
        pointsLine_->setWidth(1);
        pointsLine_->setHeight(graphHeight);
    }
    if (periodLine_) {
        periodLine_->setWidth(graphWidth);
        periodLine_->setHeight(1);
    }
    if (chart_) chart_->setSize(graphWidth, graphHeight);
    // Rounded down so that columns start on whole units: a graphWidth of 403 gives 80 per week,
    // leaving 3 unused at the right. layout must use the same formula or the labels would drift
    // from their columns.
    const double column = std::floor(graphWidth / 5.0);
    for (int k = 0; k < 5; ++k) {
        topDates_[k]->setWidth(column);
        bottomDates_[k]->setWidth(column);
    }
    // The container pivots at its centre-top: its width is the framed box's.
    container_->setPivot(containerBg_ ? containerBg_->width() / 2 : containerWidth / 2.0, 0);
}

void PointsEvolutionPanel::layout() {
    const double w = actualWidth();
    if (leafLeft_) leafLeft_->setPosition(-15, 65);
    if (leafTop_) leafTop_->setPosition(415, 13);
    if (leafBottom_) leafBottom_->setPosition(140, 438);
    if (titleImage_) titleImage_->setPosition(w / 2, paddingTop());
    container_->setPosition(w / 2, 80);
    pointsLbl_->validate();
    // A quarter turn sets the caption along the vertical axis.
    pointsLbl_->setRotation(-std::numbers::pi / 2);
    pointsLbl_->setPosition(6, 170);
    if (pointsLine_) pointsLine_->setPosition(25, 20);
    if (periodLine_) periodLine_->setPosition(25, graphHeight + 20);
    periodLbl_->validate();
    periodLbl_->setPivot(periodLbl_->actualWidth() / 2, 0);
    const double boxW = containerBg_ ? containerBg_->width() : containerWidth;
    const double boxH = containerBg_ ? containerBg_->height() : containerHeight;
    // Keeps 10 free beneath the caption: in a box 320 high, a caption 18 high goes to y = 292.
    periodLbl_->setPosition(boxW / 2, boxH - periodLbl_->actualHeight() - 10);
    chart_->setPosition(25, 20);
    const double column = std::floor(graphWidth / 5.0);
    for (int k = 0; k < 5; ++k) {
        // The horizontal axis is 1 thick at graphHeight + 20, so the dates start right below it.
        // With columns of 80, week 3 (k = 2) starts at 25 + 160 = 185 and the tick after it stands
        // at 265.
        topDates_[k]->setPosition(25 + column * k, graphHeight + 21);
        bottomDates_[k]->setPosition(25 + column * k, graphHeight + 36);
        if (k < 4 && separators_[k]) separators_[k]->setPosition(25 + column * (k + 1), graphHeight + 21);
    }
}

}  // namespace vindel::apps::performance::view::panels
