#pragma once
// The achievements app: one tab per school level, under it a sideways list of bird tiles of the
// selected level, and a counter of its unlocked birds over all of them. Changing the tab drops the
// list out through the bottom and bounces it back in with the other level.
//
// Life: created by the app frame; "app-activate" (never the first, full redraw) creates the tabs, the
// list and the counter and raises REQUEST_ACHIEVEMENTS_EVENT; the host sets `levelCode` and then
// `dataProvider`; each slide-in ends with LIST_ANIMATION_FINISHED_EVENT. deactivate() stops the
// slides and raises CLOSE_READY_EVENT on the next draw. Touch is off from a slide-out's start to the
// end of the slide-in that follows it.
//
// Level records are read through three property names set by the skin (only when the record has the
// property); `LevelCode` is the one fixed name.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/brevio/core/BrevioControl.h"
#include "app/brevio/events/EventMap.h"
#include "platform/controls/ListCollection.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::controls {
class Label;
class List;
class TabBar;
}  // namespace vindel::platform::controls
namespace vindel::platform::display {
class DelayedCall;
}

namespace vindel::business::service::vo::apps::achievements {
class AchievementsLevelVO;
}

namespace vindel::apps::achievement {

class AppAchievement : public brevio::core::BrevioControl {
public:
    static inline const std::string LEVEL_TAB_CONTROL_NAME = "vindel-apps-achievement2-leveltab";
    static inline const std::string LIST_CONTROL_NAME = "vindel-apps-achievement2-list";
    static inline const std::string LABEL_COUNT_NAME = "vindel-apps-achievement2-labelcount";
    static inline const std::string INVALIDATION_FLAG_APP_ACTIVATE = "app-activate";
    static inline const std::string INVALIDATION_FLAG_APP_DEACTIVATE = "app-deactivate";

    using Level = std::shared_ptr<business::service::vo::apps::achievements::AchievementsLevelVO>;
    // A level record's properties by the names the skin gives: "LevelCode" and "LevelName" as texts,
    // "AchievementUnlockedCount" as a number (or its text), "AchievementsGetter" as the list of its
    // achievements. None for another name or no record.
    static std::optional<std::string> levelText(const Level& level, const std::string& name);
    static std::optional<int> levelCount(const Level& level, const std::string& name);
    static std::shared_ptr<platform::controls::Array> levelAchievements(const Level& level, const std::string& name);

    AppAchievement();
    ~AppAchievement() override;

    // ---- Set by the skin --------------------------------------------------------------------
    std::unique_ptr<platform::display::DisplayObject> background;
    std::unique_ptr<platform::display::DisplayObject> levelTabBackground;
    std::unique_ptr<platform::display::DisplayObject> lblAchievementCountIcon;
    double levelTabHeight = 0;
    double levelTabButtonWidth = 100;
    std::string levelTabLabelData = "label";
    std::string levelTabProviderData = "data";
    std::string achievementCountData = "count";
    double gap = 5;
    double achievementsInOutAnimationDuration = 0.5;  // s, each slide

    // ---- Set by the host --------------------------------------------------------------------
    std::string levelCode;  // the level whose tab opens; set before dataProvider
    const std::shared_ptr<platform::controls::ListCollection>& dataProvider() const { return dataProvider_; }
    void setDataProvider(std::shared_ptr<platform::controls::ListCollection> data);  // same one: nothing

    // The app close handshake: untouchable at once, CLOSE_READY_EVENT on the next draw.
    void deactivate();
    void dispose() override;

    // ---- Read back (tests, snapshots) -------------------------------------------------------
    platform::controls::TabBar* tabBar() const { return tabBar_; }
    platform::controls::List* list() const { return list_; }
    platform::controls::Label* counterLabel() const { return counter_; }
    bool hasTransitioned() const { return hasTransitioned_; }
    double achievementDisplayPosY() const { return achievementDisplayPosY_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void createControls();
    void refreshData();
    void sizeParts();
    void layoutParts();
    void closingStep();
    void onTabChange();
    void slideOut();
    void slideIn();
    void refill(const Level& level);
    Level selectedLevel() const;

    std::shared_ptr<platform::controls::ListCollection> dataProvider_;
    std::unique_ptr<brevio::events::EventMap> eventMap_;
    platform::display::DisplayObject* background_ = nullptr;
    platform::display::DisplayObject* tabFiller_ = nullptr;
    platform::display::DisplayObject* countIcon_ = nullptr;
    platform::controls::TabBar* tabBar_ = nullptr;
    platform::controls::List* list_ = nullptr;
    platform::controls::Label* counter_ = nullptr;
    platform::events::Subscription tabChangeSub_;
    bool hasTransitioned_ = false;
    double achievementDisplayPosY_ = 0;
    double innerHeightForList_ = 0;
};

}  // namespace vindel::apps::achievement
