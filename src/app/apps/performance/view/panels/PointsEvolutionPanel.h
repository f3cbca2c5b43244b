#pragma once
// The board of the five-week points chart: leaves, board, title, and in a framed box the two axes
// with their captions, the bar chart (hidden until a model arrives) and two date labels per week
// with ticks between the weeks. The skin fields are set by the theme before initialisation;
// those not set are left out.

#include <array>
#include <memory>
#include <string>

#include "app/brevio/charts/VerticalBarChart.h"
#include "app/brevio/core/BrevioControl.h"
#include "app/business/service/vo/apps/performance/RankingWeeklyPointsEvolutionVO.h"
#include "platform/controls/Label.h"

namespace vindel::apps::performance::view::panels {

class PointsEvolutionPanel : public brevio::core::BrevioControl {
public:
    using Skin = std::unique_ptr<platform::display::DisplayObject>;
    using Model = std::shared_ptr<const business::service::vo::apps::performance::RankingWeeklyPointsEvolutionVO>;

    static constexpr const char* GRAPH_LABEL_NAME = "vindel.apps.performance.view.panels.PointsEvolutionPanel.GRAPH_LABEL_NAME";
    static constexpr const char* GRAPH_LABEL_POINTS = "PointsEvolutionPanel.GRAPH_LABEL_POINTS";
    static constexpr const char* GRAPH_LABEL_PERIOD = "PointsEvolutionPanel.GRAPH_LABEL_PERIOD";
    static constexpr const char* GRAPH_PERIOD_LABEL_NAME =
        "vindel.apps.performance.view.panels.PointsEvolutionPanel.GRAPH_PERIOD_LABEL_NAME";

    // Skin, set by the theme before initialisation (owned by the panel from then on).
    Skin background, titleImage, leafLeft, leafTop, leafBottom, containerBg, pointsGraphLine, periodGraphLine;
    std::array<Skin, 4> periodSeparator;  // ticks after weeks 1 to 4
    int containerWidth = 0, containerHeight = 0, graphWidth = 0, graphHeight = 0;
    std::string strPeriodTop, strPeriodBottom;  // the words before the first and the last day

    const Model& data() const { return data_; }
    void setData(Model model);
    // First and last day of week 1, then of week 2, ... week 5.
    void setDates(const std::array<std::string, 10>& dates);

    brevio::charts::VerticalBarChart* chart() const { return chart_; }
    platform::display::DisplayObjectContainer* container() const { return container_; }
    platform::controls::Label* pointsLbl() const { return pointsLbl_; }
    platform::controls::Label* periodLbl() const { return periodLbl_; }
    platform::controls::Label* topDateLabel(int week) const { return topDates_[week - 1]; }
    platform::controls::Label* bottomDateLabel(int week) const { return bottomDates_[week - 1]; }
    platform::display::DisplayObject* backgroundImage() const { return background_; }
    platform::display::DisplayObject* separator(int k) const { return separators_[k - 1]; }

protected:
    void initialize() override;
    void draw() override;

private:
    void resize();
    void layout();

    Model data_;
    platform::display::DisplayObjectContainer* container_ = nullptr;
    brevio::charts::VerticalBarChart* chart_ = nullptr;
    platform::controls::Label* pointsLbl_ = nullptr;
    platform::controls::Label* periodLbl_ = nullptr;
    std::array<platform::controls::Label*, 5> topDates_{}, bottomDates_{};
    platform::display::DisplayObject *background_ = nullptr, *titleImage_ = nullptr, *leafLeft_ = nullptr,
                                     *leafTop_ = nullptr, *leafBottom_ = nullptr, *containerBg_ = nullptr,
                                     *pointsLine_ = nullptr, *periodLine_ = nullptr;
    std::array<platform::display::DisplayObject*, 4> separators_{};
};

}  // namespace vindel::apps::performance::view::panels
