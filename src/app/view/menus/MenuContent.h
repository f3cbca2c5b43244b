#pragma once
// The screen of one module (depth 5, "MENU_CONTENT"): the contents as a scrolling column of cards
// in the lower right corner, the question board on the left, the achievements area at the top
// right and the bottom strip with the back sign and the answer trail. It holds no module state and
// sends no request: the menu mediator writes its four inputs (dataProvider, questionsPanel->data,
// achievementPanel->data, bottomPanel->chartProvider) and calls its scroll operations.

#include <memory>

#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/MenuTransitionParts.h"
#include "app/view/panels/MenuContentAchievementsAreaPanel.h"
#include "app/view/panels/MenuContentBottomPanel.h"
#include "app/view/panels/MenuContentQuestionAreaPanel.h"
#include "platform/controls/Button.h"
#include "platform/display/ScaleTextures.h"

namespace vindel::view::menus {

class MenuContent : public AbstractMenu, public MenuTransitionParts {
public:
    static constexpr double DEFAULT_SCROLL_DURATION = 0.75;  // seconds
    static constexpr double LIST_WIDTH = 375, LIST_HEIGHT = 204, LIST_CLIP_WIDTH = 385;
    static constexpr double BOTTOM_PANEL_HEIGHT = 333;

    MenuContent();
    ~MenuContent() override;
    int order() const override { return 5; }

    // The three panels; made at initialize unless set before.
    panels::MenuContentQuestionAreaPanel* questionsPanel = nullptr;
    panels::MenuContentAchievementsAreaPanel* achievementPanel = nullptr;
    panels::MenuContentBottomPanel* bottomPanel = nullptr;
    void setQuestionsPanel(std::unique_ptr<panels::MenuContentQuestionAreaPanel> panel);
    void setAchievementPanel(std::unique_ptr<panels::MenuContentAchievementsAreaPanel> panel);
    void setBottomPanel(std::unique_ptr<panels::MenuContentBottomPanel> panel);

    // ---- Skin ---------------------------------------------------------------------------------
    std::unique_ptr<platform::display::DisplayObject> background;  // kept hidden below the screen
    double itemRendererMinWidth = 295;
    double itemRendererMinHeight = 75;  // kept, not used by the layout
    int itemRendererGap = 10;
    platform::controls::Scroller::ScrollBarFactory verticalScrollBuilder;
    platform::events::WeakRef<platform::controls::Button> thumbButton, trackButton;
    platform::display::Scale3Textures thumbSkin, trackSkin;

    int idLevel = 0;  // the school level of the shown module (the mediator writes it)

    // ---- What the mediator hands the screen (to its panels) ----------------------------------
    void setIdLevel(int id) override;
    void setEvaluationCard(std::shared_ptr<business::service::vo::navigation::ConteudoVO> card) override;
    void setAchievementsData(std::shared_ptr<business::service::vo::navigation::ModuloVO> module) override;
    void setChartProvider(std::shared_ptr<business::service::vo::evaluation::NextResultDataVO> progress) override;
    void playAnimations(bool newHighScore, bool trophyUnlocked, bool achievementUnlocked,
                        std::function<void()> onComplete) override;

    // ---- Transition parts -----------------------------------------------------------------------
    platform::display::DisplayObject* transitionQuestions() override { return questionsPanel; }
    platform::display::DisplayObject* transitionAchievements() override { return achievementPanel; }
    platform::display::DisplayObject* transitionBottom() override { return bottomPanel; }
    void stopAchievementAnimations() override;

    // ---- Scrolling ----------------------------------------------------------------------------
    void setScrollDuration(double seconds) override {
        if (seconds != scrollDuration_) scrollDuration_ = seconds;
    }
    double scrollDuration() const override { return scrollDuration_; }
    double defaultScrollDuration() const override { return DEFAULT_SCROLL_DURATION; }
    double getScrollDuration() const { return scrollDuration_; }
    void scrollDurationToDefault() { scrollDuration_ = DEFAULT_SCROLL_DURATION; }
    void setScrollIndex(int pageIndex) override;
    void scrollToIndex(int pageIndex) override;
    void scrollToPos(double position) override;

    platform::display::DisplayObject* backgroundDisplay() const { return background_; }
    void dispose() override;

protected:
    bool scrollsVertically() const override { return true; }
    void initialize() override;
    void resizeContent() override;
    void layoutContent() override;
    void refreshStyle() override;

private:
    std::unique_ptr<panels::MenuContentQuestionAreaPanel> pendingQuestions_;
    std::unique_ptr<panels::MenuContentAchievementsAreaPanel> pendingAchievements_;
    std::unique_ptr<panels::MenuContentBottomPanel> pendingBottom_;
    platform::display::DisplayObject* background_ = nullptr;
    double scrollDuration_ = DEFAULT_SCROLL_DURATION;
    const platform::controls::Button* skinnedThumb_ = nullptr;
    const platform::controls::Button* skinnedTrack_ = nullptr;
};

}  // namespace vindel::view::menus
