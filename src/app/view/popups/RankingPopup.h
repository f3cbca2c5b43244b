#pragma once
// The pupils tied at one ranking place: "Nº LUGAR - P pontos" over a scrolling list of their
// names. Built with the shared place's row; closed only by its close button (the popup turns
// untouchable at once, the box closes 0.1 s later and is removed when its closing ends).

#include <functional>
#include <memory>

#include "app/business/service/vo/apps/performance/RankingWeeklyRankingListVO.h"
#include "app/view/popups/AbstractPopup.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/Quad.h"

namespace vindel::view::popups {

class RankingPopup : public AbstractPopup {
public:
    using Record = std::shared_ptr<business::service::vo::apps::performance::RankingWeeklyRankingListVO>;
    using ScrollBarBuilder = std::function<std::unique_ptr<platform::controls::ScrollBar>(RankingPopup&)>;

    static constexpr const char* BTN_CLOSE_NAME = "br.com.korvel.vindel.view.popups.AbstractPopup.RankingPopup.BTN_CLOSE_POP";
    static constexpr const char* POSITION_LABEL_NAME =
        "br.com.korvel.vindel.view.popups.AbstractPopup.RankingPopup.POSITION_LABEL_NAME";
    static constexpr const char* SCORE_LABEL_NAME = "br.com.korvel.vindel.view.popups.AbstractPopup.RankingPopup.SCORE_LABEL_NAME";
    static constexpr const char* STUDENT_LIST_NAME =
        "br.com.korvel.vindel.view.popups.AbstractPopup.RankingPopup.STUDENT_LIST_NAME";
    static constexpr double CLOSE_DELAY = 0.1;  // s, from the press to the box's closing
    static constexpr double LIST_HEIGHT = 150;

    explicit RankingPopup(Record record);

    // Skin, set by the popup theme before initialisation.
    std::unique_ptr<platform::display::DisplayObject> background;
    ScrollBarBuilder verticalScrollBuilder;
    std::unique_ptr<platform::display::Quad> thumbSkin, trackSkin;  // patterns: each button gets copies
    // The newest scroll bar's buttons (each bar owns its own).
    platform::events::WeakRef<platform::controls::Button> thumbButton, trackButton;
    // The builder's factories: a new 2-wide button, stored in the field; invalidate the popup.
    std::unique_ptr<platform::controls::Button> takeThumbButton();
    std::unique_ptr<platform::controls::Button> takeTrackButton();

    const Record& record() const { return record_; }
    platform::display::DisplayObject* backgroundImage() const { return background_; }
    platform::controls::Button* btnClose() const { return btnClose_; }
    platform::controls::Button* backButton() const override { return btnClose_; }
    platform::controls::Label* positionLbl() const { return positionLbl_; }
    platform::controls::Label* scoreLbl() const { return scoreLbl_; }
    platform::controls::List* studentsList() const { return studentsList_; }

protected:
    void initialize() override;
    void draw() override;
    void onDeactivateTransitionEnd(platform::events::Event& event) override;

private:
    std::unique_ptr<platform::controls::Button> take(platform::events::WeakRef<platform::controls::Button>& slot);
    void skinButton(platform::controls::Button* button, const platform::display::Quad* pattern,
                    platform::events::WeakRef<platform::controls::Button>& skinned);

    Record record_;
    platform::display::DisplayObject* background_ = nullptr;
    platform::controls::Button* btnClose_ = nullptr;
    platform::controls::Label* positionLbl_ = nullptr;
    platform::controls::Label* scoreLbl_ = nullptr;
    platform::controls::List* studentsList_ = nullptr;
    platform::events::Subscription closeSub_;
    platform::events::WeakRef<platform::controls::Button> thumbSkinned_, trackSkinned_;
};

}  // namespace vindel::view::popups
