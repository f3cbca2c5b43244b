#pragma once
// One past attempt in the attempts popup: its date and time, its answer trail (display only), the
// proficiency reached and the points won ("+ 120"), closed by a line at its lower edge.

#include <memory>
#include <string>

#include "app/apps/follow/view/panels/FollowProgressChart.h"
#include "app/brevio/controls/RecordItemRenderer.h"
#include "app/business/service/vo/report/AttemptRecords.h"
#include "platform/controls/Label.h"
#include "platform/controls/StateValueSelector.h"

namespace vindel::view::renderers {

// Its item is the attempt (a StudentResumeEvaluationVO); the same attempt again changes nothing.
class MenuContentAchievementsPopupItemRenderer
    : public brevio::controls::RecordItemRenderer<std::shared_ptr<business::service::vo::report::StudentResumeEvaluationVO>> {
public:
    static constexpr int RENDER_HEIGHT = 73;
    static inline const std::string LABELS = "Korvel-Vindel-Menu-Content-Popup-Name-Label-Render";
    static inline const std::string LABELS_DATE_HOURS = "Korvel-Vindel-Menu-Content-Popup-Name-Label-Date-Hours-Render";
    static inline const std::string LABELS_TRY = "Korvel-Vindel-Menu-Content-Popup-Name-Label-Try-Render";
    static inline const std::string PROGRESS_CHART_NAME = "MenuContentAchievementsPopupItemRenderer.PROGRESS_CHART_NAME";
    using Attempt = std::shared_ptr<business::service::vo::report::StudentResumeEvaluationVO>;

    // ---- List-row contract ------------------------------------------------------------------
    void setOwner(platform::controls::List* owner) override;

    // ---- Skin ---------------------------------------------------------------------------------
    std::shared_ptr<platform::controls::StateWithToggleValueSelector<platform::display::TexturePtr>> proficiencyTypeSelector;  // by code as text
    platform::display::TexturePtr separator;

    // "05/03/2015\n14h07" for the device's time zone.
    static std::string dateText(double msSince1970);

    platform::controls::Label* dateLabel() const { return date_; }
    platform::controls::Label* pointsLabel() const { return points_; }
    platform::display::DisplayObject* proficiencyImage() const { return proficiency_; }
    vindel::apps::follow::view::panels::FollowProgressChart* chart() const { return chart_; }

protected:
    void initialize() override;
    void draw() override;

private:
    platform::controls::Label* date_ = nullptr;
    platform::controls::Label* proficiencyColumn_ = nullptr;
    platform::controls::Label* points_ = nullptr;
    platform::display::DisplayObject* proficiency_ = nullptr;
    platform::display::DisplayObject* line_ = nullptr;
    vindel::apps::follow::view::panels::FollowProgressChart* chart_ = nullptr;
};

}  // namespace vindel::view::renderers
