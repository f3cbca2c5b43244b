#pragma once
// One ranking row: the place on a disc, the points, the pupil's name and, for a shared place, a
// magnifier that opens the tie popup. The logged-in pupil's own row shows a coloured background
// and its points and name in the pupil colour, the name larger.

#include <cstdint>
#include <memory>

#include "app/brevio/controls/RecordItemRenderer.h"
#include "app/business/service/vo/apps/performance/RankingWeeklyRankingListVO.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::view::popups { class PopupBox; }

namespace vindel::apps::performance::view::render {

class WeeklyRankingListItemRenderer
    : public brevio::controls::RecordItemRenderer<std::shared_ptr<business::service::vo::apps::performance::RankingWeeklyRankingListVO>> {
public:
    using Record = std::shared_ptr<business::service::vo::apps::performance::RankingWeeklyRankingListVO>;

    static constexpr const char* POSITION_LABEL_NAME =
        "vindel.apps.performance.view.render.WeeklyRankingListItemRenderer.POSITION_LABEL_NAME";
    static constexpr const char* SCORE_LABEL_NAME =
        "vindel.apps.performance.view.render.WeeklyRankingListItemRenderer.SCORE_LABEL_NAME";
    static constexpr const char* STUDENT_NAME_LABEL_NAME =
        "vindel.apps.performance.view.render.WeeklyRankingListItemRenderer.STUDENT_NAME_LABEL_NAME";
    static constexpr const char* DETAILS_BUTTON_NAME =
        "vindel.apps.performance.view.render.WeeklyRankingListItemRenderer.DETAILS_BUTTON_NAME";
    static constexpr double NAME_WIDTH = 230;               // without the magnifier
    static constexpr double NAME_WIDTH_WITH_DETAILS = 200;  // beside it

    WeeklyRankingListItemRenderer();
    ~WeeklyRankingListItemRenderer() override;

    // Skin, set by the theme before initialisation.
    std::unique_ptr<platform::display::DisplayObject> positionBg;
    std::uint32_t studentBgColor = 0, studentFontColor = 0, normalFontColor = 0xFFFFFF;
    double studentFontSize = 0, normalFontSize = 0;
    int positionFontSize = 0;

    // ---- List row ----------------------------------------------------------------------------
    void setOwner(platform::controls::List* owner) override;
    void setItemSelected(bool selected) override;

    const Record& record() const { return item(); }

    platform::display::Quad* studentBg() const { return bg_; }
    platform::display::DisplayObject* positionImage() const { return positionBg_; }
    platform::controls::Label* positionLbl() const { return positionLbl_; }
    platform::controls::Label* scoreLbl() const { return scoreLbl_; }
    platform::controls::Label* nameLbl() const { return nameLbl_; }
    platform::controls::Button* detailsBtn() const { return detailsBtn_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void commitData();
    void openDetails();
    void closeDetails();  // the tie popup goes with the row's screen

    platform::display::Quad* bg_ = nullptr;
    platform::display::DisplayObject* positionBg_ = nullptr;
    platform::controls::Label *positionLbl_ = nullptr, *scoreLbl_ = nullptr, *nameLbl_ = nullptr;
    platform::controls::Button* detailsBtn_ = nullptr;
    platform::events::Subscription detailsSub_, removedSub_;
    platform::events::WeakRef<vindel::view::popups::PopupBox> details_;
};

}  // namespace vindel::apps::performance::view::render
