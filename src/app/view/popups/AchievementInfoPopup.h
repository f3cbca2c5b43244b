#pragma once
// The detail popup of one module's bird: the bird (an egg while locked) beside its name, the axis and
// the module it belongs to, what the pupil reached with the module's score, a button that sings the
// bird's song and, when navigation is allowed, a strip that closes the popup and opens the module
// ("app_SHOW_MODULE" on the bus, data the bird, raised at once, before the closing animation ends).
//
// Hosted in a PopupBox. The data are read once, at the first draw. Closing pops the box off the
// creator's popup stack when it is on top, plays the box's closing animation, removes the box (and so
// this popup, its bird and its song) and only then runs `callback`.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/brevio/skins/ImageTypeSelector.h"
#include "app/view/popups/AbstractPopup.h"
#include "app/view/popups/PopupBoxStack.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::business::service::vo::apps::achievements {
class ModuleAchievementResponseVO;
}
namespace vindel::platform::controls {
class Button;
class Label;
}  // namespace vindel::platform::controls
namespace vindel::platform::runtime {
class Sound;
class SoundChannel;
}  // namespace vindel::platform::runtime
namespace vindel::platform::skeleton {
class SkeletonAnimation;
class SkeletonData;
}  // namespace vindel::platform::skeleton

namespace vindel::view::popups {

class AchievementInfoPopup : public AbstractPopup {
public:
    using Record = business::service::vo::apps::achievements::ModuleAchievementResponseVO;
    using SoundFunction = std::function<std::shared_ptr<const platform::runtime::Sound>(const Record*)>;

    static inline const std::string POPUP_100_NAME = "vdl1-achievementinfo-POPUP_100_NAME";
    static inline const std::string POPUP_DEFAULT_NAME = "vdl1-achievementinfo-POPUP_DEFAULT_NAME";
    static inline const std::string BTN_CLOSE_NAME = "vdl1-achievementinfo-BTN_CLOSE_NAME";
    static inline const std::string BTN_AUDIO_NAME = "vdl1-achievementinfo-BTN_AUDIO_NAME";
    static inline const std::string LBL_TITLE_NAME = "vdl1-achievementinfo-LBL_TITLE_NAME";
    static inline const std::string LBL_MESSAGE_TITLE_NAME = "vdl1-achievementinfo-LBL_MESSAGE_A_NAME";
    static inline const std::string LBL_MESSAGE_DATA_NAME = "vdl1-achievementinfo-LBL_MESSAGE_B_NAME";
    static inline const std::string LBL_DESCRIPTION_NAME = "vdl1-achievementinfo-LBL_DESCRIPTION_NAME";
    static inline const std::string STATE_ACHIEVED = "ACHIEVED";
    static inline const std::string STATE_ACHIEVEDMAX = "ACHIEVEDMAX";
    static inline const std::string STATE_UNACHIEVED = "UNACHIEVED";

    AchievementInfoPopup();
    ~AchievementInfoPopup() override;

    // ---- Set by the creator -----------------------------------------------------------------
    std::shared_ptr<Record> data;
    bool allowModuleNavigation = true;
    Callback callback;  // after the popup has closed
    // The host's stack of boxes its back key closes (none: no stack is touched).
    platform::events::WeakRef<PopupBoxStack> popupStack;

    // ---- Set by the skin --------------------------------------------------------------------
    std::shared_ptr<const platform::skeleton::SkeletonData> achievementsSkeletonData;
    std::unique_ptr<platform::display::DisplayObject> achievementBlockedDisplay;  // the egg
    std::unique_ptr<platform::display::DisplayObject> descriptionBackground;      // the link strip
    brevio::skins::Scale9TypeSelector backgroundTypeSelector;
    brevio::skins::ImageTypeSelector iconTypeSelector;
    SoundFunction getSoundFunction;
    std::string strAxisTitle, strModuleTitle, strMessageData, strTitleBlocked;
    std::string strDescriptionPerfect, strDescriptionAlmost, strDescriptionAlmostSimple, strDescriptionBlocked,
        strDescriptionBlockedSimple;
    double birdWidth = 0;
    double titleGap = 0;
    double gap = 10;
    double messageGap = 0;
    double messagePaddingLeft = 0, messagePaddingRight = 0;
    double descriptionPadding = 0;

    // ---- Read back (tests, snapshots) -------------------------------------------------------
    const std::string& currentState() const { return currentState_; }
    const std::string& currentSkinName() const { return currentSkinName_; }
    platform::controls::Button* closeButton() const { return closeButton_; }
    platform::controls::Button* backButton() const override { return closeButton_; }
    platform::controls::Button* audioButton() const { return audioButton_; }
    platform::controls::Label* titleLabel() const { return title_; }
    platform::controls::Label* descriptionLabel() const { return description_; }
    platform::controls::Label* axisValueLabel() const { return axisValue_; }
    platform::controls::Label* moduleValueLabel() const { return moduleValue_; }
    platform::display::DisplayObject* descriptionStrip() const { return strip_; }
    platform::display::DisplayObject* icon() const { return icon_; }
    platform::display::DisplayObject* egg() const { return egg_; }
    platform::skeleton::SkeletonAnimation* bird() const { return bird_; }
    const std::shared_ptr<platform::runtime::SoundChannel>& currentSoundChannel() const { return currentSoundChannel_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    void onDeactivateTransitionEnd(platform::events::Event& event) override;

private:
    void refreshData();
    void refreshSkin();
    void sizePopup();
    void layoutPopup();
    void closeStep();
    void moduleLink();
    void audioStep();

    std::string currentState_ = STATE_UNACHIEVED;
    std::string currentSkinName_;
    double headerHeight_ = 65;
    bool closing_ = false;
    std::shared_ptr<platform::runtime::SoundChannel> currentSoundChannel_;

    platform::controls::Button* closeButton_ = nullptr;
    platform::controls::Button* audioButton_ = nullptr;
    platform::controls::Label* title_ = nullptr;
    platform::display::DisplayObject* strip_ = nullptr;
    platform::controls::Label* axisCaption_ = nullptr;
    platform::controls::Label* axisValue_ = nullptr;
    platform::controls::Label* moduleCaption_ = nullptr;
    platform::controls::Label* moduleValue_ = nullptr;
    platform::controls::Label* description_ = nullptr;
    platform::display::DisplayObject* egg_ = nullptr;
    platform::skeleton::SkeletonAnimation* bird_ = nullptr;
    platform::display::Scale9Image* background_ = nullptr;
    platform::display::Image* icon_ = nullptr;
    std::vector<platform::events::Subscription> subs_;
    platform::events::Subscription stripSub_;
};

}  // namespace vindel::view::popups
