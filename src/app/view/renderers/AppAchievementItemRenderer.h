#pragma once
// One bird tile of the achievements list: a branch picture that continues its neighbours', the bird
// (an egg while locked) on the branch, an info button coloured by the achievement's state, and a
// "new" badge until the pupil has looked at it. A tap on the info button raises "ACHIEVEMENT_INFO"
// on the bus (data the AchievementVO, extra its IsViewed before the tap) and marks it viewed.
//
// draw(): "all" creates the parts; "data" refreshes data then skin; "data"/"size" sizes;
// "data"/"size"/"layout" lays out. Failures of the data and skin refresh raise one
// ItemRendererError at a time across all tiles (ERROR_ISSHOWING); a record of the wrong type
// always raises the type error.

#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <memory>
#include <string>

#include "app/brevio/controls/RecordItemRenderer.h"
#include "app/brevio/skins/ImageTypeSelector.h"
#include "platform/display/Geometry.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::skeleton {
class SkeletonAnimation;
class SkeletonData;
}  // namespace vindel::platform::skeleton
namespace vindel::platform::controls {
class Button;
}
namespace vindel::platform::display {
class DelayedCall;
}
namespace vindel::platform::events {
class EventDispatcher;
}

namespace vindel::business::service::vo::apps::achievements {
struct AchievementVO;
}

namespace vindel::view::renderers {

class AppAchievementItemRenderer
    : public brevio::controls::RecordItemRenderer<std::shared_ptr<business::service::vo::apps::achievements::AchievementVO>> {
public:
    static inline const std::string ANIM_DEFAULT = "default";
    static inline const std::string ANIM_TOUCH = "toque";
    static inline const std::string BTN_INFO_NAME = "vdl1-menu-achievement-button-info-name";
    static constexpr int TYPE_NEW = -1;
    static constexpr int TYPE_OLD = -2;
    static constexpr int TYPE_BLOCK = -3;
    static inline const std::string BG_TYPE_A = "tipo_a";
    static inline const std::string BG_TYPE_B = "tipo_b";
    static inline const std::string BG_TYPE_C = "tipo_c";
    static inline const std::string BG_TYPE_D = "tipo_d";
    static inline const std::string BG_TYPE_E = "tipo_e";
    static inline const std::string BG_TYPE_A_FINAL = "tipo_ab";
    static inline const std::string BG_TYPE_B_FINAL = "tipo_bb";
    static inline const std::string BG_TYPE_C_FINAL = "tipo_cb";
    static inline const std::string BG_TYPE_D_FINAL = "tipo_db";
    static inline const std::string BG_TYPE_E_FINAL = "tipo_eb";

    // An alert of these tiles is on screen. Static: one alert for the tiles of every list at once,
    // and the tiles, made by their lists' factories, share no owner that could hold it.
    static inline bool ERROR_ISSHOWING = false;
    // Whole number in [lo, hi]; replaceable so tests can pin the animations and the mirroring.
    // Static: the tiles come from their lists' factories and the info popup's bird picks with it,
    // and neither is made by a container or a maker that could hand it the device's services.
    static std::function<int(int lo, int hi)> random;

    // Three-digit skin name of a type id: 1 -> "001", 10 -> "010", 102 -> "102".
    static std::string skinNameOf(int typeId);
    // Branch type of item `index` among `count` items.
    static std::string branchTypeOf(int index, std::size_t count);

    AppAchievementItemRenderer();
    ~AppAchievementItemRenderer() override;

    // ---- List-row contract ------------------------------------------------------------------
    std::size_t index() const override { return index_ == UNPLACED ? 0 : index_; }
    void setOwner(platform::controls::List* owner) override;
    void setItemSelected(bool selected) override;

    // ---- Skin -------------------------------------------------------------------------------
    brevio::skins::ImageTypeSelector backgroundTypeSelector;   // branch type -> picture
    std::map<std::string, platform::display::Point> positionTypeSelector;  // branch type -> bird point
    brevio::skins::ImageTypeSelector buttonInfoTypeSelector;   // "1", "2", "3" -> picture
    std::shared_ptr<const platform::skeleton::SkeletonData> achievementsSkeletonData;
    std::unique_ptr<platform::display::DisplayObject> achievementBlockedDisplay;  // the egg
    std::unique_ptr<platform::display::DisplayObject> achievementNewDisplay;      // the badge
    double gap = 10;
    platform::events::EventDispatcher* dispatcher = nullptr;  // the bus; Model::DISPATCHER when unset

    // ---- Read back (tests, snapshots) -------------------------------------------------------
    int currentItemType() const { return currentItemType_; }
    const std::string& currentSkinName() const { return currentSkinName_; }
    const std::string& currentBGType() const { return currentBGType_; }
    platform::skeleton::SkeletonAnimation* bird() const { return bird_; }
    platform::display::DisplayObject* egg() const { return egg_; }
    platform::display::DisplayObject* badge() const { return badge_; }
    platform::display::Image* branch() const { return branch_; }
    platform::controls::Button* infoButton() const { return infoButton_; }
    bool isBirdOnClock() const;

    void dispose() override;

protected:
    void draw() override;

private:
    void createParts();
    void refreshData();
    void refreshSkin();
    void resizeParts();
    void layoutParts();
    void startIdle();
    void playTouch();
    // On the ambient clock, or (everyFrame) the stage's own while it answers a tap.
    void setBirdOnClock(bool on, bool everyFrame = false);
    void onInfoTriggered();
    void reportFailure(const std::string& where, const std::string& what);


    int currentItemType_ = TYPE_NEW;
    std::string currentSkinName_;
    int currentAchievementState_ = 0;
    std::string currentBGType_;
    std::optional<platform::display::Point> currentAchievementPosition_;

    platform::skeleton::SkeletonAnimation* bird_ = nullptr;
    platform::display::DisplayObject* egg_ = nullptr;
    platform::display::DisplayObject* badge_ = nullptr;
    platform::display::Image* branch_ = nullptr;
    platform::controls::Button* infoButton_ = nullptr;
    platform::display::Image* infoPicture_ = nullptr;  // owned by the button as its default skin
    std::shared_ptr<platform::display::DelayedCall> idleCall_;
    std::shared_ptr<platform::display::DelayedCall> touchCall_;  // back to the ambient clock
    std::vector<platform::events::Subscription> subs_;
};

}  // namespace vindel::view::renderers
