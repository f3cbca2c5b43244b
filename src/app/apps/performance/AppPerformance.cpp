/*
 * Gathers the pupil's figures and turns them into a laid-out screen in two stages. Setters and
 * public fields only store values; draw later copies them into the labels and the two boards, so a
 * burst of changes can end in one pass. initialize must have run before draw, which uses the three
 * labels and the chart board without null checks, while the background and the ranking board may
 * be missing. The child tree owns what initialize adds, and the members keep plain pointers to it.
 */
#include "app/apps/performance/AppPerformance.h"

#include <cmath>

#include "app/apps/performance/PerformanceEvents.h"
#include "app/apps/performance/view/panels/PointsEvolutionPanel.h"
#include "app/apps/performance/view/panels/WeeklyRankingPanel.h"
#include "app/apps/performance/view/render/ItemRenderClasses.h"
#include "app/apps/performance/view/render/ItemRenderStudent.h"

namespace vindel::apps::performance {

using platform::controls::Label;

AppPerformance::AppPerformance() = default;

void AppPerformance::setBackground(std::unique_ptr<platform::display::DisplayObject> background) {
    // Ownership waits here until initialize hands the object to the child tree. The plain pointer
    // stays valid across that move because only the owner changes, so draw can go on resizing
    // through it.
    pendingBackground_ = std::move(background);
    background_ = pendingBackground_.get();
}

void AppPerformance::setWeeklyPointsProvider(PointsModel model) {
    // Pointers are compared, not contents: handing in the same model object again schedules no
    // redraw, so new figures need a new object. userName and totalScore are plain fields, and
    // writing them alone schedules nothing either.
    if (model == points_) return;
    points_ = std::move(model);
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppPerformance::setWeeklyRankingProvider(RankingProvider provider) {
    if (provider == ranking_) return;
    ranking_ = std::move(provider);
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppPerformance::initialize() {
    // Added before the other children so that it lies behind them.
    if (pendingBackground_) {
        pendingBackground_->setTouchable(false);
        addChild(std::move(pendingBackground_));
    }
    auto label = [this](const char* name) {
        auto l = std::make_unique<Label>();
        l->addStyleName(name);
        return &addChild(std::move(l));
    };
    if (!studentNameLbl_) studentNameLbl_ = label(STUDENT_NAME_LABEL_NAME);
    if (!scoreSubLbl_) scoreSubLbl_ = label(SCORE_SUB_LABEL_NAME);
    if (!scoreLbl_) scoreLbl_ = label(SCORE_LABEL_NAME);
    if (!pointsEvolution_) pointsEvolution_ = &addChild(std::make_unique<view::panels::PointsEvolutionPanel>());
    // Decided once: a login during the app's life does not add or remove the board.
    if (!weeklyRanking_ && showRanking)
        weeklyRanking_ = &addChild(std::make_unique<view::panels::WeeklyRankingPanel>());
}

void AppPerformance::draw() {
    if (isInvalid(INVALIDATION_FLAG_APP_ACTIVATE) && !isInvalid(INVALIDATION_FLAG_ALL)) {
        PerformanceEvents ready(PerformanceEvents::APP_READY_EVENT);
        dispatchEvent(ready);
    }
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE);
    if (isInvalid(INVALIDATION_FLAG_DATA)) {
        studentNameLbl_->setText(userName);
        scoreLbl_->setText(std::to_string(totalScore));
        if (points_) {
            pointsEvolution_->setData(points_);
            std::array<std::string, 10> dates;
            // Week n fills slots 2(n-1) and 2(n-1)+1: week 3 writes its first day to slot 4 and
            // its last to slot 5, the pairing setDates reads back.
            for (int n = 1; n <= 5; ++n) {
                dates[2 * (n - 1)] = points_->initialDate(n);
                dates[2 * (n - 1) + 1] = points_->finalDate(n);
            }
            pointsEvolution_->setDates(dates);
        }
        if (ranking_ && weeklyRanking_) weeklyRanking_->setDataProvider(ranking_);
    }
    const double w = needsWidth() ? actualWidth() : explicitWidth();
    const double h = needsHeight() ? actualHeight() : explicitHeight();
    if (size) {
        setSizeInternal(w, h, Invalidate::No);
        if (background_) {
            background_->setWidth(w);
            background_->setHeight(h);
        }
    }
    // The labels' texts may change with any data: measure and place on every pass that needs it.
    if (size || isInvalid(INVALIDATION_FLAG_DATA) || isInvalid(INVALIDATION_FLAG_LAYOUT)) {
        // Pivots and positions below are computed from measured sizes, so each control is
        // validated first; otherwise they would use the sizes from before the new text.
        studentNameLbl_->validate();
        scoreSubLbl_->validate();
        scoreLbl_->validate();
        studentNameLbl_->setPivot(studentNameLbl_->actualWidth() / 2, 0);
        scoreSubLbl_->setPivot(0, scoreSubLbl_->actualHeight() / 2);
        scoreLbl_->setPivot(0, scoreLbl_->actualHeight() / 2);
        pointsEvolution_->validate();
        pointsEvolution_->setPivot(pointsEvolution_->actualWidth(), pointsEvolution_->actualHeight());
        if (weeklyRanking_) {
            weeklyRanking_->validate();
            weeklyRanking_->setPivot(0, weeklyRanking_->actualHeight());
        }

        double y = paddingTop();
        studentNameLbl_->setPosition(w / 2, y);
        y += studentNameLbl_->actualHeight() + nameScoreGap;
        // Caption and score are centred as one line. With widths 80 and 41 and a gap of 10, line
        // is 131; at w = 800 the caption starts at 334.5 and the score at 424.5.
        const double line = std::round(scoreSubLbl_->actualWidth() + scoreLabelGap + scoreLbl_->actualWidth());
        y += scoreLbl_->actualHeight() / 2;
        scoreSubLbl_->setPosition(w / 2 - line / 2, y);
        scoreLbl_->setPosition(scoreSubLbl_->x() + scoreSubLbl_->actualWidth() + scoreLabelGap, y);
        // The boards hang from their bottom edges at h, leaving 50 between them around the centre.
        // Without a ranking the chart is centred: its pivot is its right edge, so for w = 1000 and
        // a width of 440 it goes to 720 and spans 280 to 720.
        if (weeklyRanking_) weeklyRanking_->setPosition(w / 2 + 25, h);
        pointsEvolution_->setPosition(weeklyRanking_ ? w / 2 - 25 : w / 2 + pointsEvolution_->actualWidth() / 2, h);
    }
}

}  // namespace vindel::apps::performance
