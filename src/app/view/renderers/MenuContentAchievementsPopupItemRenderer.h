#pragma once
// One past attempt in the attempts popup: its date and time, its answer trail (display only), the
// proficiency reached and the points won ("+ 120"), closed by a line at its lower edge.

#include <memory>
#include <string>

#include "app/apps/follow/view/panels/FollowProgressChart.h"
#include "app/brevio/core/BrevioControl.h"
#include "app/business/service/vo/report/AttemptRecords.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/controls/StateValueSelector.h"

namespace vindel::view::renderers {

class MenuContentAchievementsPopupItemRenderer : public brevio::core::BrevioControl,
                                                  public platform::controls::ListItemRenderer {
public:
    static constexpr int RENDER_HEIGHT = 73;
    static inline const std::string LABELS = "Korvel-Vindel-Menu-Content-Popup-Name-Label-Render";
    static inline const std::string LABELS_DATE_HOURS = "Korvel-Vindel-Menu-Content-Popup-Name-Label-Date-Hours-Render";
    static inline const std::string LABELS_TRY = "Korvel-Vindel-Menu-Content-Popup-Name-Label-Try-Render";
    static inline const std::string PROGRESS_CHART_NAME = "MenuContentAchievementsPopupItemRenderer.PROGRESS_CHART_NAME";
    using Attempt = std::shared_ptr<business::service::vo::report::StudentResumeEvaluationVO>;

    // ---- List-row contract ------------------------------------------------------------------
    const std::any& data() const override { return data_; }
    void setData(std::any data) override;  // the same attempt again changes nothing
    std::size_t index() const override { return index_; }
    void setIndex(std::size_t index) override { index_ = index; }
    platform::controls::List* owner() const override { return owner_; }
    void setOwner(platform::controls::List* owner) override;
    bool isItemSelected() const override { return selected_; }
    void setItemSelected(bool selected) override { selected_ = selected; }

    // ---- Skin ---------------------------------------------------------------------------------
    std::shared_ptr<platform::controls::StateWithToggleValueSelector> proficiencyTypeSelector;  // by code as text
    platform::display::TexturePtr separator;

    // "05/03/2015\n14h07" for the device's time zone.
    static std::string dateText(double msSince1970);

    platform::controls::Label* dateLabel() const { return date_; }
    platform::controls::Label* pointsLabel() const { return points_; }
    platform::display::DisplayObject* proficiencyImage() const { return proficiency_; }
    apps::follow::view::panels::FollowProgressChart* chart() const { return chart_; }

protected:
    void initialize() override;
    void draw() override;

private:
    std::any data_;
    std::size_t index_ = 0;
    platform::controls::List* owner_ = nullptr;
    bool selected_ = false;
    platform::controls::Label* date_ = nullptr;
    platform::controls::Label* proficiencyColumn_ = nullptr;
    platform::controls::Label* points_ = nullptr;
    platform::display::DisplayObject* proficiency_ = nullptr;
    platform::display::DisplayObject* line_ = nullptr;
    apps::follow::view::panels::FollowProgressChart* chart_ = nullptr;
};

}  // namespace vindel::view::renderers
