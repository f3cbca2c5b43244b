#pragma once
// The performance app: the pupil's name, the total score, the five-week points chart and, when
// the login allows it, the weekly ranking. Passive: AppPerformanceMediator fills its fields. The
// host invalidates "app-activate" when the frame's opening ends; that (not a full redraw) raises
// APP_READY_EVENT on the app.

#include <memory>
#include <string>
#include <vector>

#include "app/brevio/core/BrevioControl.h"
#include "app/business/service/vo/apps/performance/RankingWeeklyPointsEvolutionVO.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListCollection.h"

namespace vindel::apps::performance::view::panels {
class PointsEvolutionPanel;
class WeeklyRankingPanel;
}  // namespace vindel::apps::performance::view::panels

namespace vindel::apps::performance {

using PointsModel = std::shared_ptr<const business::service::vo::apps::performance::RankingWeeklyPointsEvolutionVO>;
// Three lists of RankingWeeklyRankingListVO (items: shared_ptr): class, school, national.
using RankingProvider = std::shared_ptr<const std::vector<std::shared_ptr<platform::controls::ListCollection>>>;

class AppPerformance : public brevio::core::BrevioControl {
public:
    static constexpr const char* STUDENT_NAME_LABEL_NAME = "App-Performance-Student-Name-Label";
    static constexpr const char* SCORE_SUB_LABEL_NAME = "App-Performance-Score-Sub-Label";
    static constexpr const char* SCORE_LABEL_NAME = "App-Performance-Score-Label";
    static constexpr const char* INVALIDATION_FLAG_APP_ACTIVATE = "app-activate";

    // The login's ranking permission, set by the mediator; without it no ranking board is made.
    bool showRanking = true;

    AppPerformance();

    // Skin, set by the theme.
    void setBackground(std::unique_ptr<platform::display::DisplayObject> background);
    platform::display::DisplayObject* background() const { return background_; }
    int nameScoreGap = 0;
    int scoreLabelGap = 0;

    // Data, set by the mediator; shown on the next "data" draw.
    std::string userName;
    int totalScore = 0;
    const PointsModel& weeklyPointsProvider() const { return points_; }
    void setWeeklyPointsProvider(PointsModel model);
    const RankingProvider& weeklyRankingProvider() const { return ranking_; }
    void setWeeklyRankingProvider(RankingProvider provider);

    platform::controls::Label* studentNameLbl() const { return studentNameLbl_; }
    platform::controls::Label* scoreSubLbl() const { return scoreSubLbl_; }
    platform::controls::Label* scoreLbl() const { return scoreLbl_; }
    view::panels::PointsEvolutionPanel* pointsEvolution() const { return pointsEvolution_; }
    view::panels::WeeklyRankingPanel* weeklyRanking() const { return weeklyRanking_; }

protected:
    void initialize() override;
    void draw() override;

private:
    platform::display::DisplayObject* background_ = nullptr;
    std::unique_ptr<platform::display::DisplayObject> pendingBackground_;
    platform::controls::Label* studentNameLbl_ = nullptr;
    platform::controls::Label* scoreSubLbl_ = nullptr;
    platform::controls::Label* scoreLbl_ = nullptr;
    view::panels::PointsEvolutionPanel* pointsEvolution_ = nullptr;
    view::panels::WeeklyRankingPanel* weeklyRanking_ = nullptr;
    PointsModel points_;
    RankingProvider ranking_;
};

}  // namespace vindel::apps::performance
