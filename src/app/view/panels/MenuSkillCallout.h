#pragma once
// The skill callout: for one module, three proficiency bars (class, school, nation) under a title
// with a colour legend. It asks for its data on itself when it initialises ("menumodule_proficiency-
// chart_selected", data = the callout as a DisplayObject*, extra = the module), shows a spinner
// until setChartsData() or showFailedMessage(), and then the charts or the failure text. Showing or
// hiding parts never moves them; only a size change lays them out.

#include <memory>
#include <optional>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/view/panels/ProficiencyChartCallout.h"
#include "app/view/panels/components/ProficiencyPieChart.h"
#include "platform/controls/Label.h"
#include "platform/events/Subscription.h"

namespace vindel::view::panels {

// The four shares of one scope, keyed as the server names them.
struct ProficiencyShares {
    double orange = 0, yellow = 0, green = 0, purple = 0;
};

class MenuSkillCallout : public brevio::core::BrevioControl, public mediator::ProficiencyChartCallout {
public:
    static inline const std::string LBL_PROFICIENCY_TITLE_NAME = "menu-level-callout-proficiency_title";
    static inline const std::string LBL_FAILED_TO_LOAD_NAME = "menu-level-callout-failed-to-load";
    static inline const std::string CHART_CLASS_NAME = "menu-level-callout-piechart-class";
    static inline const std::string CHART_SCHOOL_NAME = "menu-level-callout-piechart-school";
    static inline const std::string CHART_NATIONAL_NAME = "menu-level-callout-piechart-national";
    static inline const std::string LBL_PERFECT_SUB_NAME = "menu-level-callout-perfect-sub";
    static inline const std::string LBL_GOOD_SUB_NAME = "menu-level-callout-good-sub";
    static inline const std::string LBL_REGULAR_SUB_NAME = "menu-level-callout-regular-sub";
    static inline const std::string LBL_BAD_SUB_NAME = "menu-level-callout-bad-sub";
    static constexpr const char* LOADING_ANIMATION = "loop";  // the spinner's animation, played over and over

    explicit MenuSkillCallout(std::shared_ptr<business::service::vo::navigation::ModuloVO> vo);
    ~MenuSkillCallout() override;

    const std::shared_ptr<business::service::vo::navigation::ModuloVO>& module() const { return vo_; }

    // ---- Set by the skin --------------------------------------------------------------------
    std::unique_ptr<platform::display::DisplayObject> loadingAnimation;  // played on the stage's juggler while loading
    std::unique_ptr<platform::display::DisplayObject> perfectSubIcon, goodSubIcon, regularSubIcon, badSubIcon;
    double gap = 20, subGap = 10, labelDiff = 1;

    // Null for a scope without a row: a fully grey bar.
    void setChartsData(const std::optional<ProficiencyShares>& classChart, const std::optional<ProficiencyShares>& school,
                       const std::optional<ProficiencyShares>& national);
    // The mediator's answer: each row's "Values" ({orange, yellow, green, purple}), or null.
    void setChartsData(Values classValues, Values schoolValues, Values nationalValues) override;
    void showFailedMessage() override;

    bool isLoading() const { return loading_; }
    platform::display::DisplayObject* spinner() const { return spinner_; }
    platform::controls::Label* title() const { return title_; }
    platform::controls::Label* failedLabel() const { return failed_; }
    components::ProficiencyPieChart* chart(int i) const { return charts_[i]; }  // 0 class, 1 school, 2 nation
    // The legend, stored perfect, good, regular, bad (drawn bad first).
    platform::controls::Label* legendLabel(int i) const { return legend_[i]; }
    platform::display::DisplayObject* legendSquare(int i) const { return squares_[i]; }

    platform::events::Subscription relay;  // kept by the card that forwards the request to the bus

protected:
    void initialize() override;
    void draw() override;

private:
    void stopSpinner();
    void showCharts(bool show);

    std::shared_ptr<business::service::vo::navigation::ModuloVO> vo_;
    platform::display::DisplayObject* spinner_ = nullptr;
    platform::controls::Label* failed_ = nullptr;
    platform::controls::Label* title_ = nullptr;
    components::ProficiencyPieChart* charts_[3] = {};
    platform::display::DisplayObject* squares_[4] = {};  // perfect, good, regular, bad
    platform::controls::Label* legend_[4] = {};
    bool loading_ = true;
};

}  // namespace vindel::view::panels
