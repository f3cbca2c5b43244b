/*
 * Fills one fixed row from an attempt record. initialize builds the child controls once and keeps
 * plain pointers to them, while the row owns them. draw then copies the record into those controls
 * when the data flag is set, and places them in fixed columns when data or size changed. The
 * proficiency image is the one child replaced on each data pass, so it may be null.
 */
#include "app/view/renderers/MenuContentAchievementsPopupItemRenderer.h"

#include <cstdio>
#include <ctime>

#include "platform/controls/ListCollection.h"
#include "platform/display/Image.h"

namespace vindel::view::renderers {

using vindel::apps::follow::view::panels::FollowProgressChart;

namespace {
using Step = business::service::vo::evaluation::GraphicStep;
constexpr double kDateWidth = 120, kChartWidth = 538, kProficiencyWidth = 135, kPointsWidth = 110;
constexpr double kChartX = 117;
}  // namespace

// Milliseconds are cut to whole seconds. tm_mon counts from 0 and tm_year from 1900, hence the + 1
// and + 1900: month 2 and year 115 print as 03 and 2015.
std::string MenuContentAchievementsPopupItemRenderer::dateText(double ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d\n%02dh%02d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                  local.tm_hour, local.tm_min);
    return text;
}

// A new owner marks the data invalid, so the next draw fills the row again; the same owner costs
// nothing.
void MenuContentAchievementsPopupItemRenderer::setOwner(platform::controls::List* owner) {
    if (owner == owner_) return;
    owner_ = owner;
    invalidate(INVALIDATION_FLAG_DATA);
}

void MenuContentAchievementsPopupItemRenderer::initialize() {
    auto label = [this](const std::string& style) {
        auto l = std::make_unique<platform::controls::Label>();
        l->addStyleName(style);
        l->setTouchable(false);
        return &addChild(std::move(l));
    };
    date_ = label(LABELS_DATE_HOURS);
    auto chart = std::make_unique<FollowProgressChart>();
    chart->addStyleName(PROGRESS_CHART_NAME);
    chart->from = FollowProgressChart::FROM_MENU_POP_CONTENT;
    chart_ = &addChild(std::move(chart));
    proficiencyColumn_ = label(LABELS);
    points_ = label(LABELS);
    if (separator) {
        auto line = std::make_unique<platform::display::Image>(separator);
        line->setTouchable(false);
        line_ = &addChild(std::move(line));
    }
}

void MenuContentAchievementsPopupItemRenderer::draw() {
    const bool data = isInvalid(INVALIDATION_FLAG_DATA), size = isInvalid(INVALIDATION_FLAG_SIZE);
    // The default height is 73 - 1 = 72: the separator sits at y = 72 and its one pixel fills the
    // rest of the row's 73.
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(),
                    needsHeight() ? RENDER_HEIGHT - 1 : explicitHeight(), Invalidate::No);
    if (data && item()) {
        const auto& a = *item();
        date_->setText(dateText(a.TryDateMS));
        // Each step is copied into its own pointer, so the chart holds nothing inside the attempt.
        // Without columns the chart gets an empty list, which replaces the trail of the row's
        // previous attempt.
        auto steps = std::make_shared<std::vector<::vindel::apps::follow::view::panels::FollowProgressChart::StepPtr>>();
        if (const auto& columns = a.EvaluationArray())
            for (const auto& step : *columns) steps->push_back(std::make_shared<const Step>(step));
        chart_->setDataProvider(steps);
        if (proficiencyTypeSelector) {
            // The old image is detached first and its ownership passes to the selector, which
            // hands back the image to show, or null for none.
            std::unique_ptr<platform::display::DisplayObject> old;
            if (proficiency_) old = removeChild(*proficiency_);
            auto image = proficiencyTypeSelector->updateValue(*this, std::to_string(a.Proficiency), std::move(old));
            proficiency_ = image ? &addChild(std::move(image)) : nullptr;
            if (proficiency_) {
                proficiency_->setTouchable(false);
                proficiency_->setVisible(true);
            }
        }
        points_->setText("+ " + std::to_string(a.Score));
    }
    if (data || size) {
        const double w = actualWidth(), h = actualHeight();
        date_->setWidth(kDateWidth);
        chart_->setSize(kChartWidth, h);
        proficiencyColumn_->setWidth(kProficiencyWidth);
        points_->setWidth(kPointsWidth);
        date_->validate();
        date_->setPosition(5, paddingTop());
        chart_->setPosition(kChartX, 0);
        // The chart spans 117 to 655, the proficiency column 655 to 790; the points start at 765,
        // 25 inside that column's right edge.
        const double columnX = kChartX + kChartWidth;
        proficiencyColumn_->setPosition(columnX, 0);
        if (proficiency_)
            proficiency_->setPosition(columnX + (kProficiencyWidth - proficiency_->width()) / 2,
                                      (h - proficiency_->height()) / 2);
        // Validated first, since the centring below needs the height of the new text.
        points_->validate();
        points_->setPosition(columnX + kProficiencyWidth - 25, (h - points_->actualHeight()) / 2);
        if (line_) {
            line_->setWidth(w);
            line_->setHeight(1);
            line_->setPosition(-10, h);
        }
    }
}

}  // namespace vindel::view::renderers
