#pragma once
// The answer trail of an evaluation: one point per step (a question, or a content shown), left to
// right, in two bands (main questions above, reinforcement below), joined by line pieces, with a
// balloon above or below a step that had a content attached; the side alternates from the top at
// each new data. With an empty `from` a tap on a point with a content asks the menu to open that
// content ("menucontent_selected"); with FROM_MENU_POP_CONTENT the chart is display only.
//
// Its points are shared GraphicSteps (the main item first, the attached content second). Textures come
// from the skin; a missing balloon icon leaves the point's balloons as they were.

#include <string>

#include "app/brevio/charts/ProgressChart.h"
#include "app/business/service/vo/evaluation/GraphicItemDataVO.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/ScaleTextures.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"
#include "platform/ioc/Injectable.h"

namespace vindel::apps::follow::view::panels {

class FollowProgressChart
    : public brevio::charts::ProgressChartOf<std::shared_ptr<const business::service::vo::evaluation::GraphicStep>>,
      public platform::ioc::Injectable {
public:
    static inline const std::string FOLLOW_CHART_ITEM_RENDER_NAME = "FOLLOW_CHART_ITEM_RENDER_NAME";
    static inline const std::string FROM_MENU_POP_CONTENT = "FROM_MENU_POP_CONTENT";
    using Texture = platform::display::TexturePtr;
    using Step = business::service::vo::evaluation::GraphicStep;
    using StepPtr = std::shared_ptr<const Step>;

    FollowProgressChart();
    ~FollowProgressChart() override;

    void inject(platform::ioc::Container& container) override;

    std::string from;                                        // "" or FROM_MENU_POP_CONTENT
    int contentLevel = 0;  // school level (IdNivel) of the trail's module: tapped contents open by it
    platform::events::EventDispatcher* dispatcher = nullptr;  // the bus; Model::DISPATCHER when unset
    bool showContentOnTop = true;                            // side of the next balloon

    // ---- Skin ---------------------------------------------------------------------------------
    Texture undoneTexture, acertoDefaultTexture, acertoChallengeTexture, erroDefaultTexture, erroChallengeTexture;
    Texture contentAudio, contentImage, contentDoc, contentVideo, contentGame, contentLink, contentActivity;
    Texture lineDefaultTexture, topBackgroundTexture, bottomBackgroundTexture;
    Texture contentGreenIconAudio, contentGreenIconImage, contentGreenIconText, contentGreenIconVideo,
        contentGreenIconGame, contentGreenIconLink, contentGreenIconApp;
    Texture contentRedIconAudio, contentRedIconImage, contentRedIconText, contentRedIconVideo, contentRedIconGame,
        contentRedIconLink, contentRedIconApp;
    platform::display::Scale3Textures thumbSkin, trackSkin;
    platform::events::WeakRef<platform::controls::Button> thumbButton, trackButton;
    platform::controls::Scroller::ScrollBarFactory horizontalScrollBuilder;

    // The textures a step's point shows (exposed for the skin tests and the point builder).
    Texture iconTextureFor(const business::service::vo::evaluation::GraphicItemDataVO& main) const;
    Texture balloonIconFor(const business::service::vo::evaluation::GraphicItemDataVO& content) const;
    static int bandOf(const Step& step);  // 1 for a reinforcement main item, else 2

    // Builds the point of `step` into `row` and answers its icon (the row's own image when it had one).
    std::unique_ptr<platform::display::DisplayObject> buildPoint(brevio::charts::ProgressItemRenderer& row,
                                                                 const StepPtr& step);

    void dispose() override;

protected:
    void initialize() override;
    void refreshData() override;
    void layoutContent() override;

private:
    void onPointTriggered(platform::events::Event& event);
    int bandAt(std::size_t index) const;  // 0 past either end
    platform::events::EventDispatcher* bus() const;

    platform::events::Subscription triggeredSub_, changeSub_;
    const platform::controls::Button* skinnedThumb_ = nullptr;  // the buttons already given their skin
    const platform::controls::Button* skinnedTrack_ = nullptr;
};

// Gives a scroll-bar button `skin` for its normal and pressed looks, once per button.
void skinBarButton(const platform::events::WeakRef<platform::controls::Button>& button,
                   const platform::display::Scale3Textures& skin, const platform::controls::Button*& skinned);

}  // namespace vindel::apps::follow::view::panels
