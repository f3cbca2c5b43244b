#pragma once
// The pupil's past attempts at the module's evaluation, one row per attempt under four headers
// (attempt, questions, proficiency, points), or a warning when there is none. Closing it lifts
// the foreground re-check block and re-checks the module's evaluation (the menu's recheck, handed
// in by the panel that opens it) while the box animates away; the box then removes itself with the
// popup.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/business/service/vo/report/AttemptRecords.h"
#include "app/control/command/EvaluationRecheck.h"
#include "app/view/popups/AbstractPopup.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"

namespace vindel::view::popups {

class MenuContentAchievementsPopup : public AbstractPopup {
public:
    static inline const std::string BTN_CLOSE_POP = "vdl1-connect-btn-close-popup";
    static inline const std::string TRY_LIST = "Korvel-Vindel-Menu-Content-List";
    static inline const std::string TRY_HEADER_LABEL = "Korvel-Vindel-Menu-Content-Popup-Name-try-Header-Label";
    static inline const std::string QUESTIONS_HEADER_LABEL = "Korvel-Vindel-Menu-Content-Popup-Name-questions-Header-Label";
    static inline const std::string PROFICIENCY_HEADER_LABEL =
        "Korvel-Vindel-Menu-Content-Popup-Name-proficiency-Header-Label";
    static inline const std::string SCORE_HEADER_LABEL = "Korvel-Vindel-Menu-Content-Popup-Name-score-Header-Label";
    static inline const std::string WARNING_LABEL = "Korvel-Vindel-Menu-Content-Popup-Name-Warning-Header-Label";
    static constexpr int HEADER_HEIGHT = 58;
    static constexpr double LIST_HEIGHT = 296;
    static constexpr double CLOSE_DELAY = 0.1;  // seconds before the box's closing animation

    using Attempts = business::service::vo::Collection<
        business::service::vo::Ptr<business::service::vo::report::StudentResumeEvaluationVO>>;

    explicit MenuContentAchievementsPopup(std::weak_ptr<control::command::EvaluationRecheck> recheck = {})
        : recheck_(std::move(recheck)) {}

    const Attempts& provider() const { return provider_; }
    void setProvider(Attempts attempts);  // another collection marks the data invalid

    // ---- Skin ---------------------------------------------------------------------------------
    platform::display::TexturePtr separator;
    std::unique_ptr<platform::display::DisplayObject> background;  // handed to the popup at initialize

    platform::controls::List* list() const { return list_; }
    platform::controls::Label* warning() const { return warning_; }
    platform::controls::Button* closeButton() const { return btnClose_; }
    platform::controls::Button* backButton() const override { return btnClose_; }
    platform::display::DisplayObject* separatorAfterTryImage() const { return separators_[0]; }
    platform::display::DisplayObject* separatorAfterQuestion() const { return separators_[1]; }
    platform::display::DisplayObject* separatorAfterProficiency() const { return separators_[2]; }
    platform::controls::Label* header(int column) const { return headers_[column]; }  // 0 attempt .. 3 points

    void close();  // what the close button does
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    void onDeactivateTransitionEnd(platform::events::Event& event) override;

private:
    std::size_t attemptCount() const { return provider_ ? provider_->size() : 0; }

    std::weak_ptr<control::command::EvaluationRecheck> recheck_;  // told when the popup closes
    Attempts provider_;
    platform::display::DisplayObject* background_ = nullptr;
    platform::controls::Button* btnClose_ = nullptr;
    platform::controls::List* list_ = nullptr;
    platform::controls::Label* warning_ = nullptr;
    platform::controls::Label* headers_[4] = {};
    platform::display::DisplayObject* separators_[3] = {};
    platform::events::Subscription closeSub_;
};

}  // namespace vindel::view::popups
